// The main frame: status bar, view replacement and the Configuration menu, on the program's own frame and
// view created through the document template, against the simulated scanner.
#include "AppTestSupport.h"
#include "BoxRobot.h"
#include "Display.h"
#include "FeedlinkSim.h"
#include "MainFrame.h"
#include "ProgramExit.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "TrulResource.h"
#include "TrulTestHarness.h"
#include "TrulView.h"
#include "afxext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using trul::testing::BoxRobot;
using trul::testing::ExitRecorder;
using trul::testing::MenuCheck;
using trul::testing::SetMenuCheck;

namespace {

// Every test starts from the program's own window with the scanner state reset, the 7700x family,
// red checked over IR and an empty simulator scenario; TearDown resets the scanner state again.
class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(trul::testing::OpenTrulWindow(), nullptr);
        frame = trul::testing::TrulFrame();
        ResetScannerState();
        g_b7700xFamily = 1;
        SetMenuCheck(ID_COLOUR_RED, true);
        SetMenuCheck(ID_COLOUR_IR, false);
        trul::testing::UseScenario("");
    }
    void TearDown() override { ResetScannerState(); }

    // How often the simulator saw one operation; tests compare it before and after a step, or with
    // a fixed count.
    int Calls(const char* operation) { return FeedlinkSimCallCount(operation); }

    CMainFrame* frame = nullptr;
};

// The views that are children of the frame: visible ones first.
std::vector<CTrulView*> FrameViews(CMainFrame* frame, int* visible)
{
    std::vector<CTrulView*> views;
    *visible = 0;
    // Only direct children are walked; the status bar and any window without a permanent CTrulView
    // object are skipped.
    for (HWND child = ::GetWindow(frame->m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        auto* view = dynamic_cast<CTrulView*>(CWnd::FromHandlePermanent(child));
        if (view == nullptr) continue;
        views.push_back(view);
        if (::IsWindowVisible(child)) ++*visible;
    }
    return views;
}

// Index of the first call at or after from that starts with the prefix, -1 when there is none.
int FindCall(const std::vector<std::string>& calls, const std::string& prefix, int from = 0)
{
    // A negative start counts as 0, so a -1 from an earlier search can be passed as from. Example:
    // the prefix "Clear(0)" matches that entry and any longer one beginning with it.
    for (size_t i = static_cast<size_t>(from < 0 ? 0 : from); i < calls.size(); ++i)
        if (calls[i].compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i);
    return -1;
}

using Command = void (CMainFrame::*)();

// A mode or colour command with what tells its own work from the steps every one of them takes first.
struct SharedStepsCase {
    const char* name;
    Command command;
    bool orbital;     // the command belongs to the serial Orbital family's menu
    bool featureBit;  // the mode commands hand the feature bit to the link first
    const char* own;  // the first link operation of the command's own work
};

// Six commands: four mode commands whose own work, per this table, starts with ShutDownScanner,
// and two colour commands whose own work starts with SelectSpectra; only the mode commands set the
// feature bit.
const SharedStepsCase kSharedStepsCases[] = {
    {"OMR", &CMainFrame::OnModeOMR, false, true, "ShutDownScanner"},
    {"Image", &CMainFrame::OnModeImage, false, true, "ShutDownScanner"},
    {"Dual Head", &CMainFrame::OnOrbitalDualHead, true, true, "ShutDownScanner"},
    {"Single Head", &CMainFrame::OnOrbitalSingleHead, true, true, "ShutDownScanner"},
    {"IR", &CMainFrame::OnColourIR, false, false, "SelectSpectra"},
    {"Red", &CMainFrame::OnColourRed, false, false, "SelectSpectra"},
};

// What the program had done when it was ended the first time.
struct ExitMoment {
    int code;
    int ownCalls;  // calls of the command's own first operation by then
};
// File-level because the end handler is a plain function without state; tests clear it before each
// use.
std::vector<ExitMoment> g_exitMoments;
const char* g_ownOperation = "";
void RecordExitMoment(int code)
{
    // Records the code together with how often the command's own operation had run at the moment
    // of the end call.
    g_exitMoments.push_back({code, FeedlinkSimCallCount(g_ownOperation)});
}

TEST_F(Frame, TheStatusBarHasTheBedStatusPaneAndTheThicknessPane)
{
    CStatusBar* bar = dynamic_cast<CStatusBar*>(frame->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE));
    ASSERT_NE(bar, nullptr);
    // 59393 is AFX_IDW_STATUS_BAR; pane 0 is the separator, pane 1 the second indicator of
    // kIndicators.
    EXPECT_EQ(bar->GetDlgCtrlID(), 59393);
    ASSERT_EQ(bar->GetCount(), 2);
    EXPECT_EQ(bar->GetItemID(0), 0u);
    EXPECT_EQ(bar->GetItemID(1), 59145u);
    EXPECT_TRUE(bar->GetStyle() & WS_VISIBLE);
}

