// The confidence test commands end to end against the simulated scanner: what the user sees, in order, and what
// the scanner was asked.
#include "EngineTestSupport.h"

#include "FeedlinkSim.h"
#include "SheetStatsReport.h"
#include "MainFrame.h"
#include "ScannerState.h"
#include "SleepRecorder.h"
#include "TrulResource.h"
#include "TrulTestHarness.h"
#include "afxext.h"

using namespace trul::testing;

namespace {

const UINT kError = MB_ICONHAND;
const ExpectedBox kCombinedPassed{"Trueline Test Results:", "The Combined OMR/Image Confidence Test Passed", 0, {IDOK}};
const ExpectedBox kMalfunction{"Validation Test Failure:", "The Scanner Hardware Malfunctioned", kError, {IDOK}};
const ExpectedBox kAskToContinue{"Scanner Error:", "Do you want to continue the test?", MB_ICONQUESTION, {IDYES, IDNO}};

// SelectSpectra and the picks, as one expects them for passes of eight sheets.
std::vector<std::string> PassPattern(std::initializer_list<int> spectra, const char* pick)
{
    std::vector<std::string> out;
    for (int spectrum : spectra) {
        out.push_back("SelectSpectra(" + std::to_string(spectrum) + ")");
        for (int sheet = 0; sheet < 8; ++sheet)
            out.push_back(std::string(pick) +
                          (std::string(pick) == "Digitize" ? (sheet % 2 ? "(1)" : "(0)") : "(0, 1)"));
    }
    return out;
}

// Index of the log entry at which the log had the given length.
size_t EntryAt(const std::vector<std::string>& log, size_t length)
{
    size_t at = 0, i = 0;
    while (i < log.size() && at < length) at += log[i++].size() + 1;
    return i;
}

size_t LastIndexOf(const std::vector<std::string>& log, const std::string& entry)
{
    for (size_t i = log.size(); i-- > 0;)
        if (log[i] == entry) return i;
    return log.size();
}

bool MenuChecked(UINT id)
{
    HMENU menu = ::GetMenu(AfxGetMainWnd()->GetSafeHwnd());
    return (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

CStatusBar* StatusBar()
{
    return DYNAMIC_DOWNCAST(CStatusBar, AfxGetMainWnd()->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE));
}

// The status bar's thickness pane.
std::string ThicknessPane()
{
    CStatusBar* bar = StatusBar();
    return bar != nullptr ? std::string(bar->GetPaneText(1).GetString()) : std::string("<no status bar>");
}

}  // namespace

TEST_F(EngineTest, CompleteTestOn7700xFeeds32GoodSheetsInFourPassesAndFlushes)
{
    Use7700x("");
    SleepRecorder sleeps;
    ASSERT_TRUE(sleeps.Installed());
    BoxRobot robot;
    robot.Press(IDOK);
    view->OnRunCompleteTest();
    ExpectBoxes(robot, {kCombinedPassed});

    const auto log = CallLog();
    EXPECT_EQ(Only(log, {"SelectSpectra", "Digitize"}), PassPattern({32, 16, 32, 16}, "Digitize"));
    EXPECT_EQ(Only(log, {"FlxModeSet", "t1_set_thickness_range", "SelectSpectra"}),
              (std::vector<std::string>{"FlxModeSet(0, 19, 28, 0, 0)", "t1_set_thickness_range(20, 52)",
                                        "SelectSpectra(32)", "SelectSpectra(16)", "FlxModeSet(0, 13, 28, 0, 0)",
                                        "t1_set_thickness_range(20, 52)", "SelectSpectra(32)", "SelectSpectra(16)"}));
    EXPECT_EQ(CountOf(log, "StackSheet(0)"), 32u);
    EXPECT_EQ(FeedlinkSimSheetsStacked(0), 32);
    // The flush comes after the last sheet was stacked.
    const size_t flush = LastIndexOf(log, "Flush(0)");
    ASSERT_LT(flush, log.size());
    EXPECT_GT(flush, LastIndexOf(log, "StackSheet(0)"));

    // One pause of a second, between the OMR run's last sheet and the Image mode selection.
    ASSERT_EQ(sleeps.Count(1000), 1u);
    size_t pause = 0;
    for (const RecordedSleep& s : sleeps.Calls())
        if (s.milliseconds == 1000) pause = EntryAt(log, s.callLogLength);
    size_t imageMode = 0;
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i] == "FlxModeSet(0, 13, 28, 0, 0)") imageMode = i;
    size_t sixteenthStack = 0, stacks = 0;
    for (size_t i = 0; i < log.size() && stacks < 16; ++i)
        if (log[i] == "StackSheet(0)" && ++stacks == 16) sixteenthStack = i;
    EXPECT_GT(pause, sixteenthStack);
    EXPECT_LE(pause, imageMode);

    EXPECT_EQ(g_bRedPassEnabled, 1);
    EXPECT_EQ(g_bIRPassEnabled, 1);
    EXPECT_EQ(g_nSpectrum, 16);
    EXPECT_TRUE(MenuChecked(ID_COLOUR_IR));
    EXPECT_FALSE(MenuChecked(ID_COLOUR_RED));
}

