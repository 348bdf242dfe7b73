// The bed-condition report: when it reads the status, what it lists in which order, and what the attention masks
// let through.
#include "BedStatusTestSupport.h"

#include "FeedlinkSim.h"

namespace {

// Tests ReportBedConditions against a simulated scanner of each family, Wicker7700x, Orbital and
// Twain. Fault scripts set and clear status bits by byte and bit, as in "set 4.1". A box robot
// answers each message box with a queued action, here OK after checking the box's owner, and
// records the box's caption, text, icon and buttons. A report that lists something shows one box
// and answers 0. A report with nothing to list answers 1 and only refreshes the status bar. A
// failed status read shows its own box and also answers 0.
void ExpectReportBox(const trul::testing::SeenBox& box, const std::string& text)
{
    // Every listing report uses this caption, the hand icon and a single OK button.
    EXPECT_EQ(box.caption, "Scanner Bed Controller Error:");
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONHAND));
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].first, IDOK);
}

// Presses OK once the box has shown, after checking that the main window owns it.
trul::testing::BoxRobot::Action OkOwnedByMainWindow()
{
    return [](HWND box, const trul::testing::SeenBox&) {
        // The box must be owned by the main window; returning IDOK presses OK.
        EXPECT_EQ(::GetWindow(box, GW_OWNER), AfxGetMainWnd()->GetSafeHwnd());
        return IDOK;
    };
}

// The Orbital and Twain lists end with this line; the 7700x list has no such closing line.
const char kRemoveSheets[] = "\nRemove any sheets from the scanner bed.\n";

}  // namespace

TEST_F(BedStatusTest, WithoutMasksTheReportOnlyRefreshesTheStatusBar)
{
    // Every condition bit of every family set: nothing is listed while the masks are 0.
    const std::string everything =
        "fault GetScannerBedStatus from 1 set 2.6 set 2.7 set 4.1 set 4.2 set 4.6 "
        "set 5.3 set 6.1 set 7.1 set 8.3 set 9.2 set 10.1 clear 4.0";
    // The same all-bits script is run for each family in turn.
    for (Family family : {Family::Wicker7700x, Family::Orbital, Family::Twain}) {
        UseScanner(family, everything);
        // Set so that the Orbital and Twain reports read the bed as well.
        g_bBedCheckPending = 1;
        // Cleared so that the prefix checked below can only have come from this report.
        MainStatusBarForTest()->SetPaneText(0, "");
        EXPECT_EQ(ReportBedConditions(0), 1);
        EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 1);
        // The flag is cleared even when nothing is listed.
        EXPECT_EQ(g_bBedCheckPending, 0);
        EXPECT_EQ(Pane(0).substr(0, 12), "Bed Status: ");
    }
    // No box is shown for any of the three families.
    EXPECT_EQ(robot->Count(), 0u);
}

TEST_F(BedStatusTest, AFailedStatusReadIsToldAndAnswersZero)
{
    // Only the first status read fails, returning 0.
    UseScanner(Family::Wicker7700x, "fault GetScannerBedStatus call 1 result 0");
    robot->Then(OkOwnedByMainWindow());
    EXPECT_EQ(ReportBedConditions(0), 0);
    ASSERT_EQ(robot->Count(), 1u);
    // The failure has its own caption and text, not the bed-controller box.
    EXPECT_EQ(robot->Last().caption, "Scanner Error:");
    EXPECT_EQ(robot->Last().text, "Scanner Status Failure");
    EXPECT_EQ(robot->Last().icon, static_cast<UINT>(MB_ICONHAND));
}

TEST_F(BedStatusTest, TheOrbitalAndTwainReportsReadTheBedOnlyWhileACheckIsPending)
{
    for (Family family : {Family::Orbital, Family::Twain}) {
        // g_bBedCheckPending is left clear, so these set bits are never read and the answer is 1.
        UseScanner(family, "fault GetScannerBedStatus from 1 set 4.0 set 4.4 set 5.3");
        InitBedStatusMasks();
        EXPECT_EQ(ReportBedConditions(0), 1);
        EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 0);
    }
    // The 7700x report reads every time.
    UseScanner(Family::Wicker7700x);
    InitBedStatusMasks();
    EXPECT_EQ(ReportBedConditions(0), 1);
    EXPECT_EQ(ReportBedConditions(0), 1);
    // Two reports make two reads.
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 2);
    EXPECT_EQ(robot->Count(), 0u);
}

