// The after-digitize checks: their order, the reject-then-message rule, the drift test, the page margins; and
// the margin and timing-mark requests that describe their failure in a text.
#include "EngineTestSupport.h"

#include "BedStatus.h"
#include "FeedlinkSim.h"
#include "ScannerState.h"
#include "TrulTestHarness.h"

using namespace trul::testing;

namespace {

const UINT kError = MB_ICONHAND;

// The operations of the checks and of the reject path; CheckCalls keeps log entries of these in
// log order and drops everything else, such as digitizing or bed reads.
const char* const kCheckOps[] = {"CheckDigitization", "PerformLightCheck", "PerformDarkCheck", "TestForLedDrift",
                                 "GetPageMargins",    "Advance",           "StackSheet",       "GetDQMAggregates"};

std::vector<std::string> CheckCalls()
{
    std::vector<std::string> out;
    for (const std::string& entry : CallLog())
        for (const char* op : kCheckOps)
            if (OperationOf(entry) == op) out.push_back(entry);
    return out;
}

// A sheet read into image buffer 1 by the link itself, and a clean log.
void ReadSheetIntoBuffer1()
{
    // Digitizes into link index 0, which the checks address as buffer 1; clearing the log
    // afterwards leaves only what the check itself asks.
    ASSERT_EQ(FlxStatusOf(Digitize(0)), 1);
    ASSERT_EQ(FlxStatusOf(WaitDigitizeEOP(0)), 1);
    FeedlinkSimClearCallLog();
}

}  // namespace

TEST_F(EngineTest, AGoodSheetPassesEveryCheckInOrderAndGetsItsMargins)
{
    Use7700x("");
    g_bDQMEnabled = 1;
    ReadSheetIntoBuffer1();
    SheetEdges edges;
    SheetStats stats{};
    BoxRobot robot;
    // CheckDigitizedSheet gives 1 for a sheet that passed and 0 for one rejected or stopped, as
    // every test in this file asserts.
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 1);
    // Light and dark checks for head 0 then head 1, the drift test only with DQM on, then margins
    // for both heads; no Advance or StackSheet, so a passing sheet is left for the caller to
    // stack.
    EXPECT_EQ(CheckCalls(),
              (std::vector<std::string>{"CheckDigitization(0)", "PerformLightCheck(0, 0)", "PerformLightCheck(0, 1)",
                                        "PerformDarkCheck(0, 0)", "PerformDarkCheck(0, 1)",
                                        "TestForLedDrift(0, *, 200)", "GetPageMargins(0, 0, *, *, *, *)",
                                        "GetPageMargins(0, 1, *, *, *, *)"}));
    // The margins are rows and columns of the sheet's image: the front guide edge low, the back one high.
    EXPECT_GT(edges.fs_trail, edges.fs_lead);
    EXPECT_LT(edges.fs_guide, 100);
    EXPECT_GT(edges.bs_guide, 4000);
    // Neither side's margin-failure counter moves when both margins are acquired.
    EXPECT_EQ(stats.fs_margins_acq + stats.bs_margins_acq, 0);
    ExpectBoxes(robot, {});
}

TEST_F(EngineTest, OneHeadMakesNoBottomHeadCallAndDqmOffNoDriftTest)
{
    Use7700x("");
    // With one head every head-1 call disappears, and with DQM off TestForLedDrift is not called
    // at all.
    g_bSingleHead = 1;
    g_nHeadMode = 2;
    g_bDQMEnabled = 0;
    ReadSheetIntoBuffer1();
    SheetEdges edges;
    SheetStats stats{};
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 1);
    EXPECT_EQ(CheckCalls(), (std::vector<std::string>{"CheckDigitization(0)", "PerformLightCheck(0, 0)",
                                                      "PerformDarkCheck(0, 0)", "GetPageMargins(0, 0, *, *, *, *)"}));
}

TEST_F(EngineTest, Buffer2IsIndex1ForEveryCheck)
{
    Use7700x("");
    ASSERT_EQ(FlxStatusOf(Digitize(1)), 1);
    ASSERT_EQ(FlxStatusOf(WaitDigitizeEOP(1)), 1);
    FeedlinkSimClearCallLog();
    SheetEdges edges;
    SheetStats stats{};
    EXPECT_EQ(view->CheckDigitizedSheet(2, edges, stats), 1);
    // find("(1") equal to the operation name's length means the first argument is 1: buffer 2 maps
    // to link index 1, so "PerformLightCheck(1, 0)" passes and "PerformLightCheck(0, 1)" fails.
    for (const std::string& call : CheckCalls()) EXPECT_EQ(call.find("(1"), OperationOf(call).size()) << call;
}

