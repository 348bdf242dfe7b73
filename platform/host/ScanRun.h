// One scanning run of a job through a user exit: the host loads the library, asks its shell version, hands it
// the version-13 values and calls ExitGate at gate 1, gate 2, gate 5 for each sheet and gate 99. A stop
// request (0x8000) ends the sheets; gate 99 still comes. Window messages are dispatched between gates, as the
// host's own message loop would, so the user exit's modeless windows stay alive.
#pragma once

#include "HostRecordSet.h"

#include <windows.h>

#include <functional>
#include <string>

namespace scanhost {

// What the host saw after one gate call.
struct GateReport {
    int gate;
    int sheet;  // 1-based sheet number at gate 5, else 0
    int flags;  // the request flags the exit set
};

struct RunSummary {
    int shellMajor = 0;
    int shellMinor = 0;
    int sheetsFed = 0;
    bool stopped = false;
};

class ScanRun {
public:
    ScanRun(const Job& job, FLXDATA* linkData);
    ~ScanRun();
    ScanRun(const ScanRun&) = delete;
    ScanRun& operator=(const ScanRun&) = delete;

    // Loads the user exit and finds its three exports; false with a message otherwise.
    bool Load(const std::string& path, std::string* error);
    // Runs the job; afterGate is called after every gate call with what the exit asked for.
    RunSummary Run(const std::function<void(const GateReport&)>& afterGate = nullptr);
    // Calls one gate on its own, for a host that calls the gates in an order of its own; at gate 5 the
    // records first take sheet number `sheet` (1-based) of the job when the job has it. Returns the request
    // flags the exit set (0 when no library is loaded).
    int CallOneGate(int gate, int sheet = 0);
    // Frees the library (also done by the destructor).
    void Unload();

    HostRecordSet& Records() { return m_records; }

private:
    void CallGate(int gate, int sheet, const std::function<void(const GateReport&)>& afterGate);

    const Job& m_job;
    FLXDATA* m_linkData;
    HostRecordSet m_records;
    HMODULE m_module = nullptr;
    EXITGATEPROC m_exitGate = nullptr;
    GETSHELLVERSIONPROC m_version = nullptr;
    SETVERSION13PROC m_setVersion13 = nullptr;
    int32_t m_version13Block[2];
};

// Dispatches every window message waiting for this thread.
void PumpMessages();

}  // namespace scanhost
