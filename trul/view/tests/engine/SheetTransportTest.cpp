// Advancing and stacking sheets, ending a run and bringing the scanner back to a ready bed.
#include "EngineTestSupport.h"

#include "FeedlinkSim.h"
#include "ProgramExit.h"
#include "ScannerState.h"
#include "TrulTestHarness.h"

using namespace trul::testing;

namespace {

// The icon every error box in these tests is expected to carry.
const UINT kError = MB_ICONHAND;

int g_endedWith = -1;
// Takes the place of ending the program so a test can check the exit code; it is restored after
// each use.
void RecordEnd(int code)
{
    g_endedWith = code;
}

}  // namespace

TEST_F(EngineTest, StackerSelectorsMapToTheLinksStackerValues)
{
    Use7700x("");
    BoxRobot robot;
    EXPECT_EQ(view->AdvanceSheet(1), 1);
    EXPECT_EQ(view->AdvanceSheet(0), 1);
    EXPECT_EQ(view->StackSheetTo(1), 1);
    EXPECT_EQ(view->StackSheetTo(0), 1);
    EXPECT_EQ(view->StackToOutput(), 1);
    // Selector 1 maps to link value 0 and selector 0 to value 1. StackToOutput sends the same
    // StackSheet(1) as StackSheetTo(0), and every call returns 1.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Advance(0)", "Advance(1)", "StackSheet(0)", "StackSheet(1)",
                                                   "StackSheet(1)"}));
    ExpectBoxes(robot, {});
}

TEST_F(EngineTest, TheOrbitalFamilyAdvancesNothingButStillStacks)
{
    UseOrbital("");
    EXPECT_EQ(view->AdvanceSheet(1), 1);
    EXPECT_EQ(view->StackSheetTo(1), 1);
    EXPECT_EQ(view->StackToOutput(), 1);
    // AdvanceSheet sends nothing in the orbital family yet still returns 1; stacking maps the same
    // way as on the 7700x.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"StackSheet(0)", "StackSheet(1)"}));
}

// A result word the link answers with, and the status name the box must show for it.
struct StackerCase {
    int result;
    const char* status;
};

class StackerStatusTable : public EngineTest, public ::testing::WithParamInterface<StackerCase> {};

TEST_P(StackerStatusTable, NamesTheCommandTheStackerAndTheStatus)
{
    const StackerCase& c = GetParam();
    const std::string r = std::to_string(c.result);
    // "from 1" makes every Advance and StackSheet fail, not just the first one.
    Use7700x("fault Advance from 1 result " + r + "\nfault StackSheet from 1 result " + r);
    BoxRobot robot;
    // Five presses are queued, one for each failing call below.
    robot.Press(IDOK).Press(IDOK).Press(IDOK).Press(IDOK).Press(IDOK);
    EXPECT_EQ(view->AdvanceSheet(1), 0);
    EXPECT_EQ(view->AdvanceSheet(0), 0);
    EXPECT_EQ(view->StackSheetTo(1), 0);
    EXPECT_EQ(view->StackSheetTo(0), 0);
    EXPECT_EQ(view->StackToOutput(), 0);
    // For example, result 2 gives "Advance Command to Select Stacker Failed: Stacker Not Defined."
    const std::string tail = std::string(" Failed: ") + c.status + ".";
    ExpectBoxes(robot, {{"Scanner Error:", "Advance Command to Select Stacker" + tail, kError, {IDOK}},
                        {"Scanner Error:", "Advance Command to Output Stacker" + tail, kError, {IDOK}},
                        {"Scanner Error:", "Stack Command to Select Stacker" + tail, kError, {IDOK}},
                        {"Scanner Error:", "Stack Command to Output Stacker" + tail, kError, {IDOK}},
                        {"Scanner Error:", "Stack Command to Output Stacker" + tail, kError, {IDOK}}});
}

