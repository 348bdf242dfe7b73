// A TWAIN scanning-system failure ends the process with exit code 1 after its message: the step runs in the
// probe program, whose exit code and printed boxes are checked here.
#include "TrulTestHarness.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// exitCode starts at 0xFFFFFFFF, so a run whose probe could not be started keeps a code that no
// test here expects (they expect 0 or 1).
struct ProbeRun {
    DWORD exitCode = 0xFFFFFFFF;
    std::string output;
};

// Starts ScanFailureProbe.exe from the folder of the running test program, with the step as its
// one argument. It collects everything the probe writes to standard output through a pipe, then
// waits up to 300000 ms for it to end and returns its exit code and output.
ProbeRun RunProbe(const char* step)
{
    ProbeRun run;
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string command = path;
    // The +1 keeps the trailing separator; with no separator at all, npos + 1 wraps to 0 and the
    // probe name stands alone.
    command = command.substr(0, command.find_last_of("\\/") + 1) + "ScanFailureProbe.exe";
    std::string line = "\"" + command + "\" " + step;

    // The pipe's handles are created inheritable so the child can receive the write end as its
    // standard output.
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    // CreateProcessA may write into the command-line buffer, so it gets a modifiable copy rather
    // than a literal.
    std::string mutableLine = line;
    // Handle inheritance is on (TRUE). The parent closes its own write end right after, so once
    // the child's copy closes, ReadFile reports the end and the read loop stops.
    const BOOL started =
        ::CreateProcessA(nullptr, &mutableLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    ::CloseHandle(writeEnd);
    if (!started) {
        ::CloseHandle(readEnd);
        ADD_FAILURE() << "could not start " << line;
        return run;
    }
    // Output is drained before waiting, so a child that writes a lot never blocks on a full pipe
    // while the parent waits.
    char buffer[512];
    DWORD got = 0;
    while (::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) run.output.append(buffer, got);
    ::CloseHandle(readEnd);
    // A probe that outlives the timeout is killed with code 99, which fails both the 0 and 1
    // expectations.
    if (::WaitForSingleObject(process.hProcess, 300000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 99);
        ADD_FAILURE() << "the probe did not end";
    }
    ::GetExitCodeProcess(process.hProcess, &run.exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return run;
}

// The exact line the probe prints for the scanning-system failure message box, ending in a
// newline.
const char kFailureBox[] =
    "box|Scanner Error:|A scanning system failure has been detected - the program will terminate.|16|1\n";

class ScanningSystemFailure : public ::testing::Test {
protected:
    // An empty scenario clears the variable and reloads the built-in one, so no later test
    // inherits a failing bed.
    void TearDown() override { trul::testing::UseScenario(""); }
};

}  // namespace

TEST_F(ScanningSystemFailure, EnsureScannerReadyEndsTheProcessWithExitCodeOne)
{
    trul::testing::UseScenario("family twain\nfault GetScannerBedStatus from 1 set 4.7");
    const ProbeRun run = RunProbe("ensure");
    EXPECT_EQ(run.exitCode, 1u);
    // Only the box is printed: a "returned|" line would mean the step came back instead of ending
    // the process.
    EXPECT_EQ(run.output, kFailureBox);  // the box, and no return from the step
}

TEST_F(ScanningSystemFailure, TheTwainReportEndsTheProcessWithExitCodeOne)
{
    trul::testing::UseScenario("family twain\nfault GetScannerBedStatus from 1 set 4.7 set 4.5");
    const ProbeRun run = RunProbe("report");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.output, kFailureBox);
}

// Both steps return normally here. The report step shows the TWAIN condition list followed by the
// remove-sheets advice.
TEST_F(ScanningSystemFailure, WithoutTheFailureBitTheStepsReturn)
{
    trul::testing::UseScenario("family twain");
    ProbeRun run = RunProbe("ensure");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.output, "returned|1\n");

    trul::testing::UseScenario("family twain\nfault GetScannerBedStatus from 1 set 4.5");
    run = RunProbe("report");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(
        run.output,
        "box|Scanner Bed Controller Error:|Multiple feed error\n\nThe scanner is not ready\n\n\nRemove any sheets "
        "from the scanner bed.\n|16|1\nreturned|0\n");
}
