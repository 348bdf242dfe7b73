// Picking a sheet and waiting for the end of its page: results, messages, what the scanner is asked, the
// bed-status poll of timer 1.
#include "EngineTestSupport.h"

#include "FeedlinkSim.h"
#include "ProgramExit.h"
#include "ScannerState.h"
#include "TrulTestHarness.h"

extern int g_bBedCheckPending;
extern int g_nSheetThickness;

using namespace trul::testing;

namespace {

// Every error box in these tests is expected to carry this icon; MB_ICONHAND is the Win32
// stop/error icon.
const UINT kError = MB_ICONHAND;

// Whether timer 1 of the window is running (stopping it to find out, then starting it again at 500 ms).
bool BedPollRunning(HWND window)
{
    // KillTimer returns zero when the window has no timer 1, so false means the poll was not
    // running, and the probe leaves it stopped. Otherwise the probe restarts the timer at 500 ms,
    // so checking it does not leave the poll off.
    if (!::KillTimer(window, 1)) return false;
    ::SetTimer(window, 1, 500, nullptr);
    return true;
}

// Holds -1 until RecordEnd runs. Tests set it back to -1 before installing the handler because the
// value persists between tests in one process.
int g_endedWith = -1;
// Stands in for ending the program, so a test can read the exit code and go on. Each test puts the
// previous handler back right after the call.
void RecordEnd(int code)
{
    g_endedWith = code;
}

}  // namespace

// One row of the pick table: how the first Digitize answers, and what PickAndDigitize must return
// and show.
struct DigitizeCase {
    const char* fault;  // the answer of the first Digitize
    int result;         // of PickAndDigitize
    const char* text;   // of the Digitization Failure box; nullptr: no box
};

class PickStatusTable : public EngineTest, public ::testing::WithParamInterface<DigitizeCase> {};

TEST_P(PickStatusTable, ShowsTheCodeText)
{
    const DigitizeCase& c = GetParam();
    // Only the first Digitize gets the answer from the row; any later link calls behave normally.
    Use7700x(std::string("fault Digitize call 1 ") + c.fault);
    BoxRobot robot;
    // A press is queued only when a box is expected. With no box, ExpectBoxes with an empty list
    // checks that none appeared.
    if (c.text != nullptr) robot.Press(IDOK);
    EXPECT_EQ(view->PickAndDigitize(1), c.result);
    if (c.text != nullptr) ExpectBoxes(robot, {{"Digitization Failure:", c.text, kError, {IDOK}}});
    else
        ExpectBoxes(robot, {});
}

// Codes 1 to 17 except 4 each give 12 and their own text; code 4 has its own tests below. In a
// whole word the upper half is the status and the lower half the code. For example, 0x00020005 has
// status 2 and code 5, so it fails with the same text as "code 5". Values with no known code, such
// as 32 or negatives, fall to the default text.
INSTANTIATE_TEST_SUITE_P(
    Codes, PickStatusTable,
    ::testing::Values(DigitizeCase{"code 1", 12, "Error: Scanner Not Configured."},
                      DigitizeCase{"code 2", 12, "Error: Buffer Does Not Exist."},
                      DigitizeCase{"code 3", 12, "Error: Buffer Is Busy."},
                      DigitizeCase{"code 5", 12, "Error: DMA Initialization Failed."},
                      DigitizeCase{"code 6", 12, "Error: Communications Failure."},
                      DigitizeCase{"code 7", 12, "Error: Requested Buffer Not Busy."},
                      DigitizeCase{"code 8", 12, "Error: Unknown DMA Failure."},
                      DigitizeCase{"code 9", 12, "Error: DMA Timed Out."},
                      DigitizeCase{"code 10", 12, "Error: Camera One Not Responding."},
                      DigitizeCase{"code 11", 12, "Error: Camera Two Not Responding."},
                      DigitizeCase{"code 12", 12, "Error: Neither Camera Responding."},
                      DigitizeCase{"code 13", 12, "Error: No Prior WaitDigitizeEOP."},
                      DigitizeCase{"code 14", 12, "Error: Digitize / Scanner Bed Failure."},
                      DigitizeCase{"code 15", 12, "Error: Wicker Initialization Failure."},
                      DigitizeCase{"code 16", 12, "Error: Wicker Histogram Failure."},
                      DigitizeCase{"code 17", 12, "Error: Default Condition Reached."},
                      // Whole status words: status 1 is done whatever the code; anything else fails by its code.
                      DigitizeCase{"result 0x00010000", 3, nullptr}, DigitizeCase{"result 0x00010007", 3, nullptr},
                      DigitizeCase{"result 0x00020005", 12, "Error: DMA Initialization Failed."},
                      DigitizeCase{"result 5", 12, "Error: DMA Initialization Failed."},
                      DigitizeCase{"result 32", 12, "Error: Default Condition Reached."},
                      DigitizeCase{"result -5", 12, "Error: Default Condition Reached."},
                      DigitizeCase{"result -9", 12, "Error: Default Condition Reached."}));

