// The framework's WinMain, run in a program of its own.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

DWORD RunFixture(const char* arguments)
{
    std::string command = std::string("mfc_app_fixture.exe ") + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 9999;
    DWORD code = 9998;
    if (WaitForSingleObject(process.hProcess, 300000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 9997);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

TEST(WinMain, RunsInitInstanceLoopAndExitInstance)
{
    // 40: every check of the program passed and the loop ended with code 0.
    EXPECT_EQ(RunFixture(""), 40u);
}

TEST(WinMain, FailedInitInstanceGoesStraightToExitInstance)
{
    EXPECT_EQ(RunFixture("fail"), 60u);
}

}  // namespace