TEST_F(EngineTest, CompleteTestOnTheSerialOrbitalRunsOnlyTheImagePassesWithoutPause)
{
    UseOrbital("");
    SleepRecorder sleeps;
    BoxRobot robot;
    robot.Press(IDOK);
    view->OnRunCompleteTest();
    ExpectBoxes(robot, {{"Trueline Test Results:", "The Complete Confidence Test Passed", 0, {IDOK}}});
    const auto log = CallLog();
    EXPECT_EQ(Only(log, {"SelectSpectra", "FlxPick", "Digitize"}), PassPattern({32, 16}, "FlxPick"));
    EXPECT_EQ(Only(log, {"FlxModeSet", "t1_set_thickness_range"}),
              std::vector<std::string>{"FlxModeSet(0, -1, -1, -1, 21)"});
    EXPECT_EQ(sleeps.Count(1000), 0u);
    EXPECT_EQ(g_nScannerMode, SCANNER_MODE_ORBITAL);
}

struct SpreadCase {
    int shorter;  // trailing-line move of the first sheet
    int longer;   // of the second
    int hiLo;     // Hi/Lo errors of the test
};

class OrbitalSpread : public EngineTest, public ::testing::WithParamInterface<SpreadCase> {};

// Accepted front line distances of 2025 - shorter ... 2025 + longer in the first Image pass.
TEST_P(OrbitalSpread, ASpreadAbove40AddsOneErrorWithoutASheetNumber)
{
    const SpreadCase& c = GetParam();
    UseOrbital("sheet golden front.trailing-hline.move=" + std::to_string(-c.shorter) +
               "\nsheet golden front.trailing-hline.move=" + std::to_string(c.longer) + "\nsheet golden repeat=14");
    BoxRobot robot;
    robot.Press(IDOK);
    if (c.hiLo != 0) robot.Press(IDNO);
    view->OnRunCompleteTest();
    if (c.hiLo == 0) {
        ExpectBoxes(robot, {{"Trueline Test Results:", "The Complete Confidence Test Passed", 0, {IDOK}}});
        return;
    }
    ASSERT_EQ(robot.Count(), 2u);
    EXPECT_EQ(robot.Seen()[0].text, "The Complete Confidence Test Failed");
    EXPECT_EQ(robot.Seen()[0].icon, kError);
    const std::string front = robot.Seen()[1].text;
    EXPECT_EQ(robot.Seen()[1].caption, "Trueline Sheet Statistics:");
    EXPECT_TRUE(Contains(front, "Total Sheets Scanned:  16\nTotal Sheets in Error:  1\nSheet Numbers in Error:  \n"))
        << front;
    EXPECT_TRUE(Contains(front,
                         "Image Mode - Red Spectrum Sheets in Error:  1\n"
                         "Image Mode - IR Spectrum Sheets in Error:  0\n"))
        << front;
    EXPECT_TRUE(Contains(front, "Horizontal Line Hi/Lo Errors:  1\n")) << front;
}

INSTANTIATE_TEST_SUITE_P(Spreads, OrbitalSpread, ::testing::Values(SpreadCase{20, 21, 1}, SpreadCase{20, 20, 0}));