TEST_F(Frame, TheFeatureBitIsSetAndHandedToTheLink)
{
    FLXDATA* data = nullptr;
    FlxGetFLXDATA(&data, 0);
    ASSERT_NE(data, nullptr);
    // Two unrelated bits are set first so the test can show they survive the update.
    data->dwFeatures = 0x00000101u;
    int updates = Calls("FlxUpdateFeatures");
    frame->SetFeatureBit();
    // The added bit is checked alone, then every other bit against the starting value.
    EXPECT_EQ(data->dwFeatures & 0x00400000u, 0x00400000u);
    EXPECT_EQ(data->dwFeatures & ~0x00400000u, 0x00000101u);
    EXPECT_EQ(Calls("FlxUpdateFeatures"), updates + 1);
}

TEST_F(Frame, ReselectColourKeepsInfraredWhenTheIRItemIsChecked)
{
    SetMenuCheck(ID_COLOUR_IR, true);
    SetMenuCheck(ID_COLOUR_RED, false);
    EXPECT_TRUE(frame->ReselectColour(frame->GetMenu()));
    EXPECT_EQ(g_nSpectrum, 16);
    EXPECT_EQ(MenuCheck(ID_COLOUR_IR), 1);
    EXPECT_EQ(MenuCheck(ID_COLOUR_RED), 0);

    // IR is now unchecked and red still unchecked from the call above, so the reselection falls
    // back to red: spectrum 32 and red checked.
    SetMenuCheck(ID_COLOUR_IR, false);
    EXPECT_TRUE(frame->ReselectColour(frame->GetMenu()));
    EXPECT_EQ(g_nSpectrum, 32);
    EXPECT_EQ(MenuCheck(ID_COLOUR_RED), 1);
    // One SelectSpectra call per reselection.
    EXPECT_EQ(Calls("SelectSpectra"), 2);
}

TEST_F(Frame, ARefusedColourIsReportedAndLeavesTheIRItemUnchecked)
{
    // The simulator's first SelectSpectra call returns 0, a refusal.
    trul::testing::UseScenario("fault SelectSpectra call 1 result 0");
    SetMenuCheck(ID_COLOUR_IR, true);
    SetMenuCheck(ID_COLOUR_RED, false);
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_FALSE(frame->ReselectColour(frame->GetMenu()));
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, "Color Selection Error:Unable to Make Color Selection");
    EXPECT_EQ(robot.Last().icon, static_cast<UINT>(MB_ICONHAND));
    // The spectrum is already 16 although the selection was refused; IR lost its mark when its
    // state was read, and red kept its unchecked state.
    EXPECT_EQ(g_nSpectrum, 16);
    EXPECT_EQ(MenuCheck(ID_COLOUR_IR), 0);
    EXPECT_EQ(MenuCheck(ID_COLOUR_RED), 0);
}

TEST_F(Frame, TimingMarkTypeSendsTheHeadModeThenTheSpacing)
{
    // The head mode comes from the global, not from a parameter; the simulator's stored parameters
    // are read back.
    g_nHeadMode = 2;
    EXPECT_TRUE(frame->SelectTimingMarkType());
    int value = -1;
    FlxGetTuneParams(nullptr, 30, &value, 0, 0);
    EXPECT_EQ(value, 2);
    FlxGetTuneParams(nullptr, 52, &value, 0, 0);
    EXPECT_EQ(value, 0);
}

TEST_F(Frame, ARefusedHeadControlShowsOneBoxAndTheStepSucceeds)
{
    // Only the first tuning call, the head mode, is refused with result 1.
    trul::testing::UseScenario("fault FlxSetTuneParams call 1 result 1");
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_TRUE(frame->SelectTimingMarkType());
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, "Timing Mark Type Selection Error:Unable to Select Kestrel Control");
    // Both tuning calls were still made: the head refusal does not stop the spacing.
    EXPECT_EQ(Calls("FlxSetTuneParams"), 2);
}