// The timer is started at 250 ms first, so the probe afterwards shows the pick has restarted it.
// The thickness is set to 9 so the reset to 0 can be seen.
TEST_F(EngineTest, PickDigitizesIntoTheBufferIndexAndRestartsTheBedPollAt500ms)
{
    Use7700x("");
    const HWND window = view->GetSafeHwnd();
    ::SetTimer(window, 1, 250, nullptr);
    g_nSheetThickness = 9;
    BoxRobot robot;
    // Buffer 2 is digitized as Digitize(1): the link index is the buffer number minus one, and
    // buffer 1 gives Digitize(0) elsewhere. Result 3 is a pick that went through with no message.
    EXPECT_EQ(view->PickAndDigitize(2), 3);
    EXPECT_EQ(g_nSheetThickness, 0);
    // A successful pick does not wait for the end of the page, so no WaitDigitizeEOP appears.
    EXPECT_EQ(Only(CallLog(), {"Digitize", "WaitDigitizeEOP"}), std::vector<std::string>{"Digitize(1)"});
    EXPECT_TRUE(BedPollRunning(window));
    ExpectBoxes(robot, {});
}

TEST_F(EngineTest, TheBedPollIsStoppedWhileThePickShowsItsMessage)
{
    Use7700x("fault Digitize call 1 code 9");
    const HWND window = view->GetSafeHwnd();
    ::SetTimer(window, 1, 250, nullptr);
    // This starts true so the expectation fails if the box never shows and the callback never
    // runs.
    bool runningDuringBox = true;
    BoxRobot robot;
    robot.Then([&](HWND, const SeenBox&) {
        // Killing the timer inside the box both tests and stops it. The check after the pick then
        // proves the pick started the poll again itself.
        runningDuringBox = ::KillTimer(window, 1) != FALSE;
        return IDOK;
    });
    EXPECT_EQ(view->PickAndDigitize(1), 12);
    EXPECT_FALSE(runningDuringBox);
    EXPECT_TRUE(BedPollRunning(window));
}

TEST_F(EngineTest, AnEmptyHopperIsAResultWithoutMessageOrDigitize)
{
    // With an empty hopper the pick returns 11, shows no box, sends no Digitize and still restarts
    // the bed poll.
    Use7700x("hopper 0");
    const HWND window = view->GetSafeHwnd();
    ::SetTimer(window, 1, 250, nullptr);
    BoxRobot robot;
    EXPECT_EQ(view->PickAndDigitize(1), 11);
    EXPECT_EQ(CountOp(CallLog(), "Digitize"), 0u);
    EXPECT_TRUE(BedPollRunning(window));
    ExpectBoxes(robot, {});
}