TEST_F(BedStatusTest, A7700xReadyBitAloneIsNothingToReport)
{
    UseScanner(Family::Wicker7700x);  // byte 4 = 0x01, byte 5 bit 2: ready, bed clear
    InitBedStatusMasks();
    // Ready with a clear bed answers 1 and shows no box.
    EXPECT_EQ(ReportBedConditions(0), 1);
    EXPECT_EQ(robot->Count(), 0u);
}

// Hopper empty, select stacker full, not ready: byte 4 = 0x06.
TEST_F(BedStatusTest, The7700xReportListsTheConditionsInOrder)
{
    UseScanner(Family::Wicker7700x, "fault GetScannerBedStatus from 1 clear 4.0 set 4.1 set 4.2");
    InitBedStatusMasks();
    robot->Then(OkOwnedByMainWindow());
    EXPECT_EQ(ReportBedConditions(0), 0);
    ASSERT_EQ(robot->Count(), 1u);
    // "Not ready" heads the list, followed by a blank line, then one line per condition.
    ExpectReportBox(robot->Last(), "The scanner is not ready\n\nInput hopper is empty\nThe select stacker is full\n");
    // The listed text stays in g_szBedReport after the box closes.
    EXPECT_EQ(std::string(g_szBedReport), robot->Last().text);

    // Byte 1 bit 4 says byte 4 bit 1 is no empty hopper.
    UseScanner(Family::Wicker7700x, "fault GetScannerBedStatus from 1 clear 4.0 set 4.1 set 4.2 set 1.4");
    InitBedStatusMasks();
    robot->Then(OkOwnedByMainWindow());
    EXPECT_EQ(ReportBedConditions(0), 0);
    // Only the hopper line goes; the rest of the list is unchanged.
    ExpectReportBox(robot->Last(), "The scanner is not ready\n\nThe select stacker is full\n");
}

TEST_F(BedStatusTest, The7700xReportWithEveryCondition)
{
    SetFamily(Family::Wicker7700x);
    std::string faults = "fault GetScannerBedStatus from 1 clear 4.0 set 2.6";
    // With ready cleared, byte 4 becomes 0xFE.
    for (int bit = 1; bit <= 7; ++bit) faults += " set 4." + std::to_string(bit);
    for (const char* bits : {"6.1", "6.2", "6.3", "6.6", "7.1", "7.2", "7.3", "7.5", "7.6", "7.7", "8.1", "8.2", "8.3",
                             "8.5", "8.6", "8.7", "9.1", "9.2", "9.3"})
        faults += std::string(" set ") + bits;
    UseScanner(Family::Wicker7700x, faults);
    InitBedStatusMasks();
    robot->Then(OkOwnedByMainWindow());
    EXPECT_EQ(ReportBedConditions(0), 0);
    // The list has 27 lines after the header: seven from byte 4, the abnormal termination from bit
    // 2.6, and one line per set bit of bytes 6 to 9.
    ExpectReportBox(robot->Last(),
                    "The scanner is not ready\n\n"
                    "Input hopper is empty\n"
                    "The select stacker is full\n"
                    "The output hopper is full\n"
                    "There is a forced jam condition \n"
                    "Thickness error at prehead station\n"
                    "Input hopper drive error\n"
                    "Output hopper drive error\n"
                    "Last read ended in an abnormal termination\n"
                    "Unexpected sheet at the pick sensor\n"
                    "Sheet failed to reach the pick sensor\n"
                    "Sheet failed to leave the pick sensor\n"
                    "Sheet failed to reach the thickness sensor\n"
                    "Unexpected sheet at the prehead sensor\n"
                    "Sheet failed to reach the prehead sensor\n"
                    "Sheet failed to leave the prehead sensor\n"
                    "Unexpected sheet at the posthead sensor\n"
                    "Sheet failed to reach the posthead sensor\n"
                    "Sheet failed to leave the posthead sensor\n"
                    "Unexpected sheet at the preprint sensor\n"
                    "Sheet failed to reach the preprint sensor\n"
                    "Sheet failed to leave the preprint sensor\n"
                    "Unexpected sheet at the select sensor\n"
                    "Sheet failed to reach the select sensor\n"
                    "Sheet failed to leave the select sensor\n"
                    "Unexpected sheet at the output sensor\n"
                    "Sheet failed to reach the output sensor\n"
                    "Sheet failed to leave the output sensor\n");
}

