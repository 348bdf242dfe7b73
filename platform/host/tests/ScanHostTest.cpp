// ScanHost.exe end to end: a job file run through Barprobe.dll in a process of its own, its dialogs answered by
// the window robot; a job with a form that lacks a label field stops early; a bad job file is named by line.
#include "WindowRobot.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

namespace {

struct Outcome {
    DWORD exitCode = 0xFFFFFFFF;
    std::string out, err;
};

std::string ReadAll(HANDLE pipe)
{
    std::string text;
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof(buffer), &got, nullptr) && got > 0) text.append(buffer, got);
    return text;
}

std::string TempFile(const char* name, const std::string& text)
{
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    const std::string path = std::string(temp) + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Runs ScanHost with the robot's script; the robot answers the boxes of that process only.
Outcome RunHost(const std::string& job, const std::function<void(trul::testing::WindowRobot&)>& script)
{
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    CreatePipe(&outRead, &outWrite, &inherit, 0);
    CreatePipe(&errRead, &errWrite, &inherit, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    std::string command = "\"" SCANHOST_EXE "\" \"" BARPROBE_DLL "\" \"" + job + "\"";
    PROCESS_INFORMATION process = {};
    Outcome outcome;
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "ScanHost did not start: " << GetLastError();
        return outcome;
    }
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    trul::testing::WindowRobot robot(process.dwProcessId);
    script(robot);
    robot.Start();
    // The output is a few lines, well within the pipes' buffers: wait first, so a hang cannot block the test.
    if (WaitForSingleObject(process.hProcess, 300000) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "ScanHost did not end";
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, 5000);
    }
    robot.Stop();
    outcome.out = ReadAll(outRead);
    outcome.err = ReadAll(errRead);
    EXPECT_EQ(robot.Unexpected(), 0u);
    GetExitCodeProcess(process.hProcess, &outcome.exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(outRead);
    CloseHandle(errRead);
    return outcome;
}

std::string Job(const char* label3Name, int sheets)
{
    std::string job = "form Barcode Sheet\nfield 0 40 A VXR Header\n";
    const char* names[6] = {"LABEL1", "LABEL2", label3Name, "LABEL4", "LABEL5", "LABEL6"};
    for (int i = 0; i < 6; ++i) job += "field " + std::to_string(40 + 100 * i) + " 100 A " + names[i] + "\n";
    for (int s = 0; s < sheets; ++s) {
        job +=
            "sheet\nLABEL1=012345678905\nLABEL2=7012345678908\nLABEL4=A012345B\n"
            "LABEL5=25012345678925\nLABEL6=CODE 39\n";
        job += std::string(label3Name) + "=CODE 128A\n";
    }
    return job;
}

// Answers Barprobe's boxes by what they are, whichever of them the robot sees: the robot looks every 50 ms,
// and a status window that lives only a few milliseconds may come and go between two looks. Esc on the
// set-up, the status window left alone, OK on messages and the summary (whose sheet count lands in *summary).
trul::testing::WindowRobot::Action Answer(std::string* summary)
{
    return [summary](HWND box, const trul::testing::SeenBox& seen) {
        if (seen.caption == "B A R   C O D E   S T A T U S") return 0;
        if (seen.caption == "Bar Code Diagnostic") return static_cast<int>(IDCANCEL);
        if (summary != nullptr && GetDlgItem(box, 1043) != nullptr) *summary = trul::testing::ControlText(box, 1008);
        return static_cast<int>(IDOK);
    };
}

void Script(trul::testing::WindowRobot& robot, std::string* summary)
{
    for (int i = 0; i < 6; ++i) robot.Then(Answer(summary));
}

TEST(ScanHost, RunsAJobThroughTheUserExit)
{
    const std::string job = TempFile("scanhost-good.job", Job("LABEL3", 2));
    std::string summaryCaption = "?";
    const Outcome outcome = RunHost(job, [&](trul::testing::WindowRobot& robot) { Script(robot, &summaryCaption); });
    EXPECT_EQ(outcome.exitCode, 0u) << outcome.err;
    EXPECT_EQ(outcome.out,
              "gate 1: flags 0x0\r\ngate 2: flags 0x0\r\ngate 5, sheet 1: flags 0x0\r\ngate 5, sheet 2: flags 0x0\r\n"
              "gate 99: flags 0x0\r\nshell version 6.0; 2 sheet(s) fed\r\n");
    EXPECT_EQ(summaryCaption, "Total Sheets Scanned = 2");
}

TEST(ScanHost, StopsWhenTheUserExitAsks)
{
    const std::string job = TempFile("scanhost-nolabel3.job", Job("LABELX", 3));
    const Outcome outcome = RunHost(job, [](trul::testing::WindowRobot& robot) { Script(robot, nullptr); });
    EXPECT_EQ(outcome.exitCode, 0u) << outcome.err;
    EXPECT_NE(outcome.out.find("gate 5, sheet 1: flags 0x8000\r\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("sheet 2"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("1 sheet(s) fed; the user exit stopped scanning"), std::string::npos) << outcome.out;
}

TEST(ScanHost, ABadJobFileIsNamedByLine)
{
    const std::string job = TempFile("scanhost-bad.job", "form F\nfield 40 10 A LABEL1\nsheet\nLABEL7=x\n");
    const Outcome outcome = RunHost(job, [](trul::testing::WindowRobot&) {});
    EXPECT_EQ(outcome.exitCode, 1u);
    EXPECT_EQ(outcome.err, "ScanHost: " + job + ", line 4: no field named \"LABEL7\"\r\n");
    EXPECT_EQ(outcome.out, "");
}

}  // namespace