TEST_F(Frame, ARefusedSpacingFailsTheStep)
{
    // The second tuning call, the spacing, is the one refused here.
    trul::testing::UseScenario("fault FlxSetTuneParams call 2 result 1");
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_FALSE(frame->SelectTimingMarkType());
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, "Timing Mark Type Selection Error: Unable to Select .166 Spacing");
}

TEST_F(Frame, RecreateViewKeepsEachOldViewAsAHiddenChild)
{
    CView* first = frame->GetActiveView();
    ASSERT_NE(first, nullptr);
    CDocument* document = first->GetDocument();
    ASSERT_NE(document, nullptr);
    int visibleBefore = 0;
    size_t before = FrameViews(frame, &visibleBefore).size();
    // A non-empty rectangle and a changed title, so the test can see RecreateView reset both.
    g_rcImageVisible = RECT{1, 2, 3, 4};
    frame->SetWindowText("changed");

    for (int i = 0; i < 3; ++i) frame->RecreateView();

    int visible = 0;
    std::vector<CTrulView*> views = FrameViews(frame, &visible);
    // Each recreation leaves its old view as a child: three calls add three views, yet only one is
    // visible.
    EXPECT_EQ(views.size(), before + 3);
    EXPECT_EQ(visible, 1);
    CView* active = frame->GetActiveView();
    ASSERT_NE(active, first);
    EXPECT_TRUE(::IsWindowVisible(active->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(first->m_hWnd));
    // 59648 is AFX_IDW_PANE_FIRST; the first view kept the + 1 id it took in the first swap.
    EXPECT_EQ(active->GetDlgCtrlID(), 59648);
    EXPECT_EQ(first->GetDlgCtrlID(), 59649);
    // The bits of AFX_WS_DEFAULT_VIEW, the style the view was created with.
    EXPECT_EQ(active->GetStyle() & 0x50800000u, 0x50800000u);
    // The document holds only the active view.
    POSITION position = document->GetFirstViewPosition();
    EXPECT_EQ(document->GetNextView(position), active);
    EXPECT_EQ(position, nullptr);
    EXPECT_TRUE(::IsRectEmpty(&g_rcImageVisible));
    char title[32] = {};
    ::GetWindowTextA(frame->m_hWnd, title, sizeof title);
    EXPECT_STREQ(title, "Trueline");
    // The layout gives the new view the frame's client area above the status bar.
    RECT client{}, viewRect{};
    frame->GetClientRect(&client);
    ::GetWindowRect(active->m_hWnd, &viewRect);
    EXPECT_GT(viewRect.right - viewRect.left, (client.right - client.left) / 2);
}

TEST_F(Frame, ARefusedSingleHeadEndsTheProgramBeforeTheViewIsTouched)
{
    g_b7700xFamily = 0;
    g_bOrbitalFamily = 1;
    // Orbital family, with the first tuning call, the single-head request, refused with result 2.
    trul::testing::UseScenario("family orbital\nfault FlxSetTuneParams call 1 result 2");
    SetMenuCheck(ID_ORBITAL_DUAL_HEAD, true);
    SetMenuCheck(ID_ORBITAL_SINGLE_HEAD, false);
    CView* view = frame->GetActiveView();
    g_rcImageVisible = RECT{1, 2, 3, 4};
    ExitRecorder exits;
    BoxRobot robot;
    robot.Press(IDOK);
    frame->OnOrbitalSingleHead();
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, "Orbital Scanner Hardware Selection Error: Unable to Select Single Read Head");
    EXPECT_EQ(robot.Last().icon, static_cast<UINT>(MB_ICONHAND));
    // Exactly one end, with code 1; the flags were set before the refused request and stay at
    // single head.
    ASSERT_EQ(exits.Codes(), std::vector<int>{1});
    EXPECT_EQ(g_bSingleHead, 1);
    EXPECT_EQ(g_nHeadMode, 2);
    // Nothing after the refusal ran: the view not cleared, no check mark moved, no selection, the same view.
    EXPECT_EQ(g_rcImageVisible.right, 3);
    EXPECT_EQ(Calls("SelectScanner"), 0);
    EXPECT_EQ(MenuCheck(ID_ORBITAL_DUAL_HEAD), 1);
    EXPECT_EQ(MenuCheck(ID_ORBITAL_SINGLE_HEAD), 0);
    EXPECT_EQ(frame->GetActiveView(), view);
}