TEST_F(EngineTest, RedOnlyRunsTheTwoRedPassesAndSwitchesBothColoursOnAgain)
{
    Use7700x("");
    BoxRobot robot;
    robot.Press(IDOK);
    view->OnRunRedOnlyTest();
    ExpectBoxes(robot, {kCombinedPassed});
    EXPECT_EQ(Only(CallLog(), {"SelectSpectra", "Digitize"}), PassPattern({32, 32}, "Digitize"));
    EXPECT_EQ(g_bRedPassEnabled, 1);
    EXPECT_EQ(g_bIRPassEnabled, 1);
    EXPECT_TRUE(MenuChecked(ID_COLOUR_RED));
    EXPECT_FALSE(MenuChecked(ID_COLOUR_IR));
}

TEST_F(EngineTest, IrOnlyRunsTheTwoInfraredPasses)
{
    Use7700x("");
    BoxRobot robot;
    robot.Press(IDOK);
    view->OnRunIrOnlyTest();
    ExpectBoxes(robot, {kCombinedPassed});
    EXPECT_EQ(Only(CallLog(), {"SelectSpectra", "Digitize"}), PassPattern({16, 16}, "Digitize"));
    EXPECT_EQ(g_bRedPassEnabled, 1);
    EXPECT_EQ(g_bIRPassEnabled, 1);
}

TEST_F(EngineTest, BothColoursAreOnAgainAfterATestThatQuitEarly)
{
    for (bool redOnly : {true, false}) {
        Use7700x("hopper 3");
        BoxRobot robot;
        robot.Press(IDOK).Press(IDOK);
        if (redOnly) view->OnRunRedOnlyTest();
        else
            view->OnRunIrOnlyTest();
        ExpectBoxes(robot,
                    {kMalfunction,
                     {"Trueline Test Failure:", "The Combined OMR/Image Confidence Test Quit Early", kError, {IDOK}}});
        EXPECT_EQ(g_bRedPassEnabled, 1);
        EXPECT_EQ(g_bIRPassEnabled, 1);
    }
}

TEST_F(EngineTest, AFrontAndALaterBackFailureAreListedByTheirTestWideNumbers)
{
    Use7700x(
        "sheet golden repeat=2\n"
        "sheet golden front.black-rects.grey=200\n"
        "sheet golden repeat=8\n"
        "sheet golden back.black-rects.grey=200\n"
        "sheet golden repeat=20");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDYES).Press(IDNO);
    view->OnRunCompleteTest();
    ASSERT_EQ(robot.Count(), 3u);
    EXPECT_EQ(robot.Seen()[0].caption, "Trueline Test Results:");
    EXPECT_EQ(robot.Seen()[0].text, "The Combined OMR/Image Confidence Test Failed");
    EXPECT_EQ(robot.Seen()[0].icon, kError);
    const std::string header =
        "Grand Total Sheet Statistics\n"
        "--------------------------------------------\n"
        "Total Sheets Scanned:  32\n"
        "Total Sheets in Error:  2\n"
        "Sheet Numbers in Error:  3, 12  \n"
        "OMR Mode - Red Spectrum Sheets in Error:  1\n"
        "OMR Mode - IR Spectrum Sheets in Error:  1\n"
        "Image Mode - Red Spectrum Sheets in Error:  0\n"
        "Image Mode - IR Spectrum Sheets in Error:  0\n";
    for (size_t page = 1; page <= 2; ++page) {
        const SeenBox& box = robot.Seen()[page];
        EXPECT_EQ(box.caption, "Trueline Sheet Statistics:");
        EXPECT_EQ(box.icon, 0u);
        EXPECT_EQ(box.buttons.size(), 2u);
        EXPECT_EQ(box.text.substr(0, header.size()), header);
        EXPECT_TRUE(Contains(box.text, "Black Vertical Rectangle Errors:  1\n")) << box.text;
    }
    EXPECT_TRUE(Contains(robot.Seen()[1].text, "\nFront Side Sheet Error Statistics\n"));
    EXPECT_TRUE(Contains(robot.Seen()[2].text, "\nBack Side Sheet Error Statistics\n"));
    EXPECT_EQ(CountOf(CallLog(), "Flush(0)"), 1u);
}

