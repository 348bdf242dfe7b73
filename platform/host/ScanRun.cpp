/*
 * Drives one scan of a Job through a user-exit library. Load resolves three exports with
 * GetProcAddress; Run and CallOneGate do nothing while ExitGate is unresolved. Run asks the shell
 * version, passes the version-13 values, then calls gate 1, gate 2, gate 5 once per sheet and gate
 * 99, each through CallGate. CallGate resets the parameters in the shared HostRecordSet, calls the
 * exit, then dispatches pending window messages. A terminate flag skips the remaining gates before
 * 99, which is always called.
 */
#include "ScanRun.h"

namespace scanhost {

namespace {

// Sent both as the first argument of SetVersion13Params and as the second element of
// m_version13Block.
const int kVersion13Value = 13;

template <typename T>
T ProcOf(HMODULE module, const char* name)
{
    // Casting through void* turns the FARPROC into the typed pointer; a missing export comes back
    // null.
    return reinterpret_cast<T>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

void PumpMessages()
{
    MSG msg;
    // Does not block: it returns as soon as the thread's queue is empty.
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

ScanRun::ScanRun(const Job& job, FLXDATA* linkData)
    : m_job(job), m_linkData(linkData), m_records(job), m_version13Block{2, kVersion13Value}
{
}

ScanRun::~ScanRun()
{
    Unload();
}

bool ScanRun::Load(const std::string& path, std::string* error)
{
    // Frees any library loaded before, so calling Load twice keeps only the new one.
    Unload();
    m_module = ::LoadLibraryA(path.c_str());
    if (m_module == nullptr) {
        *error = path + ": the user exit cannot be loaded (error " + std::to_string(::GetLastError()) + ")";
        return false;
    }
    m_exitGate = ProcOf<EXITGATEPROC>(m_module, "ExitGate");
    m_version = ProcOf<GETSHELLVERSIONPROC>(m_module, "GetUserExitShellVersionInfo");
    m_setVersion13 = ProcOf<SETVERSION13PROC>(m_module, "SetVersion13Params");
    if (m_exitGate == nullptr || m_version == nullptr || m_setVersion13 == nullptr) {
        *error = path + ": not a user exit (ExitGate, GetUserExitShellVersionInfo or SetVersion13Params missing)";
        // With an export missing, the module is freed and every pointer is null again, so Run
        // returns an empty summary.
        Unload();
        return false;
    }
    return true;
}

void ScanRun::Unload()
{
    if (m_module != nullptr) ::FreeLibrary(m_module);
    // Clears the pointers so no function pointer into a freed module can be called afterwards.
    m_module = nullptr;
    m_exitGate = nullptr;
    m_version = nullptr;
    m_setVersion13 = nullptr;
}

void ScanRun::CallGate(int gate, int sheet, const std::function<void(const GateReport&)>& afterGate)
{
    m_records.PrepareGate(gate);
    m_exitGate(m_records.Params(), m_records.Application(), sheet, m_linkData, m_records.DataBlock(),
               m_records.Scanner());
    PumpMessages();
    if (afterGate) afterGate(GateReport{gate, sheet, m_records.Params()->flags});
}

int ScanRun::CallOneGate(int gate, int sheet)
{
    if (m_exitGate == nullptr) return 0;
    // Out-of-range sheet numbers leave the record as the previous fill left it.
    if (gate == GATE_SHEET && sheet >= 1 && static_cast<size_t>(sheet) <= m_job.sheets.size())
        m_records.FillSheet(m_job.sheets[static_cast<size_t>(sheet) - 1]);
    CallGate(gate, sheet, nullptr);
    return m_records.Params()->flags;
}

RunSummary ScanRun::Run(const std::function<void(const GateReport&)>& afterGate)
{
    RunSummary summary;
    if (m_exitGate == nullptr) return summary;
    // The version is asked for before any gate, and SetVersion13Params follows it.
    m_version(&summary.shellMajor, &summary.shellMinor);
    m_setVersion13(kVersion13Value, 0, m_version13Block);

    CallGate(GATE_START, 0, afterGate);
    // A stop at gate 1 skips gate 2 and every sheet, but not gate 99.
    summary.stopped = (m_records.Params()->flags & GATE_FLAG_TERMINATE) != 0;
    if (!summary.stopped) {
        CallGate(2, 0, afterGate);
        summary.stopped = (m_records.Params()->flags & GATE_FLAG_TERMINATE) != 0;
    }
    for (size_t i = 0; i < m_job.sheets.size() && !summary.stopped; ++i) {
        m_records.FillSheet(m_job.sheets[i]);
        // The count goes up before the call, so numbering is 1-based and the sheet that asks to
        // stop is counted as fed.
        ++summary.sheetsFed;
        CallGate(GATE_SHEET, summary.sheetsFed, afterGate);
        summary.stopped = (m_records.Params()->flags & GATE_FLAG_TERMINATE) != 0;
    }
    // Gate 99 is called on every run that gets this far, stopped or not.
    CallGate(GATE_END, 0, afterGate);
    return summary;
}

}  // namespace scanhost
