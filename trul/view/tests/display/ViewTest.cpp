// The view's own handlers: its child scroll bars, its metrics, the minimum tracking size, the bed-status timer and
// the initial update.
#include "DisplayFixture.h"

#include "FeedlinkSim.h"
#include "ImportPatch.h"
#include "MainFrame.h"
#include "TrulResource.h"
#include "TrulTestHarness.h"

#include <memory>
#include <string>
#include <vector>

namespace displaytest {
namespace {

// Records the timers this program's code asks for (SetTimer through its import table) and starts them as asked.
class TimerRecorder {
public:
    // One SetTimer call's four arguments, kept as the call passed them so tests can compare
    // window, id, period and callback.
    struct Request {
        HWND window;
        UINT_PTR id;
        UINT period;
        TIMERPROC callback;
    };

    TimerRecorder()
    {
        // The real SetTimer is looked up first so Record can forward every call; if the lookup
        // fails no patch is made, and Patched() then reports false, which each test asserts before
        // reading requests.
        s_real = reinterpret_cast<SetTimerFn>(
            reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "SetTimer")));
        // Record is a plain function with no object, so it reaches the log through this static
        // pointer; the most recently constructed recorder receives the calls.
        s_recorder = this;
        if (s_real != nullptr)
            m_patch = std::make_unique<ImportPatch>("user32.dll", "SetTimer", reinterpret_cast<void*>(&Record));
    }
    ~TimerRecorder()
    {
        // The patch is dropped while s_recorder still points here; Record also checks for a null
        // recorder and then forwards without logging.
        m_patch.reset();
        s_recorder = nullptr;
    }
    // Copies are deleted because s_recorder holds this object's address and m_patch is owned
    // uniquely.
    TimerRecorder(const TimerRecorder&) = delete;
    TimerRecorder& operator=(const TimerRecorder&) = delete;

    // True only when the patch object exists and reports itself active.
    bool Patched() const { return m_patch != nullptr && m_patch->Active(); }
    std::vector<Request> requests;

private:
    using SetTimerFn = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC);

    // Logs the call, then forwards it and returns the real result, so the view's timer really
    // runs; the initial-update test depends on that when it waits for a tick.
    static UINT_PTR WINAPI Record(HWND window, UINT_PTR id, UINT period, TIMERPROC callback)
    {
        if (s_recorder != nullptr) s_recorder->requests.push_back({window, id, period, callback});
        return s_real(window, id, period, callback);
    }

    static inline TimerRecorder* s_recorder = nullptr;
    static inline SetTimerFn s_real = nullptr;
    std::unique_ptr<ImportPatch> m_patch;
};

TEST_F(DisplayTest, ViewOwnsTwoChildScrollBars)
{
    HWND horizontal = g_hHScrollBar;
    HWND vertical = g_hVScrollBar;
    ASSERT_TRUE(::IsWindow(horizontal));
    ASSERT_TRUE(::IsWindow(vertical));
    EXPECT_EQ(::GetParent(horizontal), view->GetSafeHwnd());
    EXPECT_EQ(::GetParent(vertical), view->GetSafeHwnd());
    EXPECT_EQ(::GetDlgCtrlID(horizontal), 0x81);
    EXPECT_EQ(::GetDlgCtrlID(vertical), 0x82);
    char name[32] = {};
    ::GetClassNameA(horizontal, name, sizeof name);
    EXPECT_STRCASEEQ(name, "scrollbar");
    const LONG_PTR hStyle = ::GetWindowLongPtrA(horizontal, GWL_STYLE);
    const LONG_PTR vStyle = ::GetWindowLongPtrA(vertical, GWL_STYLE);
    EXPECT_TRUE(hStyle & WS_CHILD);
    // SBS_HORZ is zero, so the horizontal bar is told apart only by the SBS_VERT bit being clear.
    EXPECT_EQ(hStyle & SBS_VERT, 0);
    EXPECT_EQ(vStyle & SBS_VERT, SBS_VERT);
    // The view took its scroll-bar sizes from the system.
    EXPECT_EQ(savedHBar, ::GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(savedVBar, ::GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(DisplayTest, MinimumTrackingSizeIsAQuarterOfTheScreen)
{
    // Every field gets a distinct value so the test can show that the view changes only
    // ptMinTrackSize; on a 1920 x 1080 screen that becomes 480 x 270.
    MINMAXINFO info = {};
    info.ptMaxSize = {1111, 2222};
    info.ptMaxPosition = {3, 4};
    info.ptMinTrackSize = {1, 1};
    info.ptMaxTrackSize = {5555, 6666};
    view->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, ::GetSystemMetrics(SM_CXSCREEN) / 4);
    EXPECT_EQ(info.ptMinTrackSize.y, ::GetSystemMetrics(SM_CYSCREEN) / 4);
    EXPECT_EQ(info.ptMaxSize.x, 1111);
    EXPECT_EQ(info.ptMaxSize.y, 2222);
    EXPECT_EQ(info.ptMaxPosition.x, 3);
    EXPECT_EQ(info.ptMaxTrackSize.y, 6666);
}

class TimerTest : public DisplayTest {
protected:
    // Reloading the empty scenario here keeps a fault set by one test from reaching the next.
    void TearDown() override
    {
        trul::testing::UseScenario("");
        DisplayTest::TearDown();
    }
    CStatusBar& StatusBar() { return trul::testing::TrulFrame()->m_wndStatusBar; }
};

// Only timer id 1 reads the bed status: id 2 leaves the call count unchanged, while id 1 adds
// exactly one call.
TEST_F(TimerTest, OnlyTimerOnePollsTheBedStatus)
{
    trul::testing::UseScenario("");
    const int before = FeedlinkSimCallCount("GetScannerBedStatus");
    view->SendMessage(WM_TIMER, 2, 0);
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), before);
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), before + 1);
}