TEST_F(EngineTest, AnEmptyHopperAfterTheSixthSheetIsRetriedFiveTimesSilentlyThenTheTestQuits)
{
    Use7700x("hopper 6");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK);
    view->OnRunCompleteTest();
    ExpectBoxes(robot,
                {kMalfunction,
                 {"Trueline Test Failure:", "The Combined OMR/Image Confidence Test Quit Early", kError, {IDOK}}});
    const auto log = CallLog();
    EXPECT_EQ(CountOp(log, "Digitize"), 6u);
    EXPECT_EQ(CountOf(log, "StackSheet(0)"), 6u);
    EXPECT_EQ(CountOp(log, "Flush"), 0u);
    // After the sixth sheet: six picks that find the hopper empty (the bed report's read and the pick's own), with
    // a make-ready of four reads between two of them; the scanner stays ready, so nothing else is asked.
    const size_t last = LastIndexOf(log, "StackSheet(0)");
    std::vector<std::string> after(log.begin() + static_cast<long>(last) + 1, log.end());
    EXPECT_EQ(after, std::vector<std::string>(6 * 2 + 5 * 4, "GetScannerBedStatus(*)"));
}

TEST_F(EngineTest, TheSerialOrbitalAsksAfterEveryEmptyHopperAndNoEndsTheTest)
{
    UseOrbital("hopper 3");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDYES).Press(IDOK).Press(IDNO).Press(IDOK).Press(IDOK);
    view->OnRunCompleteTest();
    const ExpectedBox empty{"Scanner Error:", "Input Hopper Empty", MB_ICONEXCLAMATION, {IDOK}};
    const ExpectedBox ask{"Scanner Error:", "Do you want to continue the test?", MB_ICONQUESTION, {IDYES, IDNO}};
    ExpectBoxes(robot, {empty,
                        ask,
                        empty,
                        ask,
                        kMalfunction,
                        {"Trueline Test Failure:", "The Complete Confidence Test Quit Early", kError, {IDOK}}});
    EXPECT_EQ(CountOp(CallLog(), "FlxPick"), 3u);
    EXPECT_EQ(CountOf(CallLog(), "StackSheet(0)"), 3u);
}

TEST_F(EngineTest, AFailedPickIsGivenUpAndTheSameSheetIndexRetried)
{
    // The third Digitize, the pick ahead of the third sheet, fails: the second sheet, processed but not yet
    // analysed, is given up with it, and the loop retries its index with a fresh sheet. 32 sheets are analysed
    // and stacked, from 33 picked and one failed pick.
    Use7700x("fault Digitize call 3 code 9");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK);
    view->OnRunCompleteTest();
    ExpectBoxes(robot, {{"Digitization Failure:", "Error: DMA Timed Out.", kError, {IDOK}}, kCombinedPassed});
    const auto log = CallLog();
    EXPECT_EQ(CountOp(log, "Digitize"), 34u);
    EXPECT_EQ(CountOf(log, "StackSheet(0)"), 32u);
    EXPECT_EQ(FeedlinkSimSheetsStacked(0), 32);
    EXPECT_EQ(CountOf(log, "Clear(0)"), 1u);
}

struct FirstPickCase {
    bool orbital;
    const char* fault;               // makes the very first pick of the loop fail
    std::vector<ExpectedBox> boxes;  // what the user sees, first pick to the end of the loop
    std::vector<int> answers;        // to those boxes, in order
};

class FirstPickFailure : public EngineTest, public ::testing::WithParamInterface<FirstPickCase> {};