TEST_F(Frame, AColourCommandReportsBothRefusalsAndStillMovesTheCheckMark)
{
    // Both the spectrum selection and the first tuning call, the spacing write, are refused.
    trul::testing::UseScenario("fault SelectSpectra call 1 result 0\nfault FlxSetTuneParams call 1 result 1");
    CView* view = frame->GetActiveView();
    ExitRecorder exits;
    BoxRobot robot;
    std::vector<HWND> owners;
    // Each answer records the box's owner and closes the box.
    auto answer = [&owners](HWND box, const trul::testing::SeenBox&) {
        owners.push_back(::GetWindow(box, GW_OWNER));
        return IDOK;
    };
    robot.Then(answer).Then(answer);
    frame->OnColourIR();
    ASSERT_EQ(robot.Count(), 2u);
    for (const auto& seen : robot.Seen()) {
        EXPECT_EQ(seen.caption, "Color Selection Error:");
        EXPECT_EQ(seen.text, "Unable to Make IR Color Selection");
        EXPECT_EQ(seen.icon, static_cast<UINT>(MB_ICONHAND));
    }
    // The frame's own box: owned by the frame.
    EXPECT_EQ(owners, (std::vector<HWND>{frame->m_hWnd, frame->m_hWnd}));
    // Colour refusals never end the program; they keep the view and still move the check mark to
    // IR.
    EXPECT_TRUE(exits.Codes().empty());
    EXPECT_EQ(g_nSpectrum, 16);
    EXPECT_EQ(MenuCheck(ID_COLOUR_IR), 1);
    EXPECT_EQ(MenuCheck(ID_COLOUR_RED), 0);
    EXPECT_EQ(frame->GetActiveView(), view);
}

TEST_F(Frame, TheRedCommandSetsTheSpacingItReadsBack)
{
    // Spacing 1 is stored first; the command must read it back and write 1, not reset it to 0.
    FlxSetTuneParams(0, 52, 1);
    SetMenuCheck(ID_COLOUR_IR, true);
    SetMenuCheck(ID_COLOUR_RED, false);
    BoxRobot robot;
    frame->OnColourRed();
    EXPECT_EQ(robot.Count(), 0u);
    EXPECT_EQ(g_nSpectrum, 32);
    int value = -1;
    FlxGetTuneParams(nullptr, 52, &value, 0, 0);
    EXPECT_EQ(value, 1);
    // The set-up write plus the command's one write.
    EXPECT_EQ(Calls("FlxSetTuneParams"), 2);
    EXPECT_EQ(MenuCheck(ID_COLOUR_RED), 1);
    EXPECT_EQ(MenuCheck(ID_COLOUR_IR), 0);
}

TEST_F(Frame, TheDqmSwitchIsWrittenToTheSettingsStore)
{
    // Stored off first, so the Yes command's write can be seen.
    trul::testing::StoreDqmSwitch(false);
    frame->OnDQMYes();
    EXPECT_EQ(g_bDQMEnabled, 1);
    EXPECT_EQ(MenuCheck(ID_DQM_YES), 1);
    EXPECT_EQ(MenuCheck(ID_DQM_NO), 0);
    EXPECT_TRUE(trul::testing::StoredDqmSwitch());
    // Only the Yes command reloads the drift limits.
    EXPECT_EQ(Calls("GetDriftLimits"), 1);

    // OnDQMNo forces, so it writes the switch off without looking at the previous flag.
    frame->OnDQMNo();
    EXPECT_EQ(g_bDQMEnabled, 0);
    EXPECT_EQ(MenuCheck(ID_DQM_YES), 0);
    EXPECT_EQ(MenuCheck(ID_DQM_NO), 1);
    EXPECT_FALSE(trul::testing::StoredDqmSwitch());

    // Without force nothing happens while the switch is already off.
    trul::testing::StoreDqmSwitch(true);
    // The flag is 0 now, so the unforced call returns early: the store stays true and No stays
    // checked.
    frame->SelectDQMNo(FALSE);
    EXPECT_TRUE(trul::testing::StoredDqmSwitch());
    EXPECT_EQ(MenuCheck(ID_DQM_NO), 1);
}

