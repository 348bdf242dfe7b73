// The one simulated scanner of the process with its fault plan, loaded from the scenario on first use, the
// lock every export holds while it runs, and the log of the calls since the last load.
#pragma once

#include <mutex>
#include <string>

#include "FaultPlan.h"
#include "Simulator.h"

namespace feedsim {

class LinkSession {
public:
    static LinkSession& Get();  // loads the scenario on first use

    // Runs an operation under the lock: logs and counts the call, lets an injected result replace the operation
    // (which then does not happen) and latches injected bed status bits. args is the argument list as logged.
    template <class Body>
    int Call(const char* operation, const std::string& args, Body body)
    {
        std::lock_guard<std::mutex> guard(lock_);
        LogLocked(operation, args);
        FaultHit hit = faults_.Hit(operation);
        int result = hit.replacesResult ? hit.result : body(sim_);
        if (hit.ChangesBits()) sim_.LatchBits(hit.setMask, hit.clearMask);
        return result;
    }

    // The bed status read: injected bits change this record only.
    int ReadBedStatus(FLXBEDSTATUS* status);

    bool Reload();
    std::string LastError();
    int Calls(const char* operation);
    // The calls since the last load (or the last ClearCallLog), one "Operation(arguments)" line each.
    std::string CallLog();
    void ClearCallLog();
    template <class Body>
    int Inspect(Body body)
    {
        std::lock_guard<std::mutex> guard(lock_);
        return body(sim_);
    }

private:
    LinkSession();
    bool LoadLocked();
    void LogLocked(const char* operation, const std::string& args);

    std::mutex lock_;
    Simulator sim_;
    FaultPlan faults_;
    std::string lastError_;
    std::string callLog_;
    bool callLogFull_ = false;
};

}  // namespace feedsim
