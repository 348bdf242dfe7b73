// The report pages in message boxes: paging with Yes and No, or one OK box where one side is read.
#include "EngineTestSupport.h"

#include "ScannerState.h"
#include "SheetStatsReport.h"
#include "TrulTestHarness.h"

using namespace trul::testing;

namespace {

// A total of 32 sheets with one in error, sheet 7 listed as the failed sheet and one lead skew, so
// the front page gets a "Sheet Numbers in Error" line.
SheetStats FailedTotal()
{
    SheetStats total{};
    total.sheets_scanned = 32;
    total.sheets_in_error = 1;
    AppendErrorSheet(total, 7);
    total.fs_lead_skew = 1;
    return total;
}

}  // namespace

TEST_F(EngineTest, TheReportPagesFrontAndBackWhileTheUserAnswersYes)
{
    g_b7700xFamily = 1;
    BoxRobot robot;
    // Three answers: Yes turns front to back, Yes turns back to front, and No on the third box
    // ends paging and becomes the report's result.
    robot.Press(IDYES).Press(IDYES).Press(IDNO);
    EXPECT_EQ(view->ShowSheetStatsReport(FailedTotal()), IDNO);
    ASSERT_EQ(robot.Count(), 3u);
    // The page texts are read after the call, so each holds the last text built for that side.
    const std::string front = g_szStatsFrontPage, back = g_szStatsBackPage;
    ExpectBoxes(robot, {{"Trueline Sheet Statistics:", front, 0, {IDYES, IDNO}},
                        {"Trueline Sheet Statistics:", back, 0, {IDYES, IDNO}},
                        {"Trueline Sheet Statistics:", front, 0, {IDYES, IDNO}}});
    EXPECT_NE(front.find("Sheet Numbers in Error:  7  \n"), std::string::npos);
    EXPECT_NE(front.find("\nDo you want to see the back side sheet statistics?"), std::string::npos);
    EXPECT_NE(back.find("\nDo you want to see the front side sheet statistics?"), std::string::npos);
}

// A single No on the front page returns at once, leaving only one box.
TEST_F(EngineTest, NoOnTheFrontPageNeverShowsTheBackPage)
{
    g_bOrbitalFamily = 1;
    BoxRobot robot;
    robot.Press(IDNO);
    EXPECT_EQ(view->ShowSheetStatsReport(FailedTotal()), IDNO);
    ExpectBoxes(robot, {{"Trueline Sheet Statistics:", g_szStatsFrontPage, 0, {IDYES, IDNO}}});
}

// On the orbital family with a single head in head mode 2, the report shows only one side. It uses
// a single OK box whose text asks no question and has no back side section.
TEST_F(EngineTest, TheSerialOrbitalWithOneHeadShowsOneOkBox)
{
    g_bOrbitalFamily = 1;
    g_bSingleHead = 1;
    g_nHeadMode = 2;
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_EQ(view->ShowSheetStatsReport(FailedTotal()), IDOK);
    const std::string front = g_szStatsFrontPage;
    ExpectBoxes(robot, {{"Trueline Sheet Statistics:", front, 0, {IDOK}}});
    EXPECT_EQ(front.find("Do you want"), std::string::npos);
    EXPECT_EQ(front.find("Back Side"), std::string::npos);
}
