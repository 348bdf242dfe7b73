// Trul.exe as a user meets it: started under a scanner scenario, its boxes answered by the window robot, its
// exit code checked.
#include "AppTestSupport.h"
#include "WindowRobot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using trul::testing::SeenBox;
using trul::testing::WindowRobot;

namespace {

const char kDriversInUse[] =
    "Trueline is unable to initialize the scanner because\nthe scanner drivers are already in use.  Check if one of\n"
    "these programs is running:  Tallyware Plus, Image Tallyware,\nBedwalker, Ferrowind, Lumenfix\nor Trueline.";
const char kPassed[] = "The Combined OMR/Image Confidence Test Passed";
const DWORD kNotEnded = 9999;
// How long a wait for Trul may last: minutes, since a loaded machine can slow a start-up or a test run a lot.
const DWORD kRunBound = 10 * 60000;
const DWORD kStepBound = 5 * 60000;

// One run of Trul.exe with its boxes recorded (the start-up's wait box is left to Trul) and answered with
// each box's default button.
class TrulRun {
public:
    TrulRun(const std::string& scenario, const std::string& arguments)
    {
        char folder[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, folder);
        if (scenario.empty()) {
            ::SetEnvironmentVariableA("FEEDLINK_SCENARIO", nullptr);
        } else {
            char path[MAX_PATH] = {};
            std::snprintf(path, sizeof path, "%strul-run-%lu-%d.scn", folder, ::GetCurrentProcessId(), ++s_runs);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << scenario << "\n";
            ::SetEnvironmentVariableA("FEEDLINK_SCENARIO", path);
        }
        std::string command = "\"" TRUL_EXE "\" " + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        started_ = ::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                    &process_) != 0;
        ::SetEnvironmentVariableA("FEEDLINK_SCENARIO", nullptr);
        if (!started_) return;
        robot_ = std::make_unique<WindowRobot>(process_.dwProcessId);
        for (int i = 0; i < 200; ++i) robot_->Then([this](HWND box, const SeenBox& seen) { return Answer(box, seen); });
        robot_->Start();
    }
    ~TrulRun()
    {
        if (!started_) return;
        if (::WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) ::TerminateProcess(process_.hProcess, 9998);
        // The next run must not find this one's mutexes or windows: it is over before the next one starts.
        ::WaitForSingleObject(process_.hProcess, kStepBound);
        robot_->Stop();
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }

    bool Started() const { return started_; }

    // Trul's exit code, or kNotEnded when it is still running after the time.
    DWORD Wait(DWORD milliseconds = kRunBound)
    {
        if (::WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return kNotEnded;
        DWORD code = kNotEnded;
        // Every box was recorded before it was answered, so before the program could end.
        ::GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

    // Waits until that many boxes were answered.
    bool WaitForBoxes(size_t count, DWORD milliseconds = kStepBound) const
    {
        const DWORD start = ::GetTickCount();
        while (Boxes().size() < count) {
            if (::GetTickCount() - start >= milliseconds) return false;
            ::Sleep(20);
        }
        return true;
    }

    // Waits until the start-up is over and Trul waits for the user in its message loop: its main window is
    // shown and enabled, no box of it is open, and the window's thread takes a message from its queue (the
    // start-up does not look at the queue outside a box). Wine signals the input-idle event of WaitForInputIdle
    // when any thread of the program first waits on its queue, which can be before the main window exists.
    bool WaitUntilIdle(DWORD milliseconds = kStepBound)
    {
        const DWORD start = ::GetTickCount();
        for (;;) {
            if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0) return false;
            const DWORD waited = ::GetTickCount() - start;
            if (waited >= milliseconds) return false;
            HWND frame = Frame();
            DWORD_PTR answer = 0;
            if (frame != nullptr && WaitsForTheUser(frame) &&
                ::SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, milliseconds - waited, &answer) != 0 &&
                WaitsForTheUser(frame)) {
                return true;
            }
            ::Sleep(20);
        }
    }