TEST_F(TimerTest, FailedReadShowsStatusFailureInPaneZero)
{
    // Every status read fails from the first call on; the failure text goes to pane 0, and pane 1
    // keeps its text.
    trul::testing::UseScenario("fault GetScannerBedStatus from 1 result 0");
    StatusBar().SetPaneText(0, "before");
    StatusBar().SetPaneText(1, "pane one");
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ(std::string(StatusBar().GetPaneText(0)), "Scanner Status Failure");
    EXPECT_EQ(std::string(StatusBar().GetPaneText(1)), "pane one");
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 1);

    // A good read goes to the bed-status display instead.
    trul::testing::UseScenario("");
    StatusBar().SetPaneText(0, "before");
    view->SendMessage(WM_TIMER, 1, 0);
    // The count is 1 again, not 2, because loading a scenario starts the call counts afresh.
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 1);
    EXPECT_NE(std::string(StatusBar().GetPaneText(0)), "Scanner Status Failure");
}

TEST_F(TimerTest, PickRestartsTheBedPollAt500ms)
{
    struct Case {
        const char* scenario;
        int result;
    };
    // A sheet digitized, and an empty hopper.
    for (Case c : {Case{"fault Digitize call 1 result 0x00010000", 3}, Case{"hopper 0", 11}}) {
        SCOPED_TRACE(c.scenario);
        trul::testing::UseScenario(c.scenario);
        // A fresh recorder is made after the scenario loads, so each pass sees only the SetTimer
        // calls made by its own PickAndDigitize.
        TimerRecorder timers;
        ASSERT_TRUE(timers.Patched());
        EXPECT_EQ(view->PickAndDigitize(1), c.result);
        ASSERT_EQ(timers.requests.size(), 1u);
        EXPECT_EQ(timers.requests[0].window, view->GetSafeHwnd());
        EXPECT_EQ(timers.requests[0].id, static_cast<UINT_PTR>(BED_STATUS_TIMER));
        EXPECT_EQ(timers.requests[0].period, 500u);
        EXPECT_EQ(timers.requests[0].callback, nullptr);
    }
}