TEST_F(EngineTest, TheHopperBitMeansNothingWhileByte1Bit4IsSet)
{
    // Byte 4 bit 1 with byte 1 bit 4 set is no empty hopper for the 7700x family: the pick goes on.
    Use7700x("fault GetScannerBedStatus from 1 set 4.1 set 1.4");
    BoxRobot robot;
    EXPECT_EQ(view->PickAndDigitize(1), 3);
    // A single Digitize(0) shows the pick went on for buffer 1 even though every status read from
    // the first one on had both bits set.
    EXPECT_EQ(CountOf(CallLog(), "Digitize(0)"), 1u);
}

TEST_F(EngineTest, TheStatusReadFailureOfThePickIsShown)
{
    // The 7700x bed report reads the status first; the pick's own read is the second.
    Use7700x("fault GetScannerBedStatus call 2 result 0");
    BoxRobot robot;
    robot.Press(IDOK);
    // A failed status read gives 12 with a "Scanner Error:" box, not a digitization box, and stops
    // before any Digitize.
    EXPECT_EQ(view->PickAndDigitize(1), 12);
    ExpectBoxes(robot, {{"Scanner Error:", "Scanner Status Failure", kError, {IDOK}}});
    EXPECT_EQ(CountOp(CallLog(), "Digitize"), 0u);
}

TEST_F(EngineTest, Code4ForBuffer2WaitsForBuffer1FirstThenShowsItsText)
{
    Use7700x("");
    BoxRobot robot;
    robot.Press(IDOK);
    // No WaitEndOfPage follows this pick, so buffer 1 is still busy when buffer 2 is picked.
    ASSERT_EQ(view->PickAndDigitize(1), 3);
    // Buffer 1 is still being read: the link answers code 4 for buffer 2.
    EXPECT_EQ(view->PickAndDigitize(2), 12);
    // Digitize(1) answers code 4. The pick then waits on index 0 (buffer 1) and does not try
    // Digitize again before showing the box.
    EXPECT_EQ(Only(CallLog(), {"Digitize", "WaitDigitizeEOP"}),
              (std::vector<std::string>{"Digitize(0)", "Digitize(1)", "WaitDigitizeEOP(0)"}));
    ExpectBoxes(robot, {{"Digitization Failure:", "Error: Another Buffer Blocking.", kError, {IDOK}}});
}

TEST_F(EngineTest, Code4ForBuffer1WaitsForBuffer2)
{
    Use7700x("fault Digitize call 1 code 4");
    BoxRobot robot;
    robot.Press(IDOK);
    // For buffer 1 the blocking buffer is the other one: the wait goes to index 1.
    EXPECT_EQ(view->PickAndDigitize(1), 12);
    EXPECT_EQ(Only(CallLog(), {"Digitize", "WaitDigitizeEOP"}),
              (std::vector<std::string>{"Digitize(0)", "WaitDigitizeEOP(1)"}));
}

TEST_F(EngineTest, Code14WaitsOnItsOwnBufferAndLetsTheBedReportSpeak)
{
    // The bed report after code 14 is the pick's third status read: when it cannot read, it has spoken and the
    // pick adds nothing.
    Use7700x("fault Digitize call 1 code 14\nfault GetScannerBedStatus call 3 result 0");
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_EQ(view->PickAndDigitize(2), 12);
    const auto log = CallLog();
    // Code 14 waits on the pick's own index (buffer 2 is index 1), unlike code 4.
    EXPECT_EQ(Only(log, {"Digitize", "WaitDigitizeEOP"}),
              (std::vector<std::string>{"Digitize(1)", "WaitDigitizeEOP(1)"}));
    // There are three reads: the bed report before the pick, the pick's own read, and the bed
    // report after code 14, which is the one that fails.
    EXPECT_EQ(CountOp(log, "GetScannerBedStatus"), 3u);
    // Only the bed report's box appears; no Digitization Failure box follows it.
    ExpectBoxes(robot, {{"Scanner Error:", "Scanner Status Failure", kError, {IDOK}}});
}