struct RejectCase {
    const char* fault;
    // Code 14 of CheckDigitization rejects the sheet without any message, hence a null caption.
    const char* caption;  // nullptr: no message of the check
    const char* text;
};

class RejectedSheet : public EngineTest, public ::testing::WithParamInterface<RejectCase> {};

// A failed check first sends the sheet to the select stacker and stacks it to the output stacker, then tells.
TEST_P(RejectedSheet, IsAdvancedAndStackedBeforeTheMessage)
{
    const RejectCase& c = GetParam();
    Use7700x(std::string("fault ") + c.fault);
    ReadSheetIntoBuffer1();
    SheetEdges edges;
    SheetStats stats{};
    BoxRobot robot;
    // An answer is prepared only when a box will come, so the robot's answers match the boxes
    // exactly.
    if (c.caption != nullptr) robot.Press(IDOK);
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 0);
    const auto calls = CheckCalls();
    ASSERT_GE(calls.size(), 2u);
    // The reject is always the last two check calls: Advance(0), then StackSheet(1), leaving one
    // sheet counted in stacker 1.
    EXPECT_EQ(calls[calls.size() - 2], "Advance(0)");
    EXPECT_EQ(calls.back(), "StackSheet(1)");
    EXPECT_EQ(FeedlinkSimSheetsStacked(1), 1);
    if (c.caption != nullptr) ExpectBoxes(robot, {{c.caption, c.text, 0, {IDOK}}});
    else
        ExpectBoxes(robot, {});
}

// Head calls are counted from 1, so "call 2" of a head check is the bottom head and its text names
// that head; dark check status 2 fails even with code 0.
INSTANTIATE_TEST_SUITE_P(
    Checks, RejectedSheet,
    ::testing::Values(
        RejectCase{"CheckDigitization call 1 code 5",
                   "Check Digitization Failure:", "Error: DMA Initialization Failed."},
        RejectCase{"CheckDigitization call 1 code 13",
                   "Check Digitization Failure:", "Error: Prior WaitDigitizeEOP Failed."},
        RejectCase{"CheckDigitization call 1 code 10",
                   "Check Digitization Failure:", "Error: Camera One Not Responding."},
        RejectCase{"CheckDigitization call 1 code 14", nullptr, nullptr},
        RejectCase{"PerformLightCheck call 1 code 1", "Light Check Error:", "Error: Top Head Light Check Failure."},
        RejectCase{"PerformLightCheck call 2 code 1", "Light Check Error:", "Error: Bottom Head Light Check Failure."},
        RejectCase{"PerformDarkCheck call 1 code 1", "Dark Check Error:", "Error: Top Head Dark Check Failure."},
        RejectCase{"PerformDarkCheck call 2 status 2 code 0",
                   "Dark Check Error:", "Error: Bottom Head Dark Check Failure."},
        RejectCase{"GetPageMargins call 1 status 0 code 4",
                   "Get Page Margins Failure:", "Error:  Failed to acquire page margins."},
        RejectCase{"GetPageMargins call 2 status 0 code 4",
                   "Get Page Margins Failure:", "Error:  Failed to acquire page margins."}));

struct OrbitalDigitizationCase {
    const char* fault;
    bool bedReport;         // the bed-condition report finds a condition and tells it
    const char* checkText;  // the check's own message; nullptr: none
};

class OrbitalDigitizationCode : public EngineTest, public ::testing::WithParamInterface<OrbitalDigitizationCase> {};

// Codes 10 and 12 on the serial Orbital: the bed-condition report looks at the bed first; when it has told a
// condition the check adds nothing, otherwise the code's own text follows.
TEST_P(OrbitalDigitizationCode, IsSilentAfterTheBedReportHasSpoken)
{
    const OrbitalDigitizationCase& c = GetParam();
    UseOrbital(c.fault);
    BoxRobot robot;
    // Picks and waits through the view itself, so the Orbital's sheet sits in buffer 1 the way the
    // loop leaves it before the check.
    ASSERT_EQ(view->PickAndDigitize(1), 3);
    ASSERT_EQ(view->WaitEndOfPage(1), 1);
    FeedlinkSimClearCallLog();
    robot.Press(IDOK);
    SheetEdges edges;
    SheetStats stats{};
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 0);
    // The sheet is rejected first, then the bed is read.
    EXPECT_EQ(Only(CallLog(), {"CheckDigitization", "StackSheet", "GetScannerBedStatus"}),
              (std::vector<std::string>{"CheckDigitization(0)", "StackSheet(1)", "GetScannerBedStatus(*)"}));
    if (c.bedReport) {
        // The expected box text is the global report itself, so the box must show exactly what the
        // bed-condition report wrote.
        EXPECT_NE(std::string(g_szBedReport).find("Thickness error"), std::string::npos) << g_szBedReport;
        ExpectBoxes(robot, {{"Scanner Bed Controller Error:", g_szBedReport, kError, {IDOK}}});
    } else {
        ExpectBoxes(robot, {{"Check Digitization Failure:", c.checkText, 0, {IDOK}}});
    }
}