TEST_F(Frame, TheTwainFamilysDqmItemsDoNothing)
{
    g_b7700xFamily = 0;
    // The TWAIN family: both commands return before touching the store, the marks or the flag, in
    // either direction.
    g_bTwainFamily = 1;
    trul::testing::StoreDqmSwitch(false);
    SetMenuCheck(ID_DQM_YES, false);
    SetMenuCheck(ID_DQM_NO, true);
    frame->OnDQMYes();
    EXPECT_EQ(g_bDQMEnabled, 0);
    EXPECT_EQ(MenuCheck(ID_DQM_YES), 0);
    EXPECT_EQ(MenuCheck(ID_DQM_NO), 1);
    EXPECT_FALSE(trul::testing::StoredDqmSwitch());
    EXPECT_EQ(Calls("GetDriftLimits"), 0);

    g_bDQMEnabled = 1;
    SetMenuCheck(ID_DQM_YES, true);
    SetMenuCheck(ID_DQM_NO, false);
    trul::testing::StoreDqmSwitch(true);
    frame->OnDQMNo();
    EXPECT_EQ(g_bDQMEnabled, 1);
    EXPECT_EQ(MenuCheck(ID_DQM_YES), 1);
    EXPECT_TRUE(trul::testing::StoredDqmSwitch());
}

TEST_F(Frame, TheMenuCommandsReachTheFrame)
{
    trul::testing::StoreDqmSwitch(false);
    // Sent through the frame's message map rather than called, so the command ids must reach their
    // handlers.
    frame->SendMessage(WM_COMMAND, ID_DQM_YES, 0);
    EXPECT_EQ(g_bDQMEnabled, 1);
    frame->SendMessage(WM_COMMAND, ID_DQM_NO, 0);
    EXPECT_EQ(g_bDQMEnabled, 0);
    frame->SendMessage(WM_COMMAND, ID_COLOUR_IR, 0);
    EXPECT_EQ(g_nSpectrum, 16);
    frame->SendMessage(WM_COMMAND, ID_COLOUR_RED, 0);
    EXPECT_EQ(g_nSpectrum, 32);
}

// The mode commands need the scanner layer's selection and the view's clear and make-ready.

TEST_F(Frame, AModeChangeKeepsInfraredAndReplacesTheView)
{
    // IR is checked before the mode change: ReselectColour must carry infrared into the new mode.
    SetMenuCheck(ID_COLOUR_IR, true);
    SetMenuCheck(ID_COLOUR_RED, false);
    CView* before = frame->GetActiveView();
    ExitRecorder exits;
    BoxRobot robot;
    frame->OnModeOMR();
    EXPECT_TRUE(exits.Codes().empty());
    EXPECT_EQ(robot.Count(), 0u);
    EXPECT_EQ(g_nScannerMode, SCANNER_MODE_OMR);
    EXPECT_EQ(g_nSpectrum, 16);
    EXPECT_EQ(MenuCheck(ID_COLOUR_IR), 1);
    EXPECT_EQ(MenuCheck(ID_MODE_OMR), 1);
    EXPECT_EQ(MenuCheck(ID_MODE_IMAGE), 0);
    // The mode command replaced the view.
    EXPECT_NE(frame->GetActiveView(), before);

    frame->OnModeImage();
    EXPECT_TRUE(exits.Codes().empty());
    EXPECT_EQ(g_nScannerMode, SCANNER_MODE_IMAGE);
    EXPECT_EQ(MenuCheck(ID_MODE_IMAGE), 1);
    EXPECT_EQ(MenuCheck(ID_MODE_OMR), 0);
    EXPECT_EQ(g_nSpectrum, 16);
}

TEST_F(Frame, AFailedSelectionEndsTheProgramWithoutANewView)
{
    // The simulator refuses the first mode set with result 8, so the selection fails and the
    // program ends before any colour selection or new view.
    trul::testing::UseScenario("fault FlxModeSet call 1 result 8");
    CView* before = frame->GetActiveView();
    ExitRecorder exits;
    BoxRobot robot;
    robot.Press(IDOK);
    frame->OnModeImage();
    EXPECT_EQ(exits.Codes(), std::vector<int>{1});
    EXPECT_EQ(frame->GetActiveView(), before);
    EXPECT_EQ(Calls("SelectSpectra"), 0);
}