// A failed first pick was never counted as fed. Three sheets follow it; the hopper runs empty on the pick ahead
// of the fourth, and the third sheet, already digitized, checked and advanced, is still analysed, numbered and
// stacked before the loop gives up on the empty hopper.
TEST_P(FirstPickFailure, CountsNoSheetSoTheLastSheetBeforeAnEmptyHopperIsStillAnalysed)
{
    const FirstPickCase& c = GetParam();
    const std::string sheets =
        std::string("hopper 3\nsheet golden repeat=2\nsheet golden front.black-rects.grey=200\n") + c.fault;
    if (c.orbital) UseOrbital(sheets);
    else
        Use7700x(sheets);
    BoxRobot robot;
    for (int answer : c.answers) robot.Press(answer);
    SheetStats pass{}, total{};
    LineDistRange range{};
    EXPECT_EQ(view->RunSheetLoop(8, pass, total, range), 0);
    ExpectBoxes(robot, c.boxes);
    EXPECT_EQ(pass.sheets_scanned, 3);
    EXPECT_EQ(pass.sheets_in_error, 1);
    EXPECT_STREQ(pass.error_sheets, "3, ");
    EXPECT_EQ(CountOf(CallLog(), "StackSheet(0)"), 3u);
    EXPECT_EQ(FeedlinkSimSheetsStacked(0), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FirstPickFailure,
    ::testing::Values(
        // The 7700x retries the empty hopper silently.
        FirstPickCase{false,
                      "fault Digitize call 1 code 9",
                      {{"Digitization Failure:", "Error: DMA Timed Out.", kError, {IDOK}}},
                      {IDOK}},
        // The serial Orbital's first pick cannot read the bed; the user goes on, and stops at the empty hopper.
        FirstPickCase{true,
                      "fault GetScannerBedStatus call 1 result 0",
                      {{"Scanner Error:", "Scanner Status Failure", kError, {IDOK}},
                       kAskToContinue,
                       {"Scanner Error:", "Input Hopper Empty", MB_ICONEXCLAMATION, {IDOK}},
                       kAskToContinue},
                      {IDOK, IDYES, IDOK, IDNO}}));

// Every bed status read carries high-nibble bits in bytes 13 and 14 besides the low nibbles 1 and 10, so a sheet
// thickness read from them is 26 mils once the bed has no sheet of its own to report.
const char kThicknessBits[] = "fault GetScannerBedStatus from 1 set 13.0 set 13.6 set 14.1 set 14.3 set 14.7\n";

struct OrbitalLoopErrorCase {
    const char* fault;
    ExpectedBox error;  // the failing step's own message
    int answer;         // to "Do you want to continue the test?"
    size_t picks;       // FlxPick calls of the loop
};

class OrbitalLoopError : public EngineTest, public ::testing::WithParamInterface<OrbitalLoopErrorCase> {};

// After a pick or check error the serial Orbital's loop reads the bed, takes the sheet thickness from the low
// nibbles of bytes 13 and 14, shows the bed status with it and asks whether to go on.
TEST_P(OrbitalLoopError, ShowsTheThicknessOfTheBedAndAsksWhetherToGoOn)
{
    const OrbitalLoopErrorCase& c = GetParam();
    UseOrbital(std::string(kThicknessBits) + c.fault);
    StatusBar()->SetPaneText(1, "");
    int thicknessAsked = -1;
    std::string paneAsked;
    BoxRobot robot;
    robot.Press(IDOK).Then([&](HWND, const SeenBox&) {
        thicknessAsked = g_nSheetThickness;
        paneAsked = ThicknessPane();
        return c.answer;
    });
    SheetStats pass{}, total{};
    LineDistRange range{};
    const int finished = view->RunSheetLoop(8, pass, total, range);
    ExpectBoxes(robot, {c.error, kAskToContinue});
    EXPECT_EQ(thicknessAsked, 26);
    EXPECT_EQ(paneAsked, "Thickness =  26");
    if (c.answer == IDNO) {
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(pass.sheets_scanned, 0);
    } else {
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(pass.sheets_scanned, 8);
        EXPECT_EQ(FeedlinkSimSheetsStacked(0), 8);
    }
    EXPECT_EQ(CountOp(CallLog(), "FlxPick"), c.picks);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, OrbitalLoopError,
    ::testing::Values(
        // The pick cannot read the bed.
        OrbitalLoopErrorCase{"fault GetScannerBedStatus call 1 result 0",
                             {"Scanner Error:", "Scanner Status Failure", kError, {IDOK}},
                             IDNO,
                             0},
        // The digitization check fails; the rejected sheet has left the bed and the run was ended with Clear.
        OrbitalLoopErrorCase{"fault CheckDigitization call 1 code 5",
                             {"Check Digitization Failure:", "Error: DMA Initialization Failed.", 0, {IDOK}},
                             IDNO,
                             1},
        OrbitalLoopErrorCase{"fault CheckDigitization call 1 code 5",
                             {"Check Digitization Failure:", "Error: DMA Initialization Failed.", 0, {IDOK}},
                             IDYES,
                             9}));

TEST_F(EngineTest, TheSerialOrbitalTakesEachSheetsThicknessFromTheLowNibblesOfBytes13And14)
{
    // Sheets of 27 and 35 mils, under high-nibble bits in both bytes.
    UseOrbital(
        "sheet golden thickness=27\nsheet golden thickness=35\n"
        "fault GetScannerBedStatus from 1 set 13.6 set 14.7");
    StatusBar()->SetPaneText(1, "");
    BoxRobot robot;
    SheetEdges edges;
    SheetStats pass{};
    g_nCurrentBuffer = 1;
    g_nPendingBuffer = 0;
    const int thickness[] = {27, 35};
    for (int sheet = 1; sheet <= 2; ++sheet) {
        // Without a pick ahead the sheet's own buffer comes back: 1, then 2.
        ASSERT_EQ(view->ProcessSheet(0, edges, pass), sheet);
        EXPECT_EQ(g_nSheetThickness, thickness[sheet - 1]);
        EXPECT_EQ(ThicknessPane(), "Thickness =  " + std::to_string(thickness[sheet - 1]));
        ASSERT_EQ(view->StackSheetTo(1), 1);
        g_nPendingBuffer = 0;
    }
    ExpectBoxes(robot, {});
}

TEST_F(EngineTest, ABackSideSpreadAbove40AddsOneErrorOnTheBackPage)
{
    // Accepted back line distances of 2005 and 2046 in the first Image pass: spread 41.
    UseOrbital(
        "sheet golden back.trailing-hline.move=-20\nsheet golden back.trailing-hline.move=21\n"
        "sheet golden repeat=14");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDYES).Press(IDNO);
    view->OnRunCompleteTest();
    ASSERT_EQ(robot.Count(), 3u);
    EXPECT_EQ(robot.Seen()[0].text, "The Complete Confidence Test Failed");
    const std::string front = robot.Seen()[1].text, back = robot.Seen()[2].text;
    for (const std::string& page : {front, back}) {
        EXPECT_TRUE(Contains(page, "Total Sheets Scanned:  16\nTotal Sheets in Error:  1\nSheet Numbers in Error:  \n"))
            << page;
        EXPECT_TRUE(Contains(page, "Image Mode - Red Spectrum Sheets in Error:  1\n")) << page;
    }
    EXPECT_TRUE(Contains(front, "\nFront Side Sheet Error Statistics\n")) << front;
    EXPECT_TRUE(Contains(front, "Horizontal Line Hi/Lo Errors:  0\n")) << front;
    EXPECT_TRUE(Contains(back, "\nBack Side Sheet Error Statistics\n")) << back;
    EXPECT_TRUE(Contains(back, "Horizontal Line Hi/Lo Errors:  1\n")) << back;
}