    // The first top-level window of this run's Trul that match accepts.
    HWND FindWindowOfRun(bool (*match)(HWND)) const
    {
        struct Search {
            DWORD processId;
            bool (*match)(HWND);
            HWND found;
        } search{process_.dwProcessId, match, nullptr};
        ::EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD processId = 0;
                ::GetWindowThreadProcessId(window, &processId);
                if (processId != s->processId || !s->match(window)) return TRUE;
                s->found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    HWND Frame() const
    {
        return FindWindowOfRun([](HWND window) {
            char title[32] = {};
            ::GetWindowTextA(window, title, sizeof title);
            return lstrcmpA(title, "Trueline") == 0;
        });
    }

    // A visible dialog box of this run's Trul (its start-up's wait box too).
    bool BoxOpen() const
    {
        return FindWindowOfRun([](HWND window) {
                   char name[32] = {};
                   ::GetClassNameA(window, name, sizeof name);
                   return ::IsWindowVisible(window) && lstrcmpA(name, "#32770") == 0;
               }) != nullptr;
    }

    bool WaitsForTheUser(HWND frame) const
    {
        return ::IsWindowVisible(frame) && ::IsWindowEnabled(frame) && !BoxOpen();
    }

    // Closes the main window as the user would and returns the exit code.
    DWORD Close()
    {
        HWND frame = Frame();
        if (frame == nullptr) return kNotEnded;
        ::PostMessageA(frame, WM_CLOSE, 0, 0);
        return Wait();
    }

    std::vector<SeenBox> Boxes() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return boxes_;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const SeenBox& seen : Boxes()) texts.push_back(seen.text);
        return texts;
    }

private:
    int Answer(HWND box, const SeenBox& seen)
    {
        if (seen.caption == "Please Wait...") return 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            boxes_.push_back(seen);
        }
        int button = static_cast<int>(LOWORD(::SendMessageA(box, DM_GETDEFID, 0, 0)));
        for (const auto& b : seen.buttons) {
            if (b.first == button) return button;
        }
        return seen.buttons.empty() ? IDCANCEL : seen.buttons.front().first;
    }

    static int s_runs;
    bool started_ = false;
    PROCESS_INFORMATION process_{};
    std::unique_ptr<WindowRobot> robot_;
    mutable std::mutex mutex_;
    std::vector<SeenBox> boxes_;
};
int TrulRun::s_runs = 0;

struct UnattendedCase {
    const char* word;
    const char* scenario;
};

// "red" and "ir" run one spectrum only: 16 sheets (OMR and Image, one pass each) are enough for them.
TEST(TrulProgram, TheUnattendedWordsRunTheTestAndCloseByThemselves)
{
    trul::testing::StoreDqmSwitch(true);
    const UnattendedCase cases[] = {{"COMPLETE", ""}, {"Red", "hopper 16"}, {"ir", "hopper 16"}};
    for (const UnattendedCase& c : cases) {
        TrulRun run(c.scenario, c.word);
        ASSERT_TRUE(run.Started());
        EXPECT_EQ(run.Wait(), 0u) << c.word;
        ASSERT_EQ(run.Boxes().size(), 1u) << c.word;
        EXPECT_EQ(run.Boxes()[0].caption, "Trueline Test Results:") << c.word;
        EXPECT_EQ(run.Boxes()[0].text, kPassed) << c.word;
    }
}

TEST(TrulProgram, AnyOtherWordStartsAnInteractiveRun)
{
    TrulRun run("", "completed");
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.WaitUntilIdle());
    // No test ran (an unattended run would have shown its result before the message loop), and the program
    // waits for the user: the Help menu's command shows the about box.
    ::PostMessageA(run.Frame(), WM_COMMAND, 57664, 0);
    ASSERT_TRUE(run.WaitForBoxes(1));
    ASSERT_EQ(run.Boxes().size(), 1u);
    EXPECT_EQ(run.Boxes()[0].caption, "About Trueline");
    EXPECT_EQ(run.Close(), 0u);
}