TEST_F(Frame, TheDualHeadCommandRetriesARefusedImageThroughTheReselection)
{
    g_b7700xFamily = 0;
    g_bOrbitalFamily = 1;
    // Starting from single head, the dual-head command must set both back to 0.
    g_bSingleHead = 1;
    g_nHeadMode = 2;
    // The scenario leaves the image not enabled, so the first Orbital selection is refused and the
    // reselection path runs once.
    trul::testing::UseScenario("family orbital\nimage-enabled no");
    ExitRecorder exits;
    BoxRobot robot;
    frame->OnOrbitalDualHead();
    EXPECT_TRUE(exits.Codes().empty());
    EXPECT_EQ(robot.Count(), 0u);
    EXPECT_EQ(g_nScannerMode, SCANNER_MODE_ORBITAL);
    EXPECT_EQ(g_bSingleHead, 0);
    EXPECT_EQ(g_nHeadMode, 0);
    // Exactly one RovexImageDisable call during the command.
    EXPECT_EQ(Calls("RovexImageDisable"), 1);
    EXPECT_EQ(MenuCheck(ID_ORBITAL_DUAL_HEAD), 1);
    EXPECT_EQ(MenuCheck(ID_ORBITAL_SINGLE_HEAD), 0);
    int value = -1;
    FlxGetTuneParams(nullptr, 30, &value, 0, 0);
    // SelectTimingMarkType sent head mode 0 from the dual-head setting.
    EXPECT_EQ(value, 0);
}

// Every mode and colour command first clears the view and makes the scanner ready again (the mode commands
// after handing the feature bit to the link), and only then selects.
TEST_F(Frame, TheModeAndColourCommandsClearTheViewAndMakeTheScannerReadyFirst)
{
    for (const SharedStepsCase& c : kSharedStepsCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from reset state, the matching family, a zero feature word and an image
        // marked as shown.
        ResetScannerState();
        g_b7700xFamily = c.orbital ? 0 : 1;
        g_bOrbitalFamily = c.orbital ? 1 : 0;
        trul::testing::UseScenario(c.orbital ? "family orbital" : "");
        FLXDATA* data = nullptr;
        FlxGetFLXDATA(&data, 0);
        ASSERT_NE(data, nullptr);
        data->dwFeatures = 0;
        g_bImageShown = 1;
        g_nDisplayState = 1;
        // The call log then holds only this command's calls.
        FeedlinkSimClearCallLog();
        ExitRecorder exits;
        BoxRobot robot;
        (frame->*c.command)();
        EXPECT_TRUE(exits.Codes().empty());
        EXPECT_EQ(robot.Count(), 0u);
        // Clearing the view reset both display flags.
        EXPECT_EQ(g_bImageShown, 0);
        EXPECT_EQ(g_nDisplayState, 0);

        const std::vector<std::string> calls = trul::testing::CallLog();
        const int own = FindCall(calls, std::string(c.own) + "(");
        const int firstRead = FindCall(calls, "GetScannerBedStatus(");
        const int clear = FindCall(calls, "Clear(0)");
        // Searched from the Clear(0) entry, so this is the read after the clear; if the clear was
        // not found, -1 makes the search start at 0.
        const int lastRead = FindCall(calls, "GetScannerBedStatus(", clear);
        ASSERT_GE(own, 0);
        EXPECT_GE(firstRead, 0);
        EXPECT_LT(firstRead, clear);
        EXPECT_LT(clear, lastRead);
        // Order in the log: first bed read, Clear(0), second bed read, then the command's own
        // first operation.
        EXPECT_LT(lastRead, own);
        const int update = FindCall(calls, "FlxUpdateFeatures(");
        // Mode commands send the feature update before the first bed read; colour commands send
        // none.
        if (c.featureBit) {
            EXPECT_GE(update, 0);
            EXPECT_LT(update, firstRead);
            EXPECT_EQ(data->dwFeatures & 0x00400000u, 0x00400000u);
        } else {
            EXPECT_EQ(update, -1);
        }
    }
}