TEST_F(EngineTest, AFailedStackAfterTheAnalysisEndsTheTest)
{
    Use7700x("fault StackSheet call 1 result 3");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK).Press(IDOK);
    view->OnRunCompleteTest();
    ExpectBoxes(robot,
                {{"Scanner Error:", "Stack Command to Select Stacker Failed: Scanner Not Ready.", kError, {IDOK}},
                 kMalfunction,
                 {"Trueline Test Failure:", "The Combined OMR/Image Confidence Test Quit Early", kError, {IDOK}}});
    EXPECT_EQ(CountOp(CallLog(), "Flush"), 0u);
}

TEST_F(EngineTest, AFailedColourSelectionEndsTheTest)
{
    Use7700x("fault SelectSpectra call 2 result 0");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK);
    view->OnRunCompleteTest();
    ExpectBoxes(robot,
                {{"Color Selection Error:", "Unable To Make Color Selection", kError, {IDOK}},
                 {"Trueline Test Failure:", "The Combined OMR/Image Confidence Test Quit Early", kError, {IDOK}}});
    EXPECT_EQ(CountOp(CallLog(), "Digitize"), 8u);
}

TEST_F(EngineTest, OmrOnlyAndImageOnlyRunTheirModeAndLeaveThePassSwitches)
{
    struct Case {
        bool omr;
        const char* passed;
        const char* mode;
    } cases[] = {{true, "The OMR Mode Only Confidence Test Passed", "FlxModeSet(0, 19, 28, 0, 0)"},
                 {false, "The Image Mode Only Confidence Test Passed", "FlxModeSet(0, 13, 28, 0, 0)"}};
    for (const Case& c : cases) {
        Use7700x("");
        g_bIRPassEnabled = 0;
        BoxRobot robot;
        robot.Press(IDOK);
        if (c.omr) view->OnRunOmrTest();
        else
            view->OnRunImageTest();
        ExpectBoxes(robot, {{"Trueline Test Results:", c.passed, 0, {IDOK}}});
        const auto log = CallLog();
        EXPECT_EQ(Only(log, {"FlxModeSet"}), std::vector<std::string>{c.mode});
        EXPECT_EQ(Only(log, {"SelectSpectra", "Digitize"}), PassPattern({32}, "Digitize"));
        EXPECT_EQ(CountOf(log, "Flush(0)"), 1u);
        EXPECT_EQ(g_bIRPassEnabled, 0);
    }
}