TEST(TrulProgram, ASecondTrulFindsTheDriversInUse)
{
    TrulRun first("", "");
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(first.WaitUntilIdle());
    TrulRun second("", "");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.Wait(), 1u);
    ASSERT_EQ(second.Boxes().size(), 1u);
    EXPECT_EQ(second.Boxes()[0].text, kDriversInUse);
    EXPECT_FALSE(second.Boxes()[0].hasIcon);
    EXPECT_EQ(first.Close(), 0u);
    EXPECT_TRUE(first.Boxes().empty());
}

TEST(TrulProgram, AnotherProgramsWindowOrMutexStopsTheStartUp)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TWPLUS_WinClass";
    ASSERT_NE(::RegisterClassA(&windowClass), 0);
    HWND window = ::CreateWindowA("TWPLUS_WinClass", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    {
        TrulRun run("", "");
        EXPECT_EQ(run.Wait(), 1u);
        EXPECT_EQ(run.Texts(), std::vector<std::string>{kDriversInUse});
    }
    ::DestroyWindow(window);
    ::UnregisterClassA("TWPLUS_WinClass", windowClass.hInstance);
    for (const char* name : {"Global\\TWII is Running", "Global\\Tallyware Plus is running"}) {
        HANDLE mutex = ::CreateMutexA(nullptr, FALSE, name);
        TrulRun run("", "");
        EXPECT_EQ(run.Wait(), 1u) << name;
        EXPECT_EQ(run.Texts(), std::vector<std::string>{kDriversInUse}) << name;
        ::CloseHandle(mutex);
    }
}

TEST(TrulProgram, NoScannerEndsTheStartUp)
{
    TrulRun run("family none", "complete");
    EXPECT_EQ(run.Wait(), 1u);
    ASSERT_EQ(run.Boxes().size(), 1u);
    EXPECT_EQ(run.Boxes()[0].text, "Scanner Selection Error: No scanner was available");
    EXPECT_TRUE(run.Boxes()[0].hasIcon);
}

TEST(TrulProgram, DriversInUseOnTheSerialProbeStillTriesTwain)
{
    const char kSerialInUse[] =
        "Trueline is unable to initialize the scanner because\nthe scanner drivers are already in use.  Check if one "
        "of\nthese programs is running:  Tallyware Plus, Image Tallyware,\nBedwalker, Ferrowind, or Trueline.";
    {
        TrulRun run("family none\nfault FlxCommSet call 1 result -3", "");
        EXPECT_EQ(run.Wait(), 1u);
        EXPECT_EQ(run.Texts(),
                  (std::vector<std::string>{kSerialInUse, "Scanner Selection Error: No scanner was available"}));
    }
    {
        TrulRun run("family twain\nfault FlxCommSet call 1 result -3", "");
        ASSERT_TRUE(run.WaitForBoxes(1));
        ASSERT_TRUE(run.WaitUntilIdle());
        EXPECT_EQ(run.Texts(), std::vector<std::string>{kSerialInUse});
        EXPECT_EQ(run.Close(), 0u);
    }
}

struct TuningCase {
    const char* fault;
    const char* text;
};

// The selection sets the edge threshold (the first FlxSetTuneParams) before the tuning steps.
TEST(TrulProgram, EachTuningFailureEndsTheStartUpWithItsMessage)
{
    const TuningCase cases[] = {
        {"fault FlxSetTuneParams call 2 result 2",
         "Timing Mark Threshold Error: Unable To Set Timing Mark Threshold = 90"},
        {"fault FlxSetTuneParams call 3 result 2", "Software Interface Error: TM Tolerance out of range"},
        {"fault SelectSpectra call 1 result 0", "Color Selection Error:Unable To Make Color Selection"},
        {"fault FlxSetTuneParams call 4 result 2", "Timing Mark Type Selection Error:Unable to Select .166 Spacing"},
        {"fault SetPrePickMode call 1 result 1", "Scanner Error: Unable to Turn PrePick On"},
    };
    for (const TuningCase& c : cases) {
        TrulRun run(c.fault, "complete");
        EXPECT_EQ(run.Wait(), 1u) << c.fault;
        EXPECT_EQ(run.Texts(), std::vector<std::string>{c.text}) << c.fault;
    }
}

