// The robots against real boxes: in this thread, and in another program.
#include "BoxRobot.h"
#include "WindowRobot.h"

#include <gtest/gtest.h>

#include <string>

using trul::testing::BoxRobot;
using trul::testing::SeenBox;
using trul::testing::WindowRobot;

namespace {

// A loaded machine can slow a program's start a lot: the waits are bounded in minutes.
const DWORD kBound = 5 * 60000;

struct Fixture {
    PROCESS_INFORMATION process{};
    bool Start(const char* arguments)
    {
        std::string command = std::string("box_fixture.exe ") + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        return CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process) !=
               0;
    }
    DWORD Wait()
    {
        DWORD code = 9999;
        if (WaitForSingleObject(process.hProcess, kBound) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
        else
            TerminateProcess(process.hProcess, 9998);
        return code;
    }
    ~Fixture()
    {
        if (process.hProcess != nullptr) {
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }
};

TEST(BoxRobot, RecordsAndAnswersThisThreadsBoxes)
{
    BoxRobot robot;
    robot.Press(IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "Here?", "Caption", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
    ASSERT_EQ(robot.Count(), 1u);
    const SeenBox& seen = robot.Last();
    EXPECT_EQ(seen.className, "#32770");
    EXPECT_EQ(seen.caption, "Caption");
    EXPECT_EQ(seen.text, "Here?");
    EXPECT_EQ(seen.icon, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_EQ(seen.buttons.size(), 2u);
    // Nothing scripted: counted as unexpected and cancelled (OK for a box without Cancel).
    EXPECT_EQ(MessageBoxA(nullptr, "Unplanned", "Caption", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(robot.Unexpected(), 1u);
}

TEST(WindowRobot, AnswersTheBoxesOfAnotherProgram)
{
    Fixture fixture;
    ASSERT_TRUE(fixture.Start("twice"));
    WindowRobot robot(fixture.process.dwProcessId);
    robot.Press(IDYES).Press(IDOK);
    robot.Start();
    EXPECT_EQ(fixture.Wait(), static_cast<DWORD>(IDOK));
    robot.Stop();
    std::vector<SeenBox> seen = robot.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Out of process?");
    EXPECT_TRUE(seen[0].hasIcon);
    EXPECT_EQ(seen[0].caption, "Fixture");
    EXPECT_EQ(seen[1].text, "Again?");
    EXPECT_TRUE(seen[1].hasIcon);
    EXPECT_EQ(robot.Unexpected(), 0u);
}

TEST(WindowRobot, UnscriptedBoxIsCancelled)
{
    Fixture fixture;
    ASSERT_TRUE(fixture.Start(""));
    WindowRobot robot(fixture.process.dwProcessId);
    robot.Start();
    EXPECT_TRUE(robot.WaitForBoxes(1, kBound));
    // A Yes/No box has no Cancel button: the robot presses OK, which closes the system's box.
    EXPECT_EQ(fixture.Wait(), static_cast<DWORD>(IDOK));
    EXPECT_EQ(robot.Unexpected(), 1u);
}

}  // namespace