TEST_F(EngineTest, TheImageOnlyTestTellsItsOwnQuitEarly)
{
    Use7700x("fault SelectSpectra call 1 result 0");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK);
    view->OnRunImageTest();
    ExpectBoxes(robot, {{"Color Selection Error:", "Unable To Make Color Selection", kError, {IDOK}},
                        {"Trueline Test Failure:", "The Image Mode Only Confidence Test Quit Early", kError, {IDOK}}});
}

TEST_F(EngineTest, AFailedFlushAfterTheResultTellsOfAnErrorConditionOnTheBed)
{
    Use7700x("fault Flush call 1 result 5");
    g_bIRPassEnabled = 0;
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK).Press(IDOK);
    view->OnRunOmrTest();
    ExpectBoxes(robot, {{"Trueline Test Results:", "The OMR Mode Only Confidence Test Passed", 0, {IDOK}},
                        {"Scanner Hardware Malfunction:", "The scanner bed could not be flushed", kError, {IDOK}},
                        {"Scanner Error:", "There is an Error Condition on the Scanner Bed", kError, {IDOK}}});
}

struct SingleModeCase {
    bool omr;
    bool quits;  // the colour selection fails; otherwise the first sheet fails its black rectangles
    const char* text;
};

class SingleModeTest : public EngineTest, public ::testing::WithParamInterface<SingleModeCase> {};

TEST_P(SingleModeTest, TellsItsOwnResult)
{
    const SingleModeCase& c = GetParam();
    Use7700x(c.quits ? "fault SelectSpectra call 1 result 0"
                     : "sheet golden front.black-rects.grey=200\nsheet golden repeat=7");
    g_bIRPassEnabled = 0;
    BoxRobot robot;
    robot.Press(IDOK).Press(c.quits ? IDOK : IDNO);
    if (c.omr) view->OnRunOmrTest();
    else
        view->OnRunImageTest();
    if (c.quits) {
        ExpectBoxes(robot, {{"Color Selection Error:", "Unable To Make Color Selection", kError, {IDOK}},
                            {"Trueline Test Failure:", c.text, kError, {IDOK}}});
        EXPECT_EQ(CountOp(CallLog(), "Flush"), 0u);
    } else {
        // The result, then the report's front page (the first sheet listed), then the flush.
        ExpectBoxes(robot, {{"Trueline Test Results:", c.text, kError, {IDOK}},
                            {"Trueline Sheet Statistics:", g_szStatsFrontPage, 0, {IDYES, IDNO}}});
        EXPECT_TRUE(Contains(g_szStatsFrontPage, "Sheet Numbers in Error:  1  \n")) << g_szStatsFrontPage;
        EXPECT_EQ(CountOf(CallLog(), "Flush(0)"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SingleModeTest,
                         ::testing::Values(SingleModeCase{true, true, "The OMR Mode Only Confidence Test Quit Early"},
                                           SingleModeCase{true, false, "The OMR Mode Only Confidence Test Failed"},
                                           SingleModeCase{false, false, "The Image Mode Only Confidence Test Failed"}));