// The thickness-error bit (byte 4 bit 0) is latched from the failing CheckDigitization on.
INSTANTIATE_TEST_SUITE_P(
    Codes, OrbitalDigitizationCode,
    ::testing::Values(OrbitalDigitizationCase{"fault CheckDigitization call 1 code 10 set 4.0", true, nullptr},
                      OrbitalDigitizationCase{"fault CheckDigitization call 1 code 12 set 4.0", true, nullptr},
                      OrbitalDigitizationCase{"fault CheckDigitization call 1 code 12", false,
                                              "Error: Neither Camera Responding."}));

TEST_F(EngineTest, OnlyHighWord2FailsAHeadCheck)
{
    // Light status 3 with code 1 and dark status 0 with code 5 both pass: only a status of 2 fails
    // a head check, whatever the code.
    Use7700x("fault PerformLightCheck call 1 status 3 code 1\nfault PerformDarkCheck call 2 status 0 code 5");
    ReadSheetIntoBuffer1();
    SheetEdges edges;
    SheetStats stats{};
    BoxRobot robot;
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 1);
    ExpectBoxes(robot, {});
}

TEST_F(EngineTest, AFailedPageMarginCountsOnItsSide)
{
    // Call 2 is the bottom head, so the back-side counter becomes 1 while the front-side one stays
    // 0.
    Use7700x("fault GetPageMargins call 2 status 0 code 4");
    ReadSheetIntoBuffer1();
    SheetEdges edges;
    SheetStats stats{};
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 0);
    EXPECT_EQ(stats.fs_margins_acq, 0);
    EXPECT_EQ(stats.bs_margins_acq, 1);
}

TEST_F(EngineTest, AFailingAdvanceOfARejectedSheetIsTheOnlyMessage)
{
    // The failing Advance, result 3, stops the reject before StackSheet, and its "Scanner Not
    // Ready" box replaces the dark check's own message.
    Use7700x("fault PerformDarkCheck call 1 code 1\nfault Advance call 1 result 3");
    ReadSheetIntoBuffer1();
    SheetEdges edges;
    SheetStats stats{};
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 0);
    EXPECT_EQ(CountOp(CallLog(), "StackSheet"), 0u);
    ExpectBoxes(robot,
                {{"Scanner Error:", "Advance Command to Select Stacker Failed: Scanner Not Ready.", kError, {IDOK}}});
}

TEST_F(EngineTest, AFailingStackOfARejectedSheetIsTheOnlyMessage)
{
    // Here the Advance succeeds but StackSheet returns 2, and "Stacker Not Defined" is shown
    // instead of the light check's message.
    Use7700x("fault PerformLightCheck call 1 code 1\nfault StackSheet call 1 result 2");
    ReadSheetIntoBuffer1();
    SheetEdges edges;
    SheetStats stats{};
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 0);
    ExpectBoxes(robot,
                {{"Scanner Error:", "Stack Command to Output Stacker Failed: Stacker Not Defined.", kError, {IDOK}}});
}

TEST_F(EngineTest, AMissingDriftReferenceStopsTheChecksAndLeavesTheSheet)
{
    // Without a drift reference the checks stop at TestForLedDrift: no Advance or StackSheet
    // follows, the sheet stays in the bed, and the file box is the only message.
    Use7700x("drift-reference missing");
    g_bDQMEnabled = 1;
    ReadSheetIntoBuffer1();
    SheetEdges edges;
    SheetStats stats{};
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 0);
    const auto calls = CheckCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "TestForLedDrift(0, *, 200)");
    EXPECT_EQ(FeedlinkSimSheetsInBed(), 1);
    ExpectBoxes(robot, {{"DQM File Not Found Error",
                         "Drift reference file not found or invalid.\n"
                         "Normalize and calibrate to create a valid drift reference file.\n"
                         "Check the path for a SoakRef0010.Dat file.\n"
                         "The file must be on the same drive as ROVEX.",
                         kError,
                         {IDOK}}});
}