TEST_F(EngineTest, OrbitalPickSelectsTheBufferAndPicksWithoutDigitize)
{
    UseOrbital("");
    // The counters start at 77 so the test can see they are cleared before the pick and counted up
    // to 1 by it.
    g_pFlxData->nPickWord = g_pFlxData->nPickWord2 = 77;
    g_pFlxData->bPickByte = 77;
    BoxRobot robot;
    EXPECT_EQ(view->PickAndDigitize(2), 3);
    // The orbital buffer number runs the other way round: buffer 2 selects 0, and buffer 1 selects
    // 1 further down.
    EXPECT_EQ(g_pFlxData->pBufferInfo->nOrbitalBuffer, 0);
    EXPECT_EQ(g_bBedCheckPending, 1);
    // There is no Digitize in the orbital family. FlxPick and DrlRead are sent between trace off
    // and trace on. RovexImageEnable is not sent unless g_bRovexImageEnabled is set, as the next
    // test shows.
    EXPECT_EQ(Only(CallLog(), {"Digitize", "SetTMTraceOff", "RovexImageEnable", "FlxPick", "DrlRead", "SetTMTraceOn"}),
              (std::vector<std::string>{"SetTMTraceOff()", "FlxPick(0, 1)", "DrlRead(0, 0, 0)", "SetTMTraceOn()"}));
    // The link counts its pick on from what the three read counters held: one pick after they were cleared.
    EXPECT_EQ(g_pFlxData->nPickWord, 1);
    EXPECT_EQ(g_pFlxData->bPickByte, 1);
    EXPECT_EQ(g_pFlxData->nPickWord2, 1);
    // The link read the sheet into image buffer 2.
    EXPECT_EQ(FeedlinkSimSheetsInBed(), 1);
    // The wait gives 1 when the page ended; the failing waits below give 0.
    EXPECT_EQ(view->WaitEndOfPage(2), 1);

    FeedlinkSimClearCallLog();
    EXPECT_EQ(view->PickAndDigitize(1), 3);
    EXPECT_EQ(g_pFlxData->pBufferInfo->nOrbitalBuffer, 1);
    ExpectBoxes(robot, {});
}

TEST_F(EngineTest, OrbitalPickEnablesTheImageFirstAfterTheCartridgeAnsweredMinus9)
{
    // The state the selection leaves after code -9 and a successful RovexImageEnable.
    UseOrbital("");
    // With this flag set, the pick sends RovexImageEnable(0) after trace off and before FlxPick.
    g_bRovexImageEnabled = 1;
    BoxRobot robot;
    EXPECT_EQ(view->PickAndDigitize(1), 3);
    EXPECT_EQ(Only(CallLog(), {"SetTMTraceOff", "RovexImageEnable", "FlxPick"}),
              (std::vector<std::string>{"SetTMTraceOff()", "RovexImageEnable(0)", "FlxPick(0, 1)"}));
    ExpectBoxes(robot, {});
}

TEST_F(EngineTest, OrbitalPickEndsTheProgramWhenTheImageCannotBeEnabled)
{
    UseOrbital("fault RovexImageEnable call 1 result 0");
    g_bRovexImageEnabled = 1;
    g_endedWith = -1;
    // Ending the program is routed to RecordEnd. The previous handler is restored right after the
    // call so later tests get it back.
    EndProgramHandler previous = SetEndProgramHandler(&RecordEnd);
    BoxRobot robot;
    robot.Press(IDOK);
    view->PickAndDigitize(1);
    SetEndProgramHandler(previous);
    // The failed enable shows its box, ends the program with code 1 and never reaches FlxPick.
    EXPECT_EQ(g_endedWith, 1);
    EXPECT_EQ(CountOp(CallLog(), "FlxPick"), 0u);
    ExpectBoxes(robot, {{"Scanner Communications Failure:",
                         "Rovex could not communicate with the scanner and will exit the program.",
                         kError,
                         {IDOK}}});
}

