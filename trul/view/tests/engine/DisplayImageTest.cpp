// The "&Image" command: one sheet fed, checked and shown; and its bounded wait for the sheet to leave the bed.
#include "EngineTestSupport.h"

#include "Display.h"
#include "FeedlinkSim.h"
#include "ScannerState.h"
#include "SleepRecorder.h"
#include "TrulTestHarness.h"

using namespace trul::testing;

TEST_F(EngineTest, TheImageCommandShowsOneSheetFromBuffer1)
{
    Use7700x("");
    g_bImageShown = 0;
    BoxRobot robot;
    view->OnDisplayImage();
    ExpectBoxes(robot, {});
    const auto log = CallLog();
    EXPECT_EQ(Only(log, {"Digitize", "WaitDigitizeEOP", "CheckDigitization", "Advance", "StackSheet", "Clear"}),
              (std::vector<std::string>{"Digitize(0)", "WaitDigitizeEOP(0)", "CheckDigitization(0)", "Advance(0)",
                                        "StackSheet(0)"}));
    EXPECT_EQ(FeedlinkSimSheetsStacked(0), 1);
    EXPECT_EQ(g_bImageShown, 1);
    // The golden sheet is 4 mils thick.
    EXPECT_EQ(g_nSheetThickness, 4);
}

TEST_F(EngineTest, TheImageCommandMakesTheScannerReadyBeforeItPicks)
{
    Use7700x("ready no");
    g_bImageShown = 0;
    BoxRobot robot;
    view->OnDisplayImage();
    ExpectBoxes(robot, {});
    EXPECT_EQ(Only(CallLog(), {"MakeScannerReady", "Digitize"}),
              (std::vector<std::string>{"MakeScannerReady()", "Digitize(0)"}));
    EXPECT_EQ(g_bImageShown, 1);
}

TEST_F(EngineTest, TheImageCommandWithAnEmptyHopperClearsAndShowsNothing)
{
    Use7700x("hopper 0");
    g_bImageShown = 0;
    BoxRobot robot;
    view->OnDisplayImage();
    ExpectBoxes(robot, {});
    const auto log = CallLog();
    EXPECT_EQ(Only(log, {"Digitize", "Advance", "StackSheet", "Clear"}), std::vector<std::string>{"Clear(0)"});
    EXPECT_EQ(log.back(), "Clear(0)");
    EXPECT_EQ(g_bImageShown, 0);
}

TEST_F(EngineTest, TheImageCommandEndsWithClearAfterAFailedCheck)
{
    Use7700x("fault PerformLightCheck call 1 code 1");
    g_bImageShown = 0;
    BoxRobot robot;
    robot.Press(IDOK);
    view->OnDisplayImage();
    ExpectBoxes(robot, {{"Light Check Error:", "Error: Top Head Light Check Failure.", 0, {IDOK}}});
    EXPECT_EQ(CallLog().back(), "Clear(0)");
    EXPECT_EQ(g_bImageShown, 0);
}

TEST_F(EngineTest, TheImageCommandStopsAfterAnAbnormalEndOfPageWithoutClear)
{
    // The end-of-sheet check (the fifth status read: the bed report and the make-ready before the command, the
    // bed report and the pick's own read) sees bits 7 and 6 of byte 2: the sheet ended abnormally.
    Use7700x("fault GetScannerBedStatus call 5 set 2.6");
    g_bImageShown = 0;
    BoxRobot robot;
    view->OnDisplayImage();
    ExpectBoxes(robot, {});
    const auto log = CallLog();
    EXPECT_EQ(CountOp(log, "GetPageMargins"), 2u);
    EXPECT_EQ(CountOp(log, "Advance"), 0u);
    EXPECT_EQ(CountOp(log, "Clear"), 0u);
    EXPECT_EQ(g_bImageShown, 0);
}

TEST_F(EngineTest, AScannerThatNeverReportsTheSheetsEndIsGivenUpOnAfterFiveSeconds)
{
    // Bit 7 of byte 2 never shows: the wait reads the status 250 times, 20 ms apart, then tells the user.
    Use7700x("fault GetScannerBedStatus from 1 clear 2.7");
    g_bImageShown = 0;
    SleepRecorder sleeps;
    ASSERT_TRUE(sleeps.Installed());
    BoxRobot robot;
    robot.Press(IDOK);
    view->OnDisplayImage();
    ExpectBoxes(robot, {{"Scanner Error:",
                         "The scanner did not report the end of the sheet within five seconds.\n"
                         "Remove any sheets from the scanner bed.",
                         MB_ICONHAND,
                         {IDOK}}});
    const auto log = CallLog();
    // After the margins: the end-of-sheet read with the thickness, then the 250 reads of the wait, then the Clear.
    size_t margins = 0;
    for (size_t i = 0; i < log.size(); ++i)
        if (OperationOf(log[i]) == "GetPageMargins") margins = i;
    const std::vector<std::string> after(log.begin() + static_cast<long>(margins) + 1, log.end());
    std::vector<std::string> expected = {"GetScannerBedStatus(*)", "MapCountToMils(32)"};
    expected.insert(expected.end(), 250, "GetScannerBedStatus(*)");
    expected.push_back("Clear(0)");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(sleeps.Count(20), 249u);
    EXPECT_EQ(g_bImageShown, 0);
}

TEST_F(EngineTest, TheWaitEndsOnTheFirstReadThatShowsTheSheetsEnd)
{
    // The Orbital family's end bit is byte 4 bit 3, set once the page has ended: no pause is needed.
    UseOrbital("");
    SleepRecorder sleeps;
    BoxRobot robot;
    view->OnDisplayImage();
    ExpectBoxes(robot, {});
    EXPECT_EQ(sleeps.Count(20), 0u);
    EXPECT_EQ(CountOf(CallLog(), "FlxPick(0, 1)"), 1u);
    EXPECT_EQ(g_bImageShown, 1);
}