TEST_F(EngineTest, DriftAboveTheLimitRejectsTheSheetAndShowsTheDriftDetails)
{
    Use7700x("sheet golden drift=20");
    g_bDQMEnabled = 1;
    GetDriftLimits();
    ReadSheetIntoBuffer1();
    SheetEdges edges;
    SheetStats stats{};
    BoxRobot robot;
    std::vector<std::string> lines;
    // Runs while the drift box is still open, reading every line of its ListBox with LB_GETCOUNT
    // and LB_GETTEXT into a 256-byte buffer before answering IDOK.
    robot.Then([&](HWND box, const SeenBox&) {
        HWND list = ::FindWindowExA(box, nullptr, "ListBox", nullptr);
        const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char line[256] = {};
            ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
            lines.push_back(line);
        }
        return IDOK;
    });
    EXPECT_EQ(view->CheckDigitizedSheet(1, edges, stats), 0);
    // Unlike the other rejects, GetDQMAggregates follows the stack, so the aggregates for the
    // details box are fetched once the sheet is already out.
    EXPECT_EQ(CheckCalls(), (std::vector<std::string>{"CheckDigitization(0)", "PerformLightCheck(0, 0)",
                                                      "PerformLightCheck(0, 1)", "PerformDarkCheck(0, 0)",
                                                      "PerformDarkCheck(0, 1)", "TestForLedDrift(0, *, 200)",
                                                      "Advance(0)", "StackSheet(1)", "GetDQMAggregates(*, *, *, *)"}));
    // Eight LEDs drifted by 20 against a limit of 10: the four aggregates go to the window unchanged.
    ExpectBoxes(robot, {{"DQM Drift Details", "Aggregates: 8   8   20   10", 0, {IDOK}}});
    // 200 lines, the same count TestForLedDrift is called with.
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[0], "  1   sample 0   front 200   back 180");
}

// The margin request with its text.
struct MarginTextCase {
    const char* scenario;
    // The value GetPageMarginsText must return: 1 when acquired, 0 when failed.
    int result;
    const char* text;
    // How many times head 1, the bottom head, was asked; 0 means the request stopped at the top
    // head.
    int bottomCalls;
};

class PageMarginsText : public EngineTest, public ::testing::WithParamInterface<MarginTextCase> {};

TEST_P(PageMarginsText, ReadsTheStatusWordOfTheLastHeadAsked)
{
    const MarginTextCase& c = GetParam();
    Use7700x(c.scenario);
    ReadSheetIntoBuffer1();
    SheetEdges margins;
    // Starting from "old" shows the text is replaced, not appended to.
    CString text = "old";
    EXPECT_EQ(view->GetPageMarginsText(1, margins, text, 0), c.result);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(CountOf(CallLog(), "GetPageMargins(0, 1, *, *, *, *)"), static_cast<size_t>(c.bottomCalls));
}

// High half 0: the low code fails with its own text, and unlisted codes such as 8 and 32 give
// "Default Condition Reached (code N)". High half 1: success, the bottom head is asked. Any other
// non-zero high half, as 0x00020005 or -5 (0xFFFFFFFB), counts as acquired and ends at the top
// head.
INSTANTIATE_TEST_SUITE_P(
    Codes, PageMarginsText,
    ::testing::Values(
        MarginTextCase{"", 1, "Bottom Head  =  ", 1},
        // A status other than 1 with a non-zero high half: acquired, without asking the bottom head.
        MarginTextCase{"fault GetPageMargins call 1 result 0x00020005", 1, "Top Head  =  ", 0},
        MarginTextCase{"fault GetPageMargins call 1 result -5", 1, "Top Head  =  ", 0},
        MarginTextCase{"fault GetPageMargins call 1 result 0x00010000", 1, "Bottom Head  =  ", 1},
        MarginTextCase{"fault GetPageMargins call 1 result 32", 0, "Top Head  =  Default Condition Reached (code 32)",
                       0},
        MarginTextCase{"fault GetPageMargins call 1 result 8", 0, "Top Head  =  Default Condition Reached (code 8)", 0},
        MarginTextCase{"fault GetPageMargins call 1 result 5", 0, "Top Head  =  Leading Edge Skewed", 0},
        MarginTextCase{"fault GetPageMargins call 1 result 9", 0, "Top Head  =  Vertical Symetry Error", 0},
        MarginTextCase{"fault GetPageMargins call 1 result 13", 0, "Top Head  =  Prior CheckDigitization Failed", 0},
        MarginTextCase{"fault GetPageMargins call 2 result 3", 0, "Bottom Head  =  Camera Not Responding", 1},
        MarginTextCase{"fault GetPageMargins call 2 result 12", 0, "Bottom Head  =  Horizontal Distance Error", 1}));