// Each watched bit of the 7700x alone draws the report; the bits next to them do not.
TEST_F(BedStatusTest, The7700xAttentionBitsOneByOne)
{
    struct Case {
        const char* bit;
        bool reported;
    };
    // Neither ready alone nor an empty hopper alone draws the report; 4.2 and 4.7 do, 2.7 does not
    // and 2.6 does.
    const Case cases[] = {
        {"4.0", false}, {"4.1", false}, {"4.2", true}, {"4.7", true},  {"2.7", false}, {"2.6", true},
        {"6.0", false}, {"6.4", false}, {"6.6", true}, {"7.0", false}, {"7.4", false}, {"7.5", true},
        {"8.4", false}, {"8.1", true},  {"9.3", true}, {"9.4", false}, {"5.3", false}, {"3.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        // Ready (4.0) stays set unless the case is about it; every other byte starts clear.
        UseScanner(Family::Wicker7700x, std::string("fault GetScannerBedStatus from 1 set ") + c.bit);
        InitBedStatusMasks();
        // An OK is queued only for cases that expect a box.
        if (c.reported) robot->Then(OkOwnedByMainWindow());
        const size_t before = robot->Count();
        // The answer is 0 exactly when one box was shown.
        EXPECT_EQ(ReportBedConditions(0), c.reported ? 0 : 1);
        EXPECT_EQ(robot->Count(), before + (c.reported ? 1 : 0));
    }
}

// A hopper that runs empty at the end of a pass, after a good read, is no bed condition.
TEST_F(BedStatusTest, AnEmptyHopperAfterAGoodReadIsNothingToReport)
{
    UseScanner(Family::Wicker7700x, "fault GetScannerBedStatus from 1 set 4.1 set 2.7");
    InitBedStatusMasks();
    EXPECT_EQ(ReportBedConditions(0), 1);
    // An empty hopper with ready cleared draws no report either.
    UseScanner(Family::Wicker7700x, "fault GetScannerBedStatus from 1 set 4.1 clear 4.0");
    InitBedStatusMasks();
    EXPECT_EQ(ReportBedConditions(0), 1);
    UseScanner(Family::Orbital, "fault GetScannerBedStatus from 1 set 7.1 set 4.3");
    InitBedStatusMasks();
    // The Orbital bits 7.1 and 4.3 draw nothing even while a check is pending.
    g_bBedCheckPending = 1;
    EXPECT_EQ(ReportBedConditions(0), 1);
    EXPECT_EQ(robot->Count(), 0u);
}

TEST_F(BedStatusTest, TheOrbitalReportListsTheConditionsAndTheClosingLine)
{
    // Five bits give six lines, and no "not ready" header is listed.
    UseScanner(Family::Orbital, "fault GetScannerBedStatus from 1 set 5.3 set 7.1 set 9.3 set 15.1 set 16.0");
    InitBedStatusMasks();
    g_bBedCheckPending = 1;
    robot->Then(OkOwnedByMainWindow());
    EXPECT_EQ(ReportBedConditions(0), 0);
    // The pending flag is cleared once the report has shown.
    EXPECT_EQ(g_bBedCheckPending, 0);
    ExpectReportBox(robot->Last(), std::string("Input hopper is empty\n"
                                               "Last read ended in an abnormal termination\n"
                                               "Jam On Bed\n"
                                               "Sheet too thick\n"
                                               "Light check Top\n"
                                               "Dark check Bottom\n") +
                                       kRemoveSheets);
}

TEST_F(BedStatusTest, TheOrbitalReportWithEveryCondition)
{
    std::string faults = "fault GetScannerBedStatus from 1";
    // The list order below differs from the order in which these sixteen bits are set.
    for (const char* bits : {"7.0", "7.1", "10.1", "10.0", "4.0", "4.1", "5.3", "8.3", "9.3", "9.2", "11.2", "12.3",
                             "15.1", "15.0", "16.1", "16.0"})
        faults += std::string(" set ") + bits;
    UseScanner(Family::Orbital, faults);
    InitBedStatusMasks();
    g_bBedCheckPending = 1;
    robot->Then(OkOwnedByMainWindow());
    EXPECT_EQ(ReportBedConditions(0), 0);
    ExpectReportBox(robot->Last(), std::string("The scanner is not ready\n\n"
                                               "Input hopper is empty\n"
                                               "There is a forced jam condition \n"
                                               "Pre-Read Dark check error \n"
                                               "Thickness error \n"
                                               "Last read ended in an abnormal termination\n"
                                               "Scanner Skew Error\n"
                                               "Jam On Bed\n"
                                               "Clearpass Sensor jam\n"
                                               "Sheet too thick\n"
                                               "Sheet too thin\n"
                                               "Jam at Output\n"
                                               "Jam at Select Stacker\n"
                                               "Light check Top\n"
                                               "Dark check Top\n"
                                               "Light check Bottom\n"
                                               "Dark check Bottom\n") +
                                       kRemoveSheets);
}

// A clear bed (byte 5 bit 2) alone does not draw the Orbital report; a skew error does.
TEST_F(BedStatusTest, TheOrbitalAttentionLeavesTheClearBedOut)
{
    UseScanner(Family::Orbital);  // fresh: the bed is clear
    InitBedStatusMasks();
    g_bBedCheckPending = 1;
    // The bed-clear bit alone answers 1.
    EXPECT_EQ(ReportBedConditions(0), 1);

    UseScanner(Family::Orbital, "fault GetScannerBedStatus from 1 set 4.1");
    InitBedStatusMasks();
    g_bBedCheckPending = 1;
    robot->Then(OkOwnedByMainWindow());
    EXPECT_EQ(ReportBedConditions(0), 0);
    // Bit 4.1 alone gives two lines.
    ExpectReportBox(robot->Last(),
                    std::string("Last read ended in an abnormal termination\nScanner Skew Error\n") + kRemoveSheets);
}

TEST_F(BedStatusTest, TheTwainReportListsTheConditionsInOrder)
{
    std::string faults = "fault GetScannerBedStatus from 1";
    // Eleven bits give eleven lines, each followed by a blank line, with the hopper and not-ready
    // lines last.
    for (const char* bits : {"4.0", "4.1", "4.2", "4.3", "4.4", "4.5", "4.6", "2.0", "2.1", "2.2", "2.3"})
        faults += std::string(" set ") + bits;
    UseScanner(Family::Twain, faults);
    InitBedStatusMasks();
    g_bBedCheckPending = 1;
    robot->Then(OkOwnedByMainWindow());
    EXPECT_EQ(ReportBedConditions(0), 0);
    ExpectReportBox(robot->Last(), std::string("Deskew error\n\n"
                                               "Multiple feed error\n\n"
                                               "Jam on feed bed error\n\n"
                                               "Invalid image received error\n\n"
                                               "Unsupported color failure error\n\n"
                                               "Low memory condition error\n\n"
                                               "Failed to capture image (top) error\n\n"
                                               "Failed to capture image (bottom) error\n\n"
                                               "Insufficient color failure error\n\n"
                                               "The input hopper is empty\n\n"
                                               "The scanner is not ready\n\n") +
                                       kRemoveSheets);

    // Ready and hopper empty alone draw no report.
    UseScanner(Family::Twain, "fault GetScannerBedStatus from 1 set 4.1");
    InitBedStatusMasks();
    g_bBedCheckPending = 1;
    // Bit 4.1 alone answers 1.
    EXPECT_EQ(ReportBedConditions(0), 1);
}

TEST_F(BedStatusTest, EachReportStartsWithAnEmptyText)
{
    // "call 1" changes only the first read.
    UseScanner(Family::Wicker7700x, "fault GetScannerBedStatus call 1 set 4.3");
    InitBedStatusMasks();
    robot->Then(OkOwnedByMainWindow());
    EXPECT_EQ(ReportBedConditions(0), 0);
    EXPECT_EQ(std::string(g_szBedReport), "The output hopper is full\n");
    EXPECT_EQ(ReportBedConditions(0), 1);  // the second read is clean
    // The text is emptied at the start of every report, not only when something is listed.
    EXPECT_EQ(std::string(g_szBedReport), "");
}