// Results 4 and -1 both fall to the default status text.
INSTANTIATE_TEST_SUITE_P(Results, StackerStatusTable,
                         ::testing::Values(StackerCase{1, "Communications Failure"},
                                           StackerCase{2, "Stacker Not Defined"}, StackerCase{3, "Scanner Not Ready"},
                                           StackerCase{4, "Default Condition Reached"},
                                           StackerCase{-1, "Default Condition Reached"}));

TEST_F(EngineTest, EndRunWaitsOnlyForAnImageBufferThenAdvancesClearsAndMakesReady)
{
    Use7700x("");
    const std::vector<std::string> transport = {"WaitDigitizeEOP", "Advance", "Clear"};
    struct Case {
        int buffer;
        std::vector<std::string> calls;
    } cases[] = {{1, {"WaitDigitizeEOP(0)", "Advance(0)", "Clear(0)"}},
                 {2, {"WaitDigitizeEOP(1)", "Advance(0)", "Clear(0)"}},
                 {0, {"Advance(0)", "Clear(0)"}},
                 {3, {"Advance(0)", "Clear(0)"}}};
    for (const Case& c : cases) {
        FeedlinkSimClearCallLog();
        view->EndRun(c.buffer);
        const auto log = CallLog();
        EXPECT_EQ(Only(log, {"WaitDigitizeEOP", "Advance", "Clear"}), c.calls) << "buffer " << c.buffer;
        // The make-ready comes last: it reads the bed status after the Clear.
        ASSERT_FALSE(log.empty());
        // OperationOf takes just the operation name from a log entry, so the make-ready's status
        // read is matched whatever its arguments.
        EXPECT_EQ(OperationOf(log.back()), "GetScannerBedStatus") << "buffer " << c.buffer;
    }
}

TEST_F(EngineTest, ReReadyBeforeTheFirstTestGoesStraightToAdvanceClearAndMakeReady)
{
    Use7700x("");
    // The fixture starts with current buffer 0, so re-ready does no wait.
    ASSERT_EQ(g_nCurrentBuffer, 0);
    BoxRobot robot;
    view->ReReadyScanner();
    const auto log = CallLog();
    ASSERT_GE(log.size(), 4u);
    // The bed status is read both before the run is ended and again by the make-ready at the end.
    EXPECT_EQ(log.front(), "GetScannerBedStatus(*)");
    EXPECT_EQ(log.back(), "GetScannerBedStatus(*)");
    EXPECT_EQ(Only(log, {"WaitDigitizeEOP", "Advance", "Clear"}), (std::vector<std::string>{"Advance(0)", "Clear(0)"}));
    ExpectBoxes(robot, {});
}

TEST_F(EngineTest, ReReadyEndsTheRunOnTheCurrentBuffer)
{
    Use7700x("");
    // Current buffer 2 leads to a wait on index 1.
    g_nCurrentBuffer = 2;
    view->ReReadyScanner();
    EXPECT_EQ(Only(CallLog(), {"WaitDigitizeEOP", "Advance", "Clear"}),
              (std::vector<std::string>{"WaitDigitizeEOP(1)", "Advance(0)", "Clear(0)"}));
}

TEST_F(EngineTest, ReReadyEndsTheProgramWhenTheBedCannotBeRead)
{
    Use7700x("fault GetScannerBedStatus call 1 result 0");
    g_endedWith = -1;
    EndProgramHandler previous = SetEndProgramHandler(&RecordEnd);
    BoxRobot robot;
    robot.Press(IDOK);
    view->ReReadyScanner();
    SetEndProgramHandler(previous);
    EXPECT_EQ(g_endedWith, 1);
    // When the very first status read fails, the box is shown and the program ends with code 1
    // before anything else is sent.
    EXPECT_EQ(CallLog(), std::vector<std::string>{"GetScannerBedStatus(*)"});
    ExpectBoxes(robot, {{"Scanner Error:", "Scanner Status Failure", kError, {IDOK}}});
}