TEST_F(DisplayTest, ViewMetricsComeFromTheScreenAndTheDefaultFont)
{
    const HWND window = view->GetSafeHwnd();
    const HWND parent = ::GetParent(window);
    HDC dc = ::GetDC(window);
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    ::ReleaseDC(window, dc);
    // The average width, which this font tells apart from its widest character.
    ASSERT_NE(metrics.tmAveCharWidth, metrics.tmMaxCharWidth);
    EXPECT_EQ(savedCharWidth, metrics.tmAveCharWidth);

    // The window's place in parent coordinates is saved so that the MoveWindow below can undo the
    // move that InitViewMetrics makes.
    RECT before = {};
    ::GetWindowRect(window, &before);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&before), 2);
    InitViewMetrics(window);
    RECT placed = {};
    ::GetWindowRect(window, &placed);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&placed), 2);
    ::MoveWindow(window, before.left, before.top, before.right - before.left, before.bottom - before.top, TRUE);

    EXPECT_EQ(g_nCharWidth, metrics.tmAveCharWidth);
    EXPECT_EQ(g_nLineHeight, metrics.tmHeight + metrics.tmExternalLeading);
    // Nine tenths of the screen, centred less one pixel across, one line down.
    const int sw = ::GetSystemMetrics(SM_CXSCREEN);
    const int sh = ::GetSystemMetrics(SM_CYSCREEN);
    EXPECT_EQ(placed.right - placed.left, 9 * sw / 10);
    EXPECT_EQ(placed.bottom - placed.top, 9 * sh / 10);
    // For example, with sw = 1920 the width is 1728 and the left edge is (1920 - 1728) / 2 - 1 =
    // 95.
    EXPECT_EQ(placed.left, (sw - 9 * sw / 10) / 2 - 1);
    EXPECT_EQ(placed.top, metrics.tmHeight + metrics.tmExternalLeading);
}

TEST_F(DisplayTest, InitialUpdateResetsTheZoomAndStartsTimerOne)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    Command(ID_ZOOM_300);
    HWND window = view->GetSafeHwnd();
    ::KillTimer(window, BED_STATUS_TIMER);
    {
        TimerRecorder timers;
        ASSERT_TRUE(timers.Patched());
        view->SendMessage(WM_INITIALUPDATE);
        // Timer 1 of the view's window, every 250 ms, as WM_TIMER messages.
        ASSERT_EQ(timers.requests.size(), 1u);
        EXPECT_EQ(timers.requests[0].window, window);
        EXPECT_EQ(timers.requests[0].id, static_cast<UINT_PTR>(BED_STATUS_TIMER));
        EXPECT_EQ(timers.requests[0].period, 250u);
        EXPECT_EQ(timers.requests[0].callback, nullptr);
    }
    // A zoom of 300% was set beforehand; the initial update brings it back to 100%, 1/1, with a
    // page divisor of 10.
    EXPECT_EQ(g_nZoomCommand, ID_ZOOM_100);
    EXPECT_EQ(g_nZoomNumerator, 1);
    EXPECT_EQ(g_nZoomDenominator, 1);
    EXPECT_EQ(g_nScrollPageDivisor, 10);
    // The timer runs again: its first tick arrives.
    const DWORD start = ::GetTickCount();
    bool ticked = false;
    // Waits up to five seconds, sleeping at most 100 ms at a time until a timer message is queued;
    // only a WM_TIMER with the bed-status id ends the loop.
    while (!ticked && ::GetTickCount() - start < 5000) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_TIMER);
        MSG msg;
        ticked = ::PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE) && msg.wParam == BED_STATUS_TIMER;
    }
    EXPECT_TRUE(ticked);
}

TEST_F(DisplayTest, ConstructingAViewHidesTheImage)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    ASSERT_EQ(g_bImageShown, 1);
    CRuntimeClass* runtime = RUNTIME_CLASS(CTrulView);
    // Dynamic creation builds a second view with no window; its constructor alone clears the shown
    // flag and the display state.
    CObject* another = runtime->CreateObject();
    ASSERT_NE(another, nullptr);
    EXPECT_EQ(g_bImageShown, 0);
    EXPECT_EQ(g_nDisplayState, 0);
    delete another;
    // Nothing shown: the zoom items are greyed and the initial extents leave the region alone.
    Command(ID_ZOOM_200);
    for (UINT id = ID_ZOOM_20; id <= ID_ZOOM_500; ++id) EXPECT_TRUE(MenuGreyed(id)) << id;
    // The region's left column comes out one below the scroll position, 3 giving 2, so the test
    // can show that the extents below leave this region alone.
    ScrollTo(3, 3);
    const RECT kept = g_rcImageVisible;
    ASSERT_EQ(kept.left, 2);
    SetInitialExtents();
    EXPECT_TRUE(::EqualRect(&kept, &g_rcImageVisible));
    // The image is shown again so the test ends with an image shown, as it found it.
    Command(ID_SHOW_BUFFER1);
}

}  // namespace
}  // namespace displaytest