// A bed status that cannot be read while the scanner is made ready again ends the program with exit code 1,
// after the view was cleared and before the command's own work.
TEST_F(Frame, AFailedStatusReadInTheCommandsFirstStepsEndsTheProgramWithOne)
{
    for (const SharedStepsCase& c : kSharedStepsCases) {
        SCOPED_TRACE(c.name);
        ResetScannerState();
        g_b7700xFamily = c.orbital ? 0 : 1;
        g_bOrbitalFamily = c.orbital ? 1 : 0;
        // The first bed-status read fails in every case.
        trul::testing::UseScenario(std::string(c.orbital ? "family orbital\n" : "") +
                                   "fault GetScannerBedStatus call 1 result 0");
        g_bImageShown = 1;
        g_exitMoments.clear();
        g_ownOperation = c.own;
        // Installed directly instead of through ExitRecorder, so each end also records the
        // own-operation count.
        EndProgramHandler previous = SetEndProgramHandler(RecordExitMoment);
        BoxRobot robot;
        int imageShownAtTheBox = -1;
        // At the box the view must already be cleared: the flag was set to 1 before the command.
        robot.Then([&imageShownAtTheBox](HWND, const trul::testing::SeenBox&) {
            imageShownAtTheBox = g_bImageShown;
            return IDOK;
        });
        (frame->*c.command)();
        // Restored before the assertions, so an ASSERT that leaves the test cannot leave this
        // handler installed.
        SetEndProgramHandler(previous);
        ASSERT_EQ(robot.Count(), 1u);
        EXPECT_EQ(robot.Last().caption, "Scanner Error:");
        EXPECT_EQ(robot.Last().text, "Scanner Status Failure");
        EXPECT_EQ(robot.Last().icon, static_cast<UINT>(MB_ICONHAND));
        EXPECT_EQ(imageShownAtTheBox, 0);
        ASSERT_FALSE(g_exitMoments.empty());
        EXPECT_EQ(g_exitMoments.front().code, 1);
        // The first end comes before any call of the command's own first operation; later ends are
        // allowed.
        EXPECT_EQ(g_exitMoments.front().ownCalls, 0);
    }
}

TEST_F(Frame, TheSingleHeadCommandSelectsAgainAndSendsHeadModeTwoWithTheMarkType)
{
    g_b7700xFamily = 0;
    g_bOrbitalFamily = 1;
    trul::testing::UseScenario("family orbital");
    SetMenuCheck(ID_ORBITAL_DUAL_HEAD, true);
    SetMenuCheck(ID_ORBITAL_SINGLE_HEAD, false);
    CView* before = frame->GetActiveView();
    ExitRecorder exits;
    BoxRobot robot;
    frame->OnOrbitalSingleHead();
    EXPECT_TRUE(exits.Codes().empty());
    EXPECT_EQ(robot.Count(), 0u);
    EXPECT_EQ(g_bSingleHead, 1);
    EXPECT_EQ(g_nHeadMode, 2);
    EXPECT_EQ(MenuCheck(ID_ORBITAL_SINGLE_HEAD), 1);
    EXPECT_EQ(MenuCheck(ID_ORBITAL_DUAL_HEAD), 0);
    EXPECT_EQ(g_nScannerMode, SCANNER_MODE_ORBITAL);
    EXPECT_NE(frame->GetActiveView(), before);

    // The head is set before the scanner is made ready, the scanner selected again, and the timing-mark type
    // then sends head mode 2 once more before the spacing.
    const std::vector<std::string> calls = trul::testing::CallLog();
    // The first head write, the single-head request, must precede the first bed read.
    const int head = FindCall(calls, "FlxSetTuneParams(0, 30, ");
    // The selection after the head write; the colour and the second head write are searched from
    // it.
    const int select = FindCall(calls, "SelectScanner(5, ");
    const int colour = FindCall(calls, "SelectSpectra(", select);
    const int markHead = FindCall(calls, "FlxSetTuneParams(0, 30, ", select);
    ASSERT_GE(head, 0);
    EXPECT_EQ(calls[static_cast<size_t>(head)], "FlxSetTuneParams(0, 30, 2)");
    EXPECT_LT(head, FindCall(calls, "GetScannerBedStatus("));
    ASSERT_GT(select, head);
    // The scanner is selected exactly once: no retry in this scenario.
    EXPECT_EQ(FeedlinkSimCallCount("SelectScanner"), 1);
    ASSERT_GT(colour, select);
    ASSERT_GT(markHead, colour);
    EXPECT_EQ(calls[static_cast<size_t>(markHead)], "FlxSetTuneParams(0, 30, 2)");
    ASSERT_LT(static_cast<size_t>(markHead) + 1, calls.size());
    // The second head write is followed directly by the spacing write of 0 inside
    // SelectTimingMarkType.
    EXPECT_EQ(calls[static_cast<size_t>(markHead) + 1], "FlxSetTuneParams(0, 52, 0)");
}

}  // namespace
