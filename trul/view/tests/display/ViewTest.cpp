// The view's own handlers: its child scroll bars, the minimum tracking size, the bed-status timer and the
// initial update.
#include "DisplayFixture.h"

#include "FeedlinkSim.h"
#include "MainFrame.h"
#include "TrulResource.h"
#include "TrulTestHarness.h"

#include <string>

namespace displaytest {
namespace {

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
    EXPECT_EQ(hStyle & SBS_VERT, 0);
    EXPECT_EQ(vStyle & SBS_VERT, SBS_VERT);
    // The view took its scroll-bar sizes from the system.
    EXPECT_EQ(savedHBar, ::GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(savedVBar, ::GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(DisplayTest, MinimumTrackingSizeIsAQuarterOfTheScreen)
{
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
    void TearDown() override
    {
        trul::testing::UseScenario("");
        DisplayTest::TearDown();
    }
    CStatusBar& StatusBar() { return trul::testing::TrulFrame()->m_wndStatusBar; }
};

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
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 1);
    EXPECT_NE(std::string(StatusBar().GetPaneText(0)), "Scanner Status Failure");
}

TEST_F(DisplayTest, InitialUpdateResetsTheZoomAndStartsTimerOne)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    Command(ID_ZOOM_300);
    HWND window = view->GetSafeHwnd();
    ::KillTimer(window, BED_STATUS_TIMER);
    view->SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(g_nZoomCommand, ID_ZOOM_100);
    EXPECT_EQ(g_nZoomNumerator, 1);
    EXPECT_EQ(g_nZoomDenominator, 1);
    EXPECT_EQ(g_nScrollPageDivisor, 10);
    // The timer runs again: its first tick arrives.
    const DWORD start = ::GetTickCount();
    bool ticked = false;
    while (!ticked && ::GetTickCount() - start < 5000) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_TIMER);
        MSG msg;
        ticked = ::PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE) && msg.wParam == BED_STATUS_TIMER;
    }
    EXPECT_TRUE(ticked);
}

TEST_F(DisplayTest, ConstructingAViewHidesTheImage)
{
    UseImage(400, 300);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    ASSERT_EQ(g_bImageShown, 1);
    CRuntimeClass* runtime = RUNTIME_CLASS(CTrulView);
    CObject* another = runtime->CreateObject();
    ASSERT_NE(another, nullptr);
    EXPECT_EQ(g_bImageShown, 0);
    delete another;
}

}  // namespace
}  // namespace displaytest