TEST_F(EngineTest, PageMarginsTextFillsTheRecordAndStopsTimer2OnlyWhenAsked)
{
    // Calls 1 and 2 (top and bottom) succeed and fill the record; from call 3 on every
    // GetPageMargins returns 4, "Initialization Failed".
    Use7700x("fault GetPageMargins from 3 result 4");
    ReadSheetIntoBuffer1();
    SheetEdges margins;
    CString text;
    ASSERT_EQ(view->GetPageMarginsText(1, margins, text, 1), 1);
    EXPECT_GT(margins.fs_trail, margins.fs_lead);
    EXPECT_GT(margins.bs_outboard, 2048);

    // Timer 2 is armed on the main window before each failing call; KillTimer still finds it after
    // the call with 0 but not after the call with 1, so only a last argument of 1 stops it on
    // failure.
    const HWND main = AfxGetMainWnd()->GetSafeHwnd();
    ::SetTimer(main, 2, 60000, nullptr);
    EXPECT_EQ(view->GetPageMarginsText(1, margins, text, 0), 0);
    EXPECT_TRUE(::KillTimer(main, 2));
    ::SetTimer(main, 2, 60000, nullptr);
    EXPECT_EQ(view->GetPageMarginsText(1, margins, text, 1), 0);
    EXPECT_FALSE(::KillTimer(main, 2));
    EXPECT_STREQ(text, "Top Head  =  Initialization Failed");
}

TEST_F(EngineTest, PageMarginsTextAsksOnlyTheTopHeadWithOneHead)
{
    Use7700x("");
    g_bSingleHead = 1;
    ASSERT_EQ(FlxStatusOf(Digitize(1)), 1);
    ASSERT_EQ(FlxStatusOf(WaitDigitizeEOP(1)), 1);
    FeedlinkSimClearCallLog();
    SheetEdges margins;
    CString text;
    EXPECT_EQ(view->GetPageMarginsText(2, margins, text, 0), 1);
    // One head on buffer 2 makes exactly one request: link index 1, head 0.
    EXPECT_EQ(Only(CallLog(), {"GetPageMargins"}), std::vector<std::string>{"GetPageMargins(1, 0, *, *, *, *)"});
    EXPECT_STREQ(text, "Top Head  =  ");
}

struct MarksCase {
    const char* fault;
    int singleHead;
    int result;
    // Expected out values of the heads; -1 means the head was never asked and the starting value
    // was kept.
    int top;
    int bottom;
    const char* text;
};

class TimingMarksText : public EngineTest, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(TimingMarksText, MarksTheFailedHeadWith0x800)
{
    const MarksCase& c = GetParam();
    // A calibration sheet with 11 marks, so a head that acquires reports 11.
    Use7700x(std::string("sheet calibration marks=11\n") + c.fault);
    g_bSingleHead = c.singleHead;
    ReadSheetIntoBuffer1();
    CString text;
    int top = -1, bottom = -1;
    EXPECT_EQ(view->AcquireTimingMarksText(1, text, top, bottom, 0), c.result);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(bottom, c.bottom);
    EXPECT_STREQ(text, c.text);
}

// A failed head's value is its low code with 0x800 added, e.g. 5 becomes 0x805; after a top
// failure the bottom head stays -1, and with one head the bottom is set to 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, TimingMarksText,
    ::testing::Values(
        MarksCase{"", 0, 1, 11, 11, "Bottom Head  =  "}, MarksCase{"", 1, 1, 11, 0, "Top Head  =  "},
        MarksCase{"fault AcquireTM call 1 result 5", 0, 0, 5 | 0x800, -1, "Top Head  =  Timing Track Skewed"},
        MarksCase{"fault AcquireTM call 2 result 6", 0, 0, 11, 6 | 0x800,
                  "Bottom Head  =  Prior GetPageMargins Failed"},
        MarksCase{"fault AcquireTM call 1 result 4", 1, 0, 4 | 0x800, 0, "Top Head  =  No TM Method Specified"},
        MarksCase{"fault AcquireTM call 2 result 7", 0, 0, 11, 7 | 0x800,
                  "Bottom Head  =  Default Condition Reached (code 7)"},
        // Status 2 on the top head: marked failed, yet a non-zero high half counts as acquired.
        MarksCase{"fault AcquireTM call 1 result 0x00020003", 0, 1, 3 | 0x800, -1, "Top Head  =  "}));
