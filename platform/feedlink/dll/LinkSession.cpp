/*
 * Holds the process's single simulated scanner session. It loads the scenario named by
 * FEEDLINK_SCENARIO, or the default one, into the simulator and the fault plan, and records each
 * call in a capped text log. Every public member takes the mutex. LoadLocked and LogLocked expect
 * the caller to hold it, except in the constructor, which runs once inside Get. The bed status
 * read has its own path so that injected bits change only the returned record.
 */
#include "LinkSession.h"

#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <vector>

#include "FeedlinkSim.h"

namespace feedsim {

namespace {

// The scenario file's name, or "" when the variable is unset.
std::string ScenarioName()
{
    DWORD size = GetEnvironmentVariableA(FEEDLINK_SCENARIO_VARIABLE, nullptr, 0);
    if (size == 0) return std::string();
    std::vector<char> name(size + 1, '\0');
    DWORD got = GetEnvironmentVariableA(FEEDLINK_SCENARIO_VARIABLE, name.data(), (DWORD)name.size());
    // A value that grew between the two calls makes got reach the buffer size, and the name is
    // then treated as unset.
    if (got == 0 || got >= name.size()) return std::string();
    return std::string(name.data(), got);
}

// The call log keeps at most this many characters; a longer run ends it with a line "...".
const size_t kCallLogLimit = 4u << 20;

void Report(const std::string& message)
{
    std::string line = "Feedlink: " + message + "\n";
    fputs(line.c_str(), stderr);
    fflush(stderr);
    OutputDebugStringA(line.c_str());
}

}  // namespace

LinkSession& LinkSession::Get()
{
    static LinkSession session;
    return session;
}

LinkSession::LinkSession()
{
    LoadLocked();
}

bool LinkSession::LoadLocked()
{
    callLog_.clear();
    callLogFull_ = false;
    std::string name = ScenarioName();
    if (name.empty()) {
        sim_.Load(DefaultScenario());
        faults_.Load({});
        lastError_.clear();
        return true;
    }
    ParseResult parsed = LoadScenarioFile(name);
    // A bad file leaves no scanner answering and an empty fault plan until the next successful
    // reload.
    if (!parsed.ok) {
        lastError_ = parsed.error;
        Report(parsed.error + " (no scanner will answer)");
        sim_.LoadNoScanner();
        faults_.Load({});
        return false;
    }
    sim_.Load(parsed.scenario);
    faults_.Load(parsed.scenario.faults);
    lastError_.clear();
    return true;
}

bool LinkSession::Reload()
{
    std::lock_guard<std::mutex> guard(lock_);
    return LoadLocked();
}

std::string LinkSession::LastError()
{
    std::lock_guard<std::mutex> guard(lock_);
    return lastError_;
}

int LinkSession::Calls(const char* operation)
{
    std::lock_guard<std::mutex> guard(lock_);
    return operation == nullptr ? 0 : faults_.Calls(operation);
}

std::string LinkSession::CallLog()
{
    std::lock_guard<std::mutex> guard(lock_);
    return callLog_;
}

void LinkSession::ClearCallLog()
{
    std::lock_guard<std::mutex> guard(lock_);
    callLog_.clear();
    callLogFull_ = false;
}

void LinkSession::LogLocked(const char* operation, const std::string& args)
{
    if (callLogFull_) return;
    // The three extra characters are "(", ")" and the newline, so Digitize with args "1" needs 8 +
    // 1 + 3 = 12.
    size_t length = strlen(operation) + args.size() + 3;
    // Once the limit would be passed, "..." is appended a single time, and every later call goes
    // unlogged until a load or ClearCallLog.
    if (callLog_.size() + length > kCallLogLimit) {
        callLog_ += "...\n";
        callLogFull_ = true;
        return;
    }
    callLog_ += operation;
    callLog_ += '(';
    callLog_ += args;
    callLog_ += ")\n";
}

int LinkSession::ReadBedStatus(FLXBEDSTATUS* status)
{
    std::lock_guard<std::mutex> guard(lock_);
    LogLocked("GetScannerBedStatus", status != nullptr ? "*" : "null");
    FaultHit hit = faults_.Hit("GetScannerBedStatus");
    // A replaced result of 0 is a failed read that leaves the record alone; any other still fills it.
    if (hit.replacesResult && hit.result == 0) return 0;
    int result = sim_.GetScannerBedStatus(status);
    // An injected non-zero result still lets the simulator fill the record, and then replaces the
    // returned value.
    if (hit.replacesResult) result = hit.result;
    if (status != nullptr && result != 0)
        for (int i = 0; i < 20; ++i)
            status->abStatus[i] = (uint8_t)((status->abStatus[i] | hit.setMask[i]) & ~hit.clearMask[i]);
    return result;
}

}  // namespace feedsim