TEST_F(EngineTest, OrbitalEmptyHopperIsByte7Bit1)
{
    UseOrbital("hopper 0");
    BoxRobot robot;
    // An empty orbital hopper returns 11 like the 7700x, sends no FlxPick and leaves
    // g_bBedCheckPending at 0.
    EXPECT_EQ(view->PickAndDigitize(1), 11);
    EXPECT_EQ(CountOp(CallLog(), "FlxPick"), 0u);
    EXPECT_EQ(g_bBedCheckPending, 0);
    ExpectBoxes(robot, {});
}

// One row of the wait table: the first WaitDigitizeEOP's answer and the text the box must show.
struct WaitCase {
    const char* fault;
    const char* text;
};

class WaitStatusTable : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitStatusTable, ShowsTheCodeTextUnderItsCaption)
{
    Use7700x(std::string("fault WaitDigitizeEOP call 1 ") + GetParam().fault);
    BoxRobot robot;
    robot.Press(IDOK);
    // The pick must succeed first so that there is a busy buffer to wait on.
    ASSERT_EQ(view->PickAndDigitize(1), 3);
    EXPECT_EQ(view->WaitEndOfPage(1), 0);
    ExpectBoxes(robot, {{"Wait Digitize EOP Failure:", GetParam().text, kError, {IDOK}}});
}

// Code 13 has a different text here than in the pick table, so the wait has its own wording for
// it. 0x00030010 has status 3 and code 0x10 (16), so it fails with the code-16 text.
INSTANTIATE_TEST_SUITE_P(Codes, WaitStatusTable,
                         ::testing::Values(WaitCase{"code 13", "Error: Prior Digitize Failed."},
                                           WaitCase{"code 14", "Error: Digitize / Scanner Bed Failure."},
                                           WaitCase{"code 7", "Error: Requested Buffer Not Busy."},
                                           WaitCase{"result 0x00030010", "Error: Wicker Histogram Failure."},
                                           WaitCase{"code 99", "Error: Default Condition Reached."}));

TEST_F(EngineTest, WaitInMode3ReadsTheImageRowsIntoTheBuffersEntryEvenAfterAFailedWait)
{
    UseOrbital("");
    BoxRobot robot;
    robot.Press(IDOK);
    // -7 marks entries no read has written, so a write to either entry can be seen.
    g_anSheetRows[0] = g_anSheetRows[1] = -7;
    ASSERT_EQ(view->PickAndDigitize(2), 3);
    EXPECT_EQ(view->WaitEndOfPage(2), 1);
    // Buffer 2 writes only entry 1, and entry 0 keeps its mark.
    EXPECT_GT(g_anSheetRows[1], 0);
    EXPECT_EQ(g_anSheetRows[0], -7);

    // Nothing is being read into buffer 1: the wait fails, and the rows are read all the same.
    FeedlinkSimClearCallLog();
    EXPECT_EQ(view->WaitEndOfPage(1), 0);
    // The failed wait is followed by FlxGetTuneParams all the same, and that read is what fills
    // entry 0.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"WaitDigitizeEOP(0)", "FlxGetTuneParams(*, 33, *, 0, 0)"}));
    EXPECT_NE(g_anSheetRows[0], -7);
    ExpectBoxes(robot, {{"Wait Digitize EOP Failure:", "Error: Requested Buffer Not Busy.", kError, {IDOK}}});
}

TEST_F(EngineTest, WaitInOtherModesReadsNoTuneParameter)
{
    Use7700x("");
    ASSERT_EQ(view->PickAndDigitize(1), 3);
    EXPECT_EQ(view->WaitEndOfPage(1), 1);
    // With the 7700x fixture a successful wait sends no FlxGetTuneParams.
    EXPECT_EQ(CountOp(CallLog(), "FlxGetTuneParams"), 0u);
}