TEST(TrulProgram, TheSerialOrbitalStartUpRetriesARefusedImage)
{
    TrulRun run("family orbital\nimage-enabled no", "");
    ASSERT_TRUE(run.WaitUntilIdle());
    EXPECT_TRUE(run.Boxes().empty());
    EXPECT_EQ(run.Close(), 0u);
}

TEST(TrulProgram, ATwainScannerStartsAndCloses)
{
    TrulRun run("family twain\ntwain-subfamily 4", "");
    ASSERT_TRUE(run.WaitUntilIdle());
    EXPECT_TRUE(run.Boxes().empty());
    EXPECT_EQ(run.Close(), 0u);
}

TEST(TrulProgram, AScannerThatWillNotComeReadyEndsTheUnattendedRunWithoutATest)
{
    TrulRun run("fault GetScannerBedStatus from 1 clear 4.0", "complete");
    EXPECT_EQ(run.Wait(), 0u);
    std::vector<std::string> texts = run.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "The Scanner Will Not Come Ready."), texts.end());
    for (const SeenBox& seen : run.Boxes()) EXPECT_NE(seen.caption, "Trueline Test Results:");
}

// A start-up flush that fails shows its boxes; the unattended run then ends by itself without a test.
TEST(TrulProgram, AFailedFlushAtStartUpEndsTheUnattendedRunByItself)
{
    TrulRun run("fault Flush call 1 result 1", "complete");
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.Wait(), 0u);
    EXPECT_EQ(run.Texts(), (std::vector<std::string>{"The scanner bed could not be flushed",
                                                     "Scanner Error: There is an Error Condition on the Scanner Bed"}));
}

// The bed-condition report runs at start-up once the scanner is selected (its attention masks come with the
// selection): the output hopper reported full on its read is told.
TEST(TrulProgram, TheStartUpReportsTheBedConditionsAfterTheSelection)
{
    TrulRun run("fault GetScannerBedStatus call 1 set 4.3", "");
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.WaitForBoxes(1));
    ASSERT_TRUE(run.WaitUntilIdle());
    ASSERT_EQ(run.Boxes().size(), 1u);
    EXPECT_EQ(run.Boxes()[0].caption, "Scanner Bed Controller Error:");
    EXPECT_EQ(run.Boxes()[0].text, "The output hopper is full\n");
    EXPECT_EQ(run.Close(), 0u);
}

// The switch the Configuration menu writes is what the start-up reads: with it off the missing drift
// reference is never looked at; with it on the first sheet stops at it.
TEST(TrulProgram, TheStoredDqmSwitchDecidesWhetherTheDriftTestRuns)
{
    trul::testing::StoreDqmSwitch(false);
    {
        TrulRun run("drift-reference missing", "complete");
        EXPECT_EQ(run.Wait(), 0u);
        EXPECT_EQ(run.Texts(), std::vector<std::string>{kPassed});
    }
    trul::testing::StoreDqmSwitch(true);
    {
        TrulRun run("drift-reference missing", "complete");
        EXPECT_EQ(run.Wait(), 0u);
        ASSERT_FALSE(run.Boxes().empty());
        EXPECT_EQ(run.Boxes()[0].caption, "DQM File Not Found Error");
    }
}

// The drift-detection switch is read for the 7700x and serial Orbital families only: with it stored on, a
// TWAIN scanner still never looks for the missing drift reference.
TEST(TrulProgram, ATwainScannerNeverRunsTheDriftTest)
{
    trul::testing::StoreDqmSwitch(true);
    TrulRun run("family twain\ndrift-reference missing", "complete");
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.Wait(), 0u);
    EXPECT_EQ(run.Texts(), std::vector<std::string>{kPassed});
}

}  // namespace
