// Frame, view and document from one template; menu, accelerators and status bar from the resources;
// command routing and command-UI; timers; printing and print preview.
#include "LayerTestApp.h"
#include "PrintPreview.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

// Each test gets a fresh frame, view and document from the one template, and TearDown exits them
// again, so no test sees another's windows.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object outlives every test, so its command count is reset here.
        theLayerApp.m_nAppCommands = 0;
        // A main window still present means the previous test's teardown did not close it.
        ASSERT_EQ(theLayerApp.m_pMainWnd, nullptr);
        // Kept static so the application holds exactly one template however many tests run.
        static CSingleDocTemplate* layerTemplate = nullptr;
        if (layerTemplate == nullptr) {
            layerTemplate = new CSingleDocTemplate(IDR_LAYER, RUNTIME_CLASS(CLayerDoc), RUNTIME_CLASS(CLayerFrame),
                                                   RUNTIME_CLASS(CLayerView));
            theLayerApp.AddDocTemplate(layerTemplate);
        }
        CCommandLineInfo info;
        // A default command line is FileNew, which builds document, frame and view through the
        // template and sets m_pMainWnd.
        ASSERT_TRUE(theLayerApp.ProcessShellCommand(info));
        m_frame = static_cast<CLayerFrame*>(theLayerApp.m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
        m_view = static_cast<CLayerView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_doc = static_cast<CLayerDoc*>(m_view->GetDocument());
        ASSERT_NE(m_doc, nullptr);
        // Pending messages are handled before the test body starts.
        PumpMessages();
    }

    void TearDown() override
    {
        // A test may already have closed the frame, so the main window is checked first.
        if (theLayerApp.m_pMainWnd != nullptr) theLayerApp.m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_EXIT);
        PumpMessages();
        MSG quit;
        // Exit posts WM_QUIT; removing it here keeps it from ending the next message loop at once.
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    CString StatusText(int pane)
    {
        char text[256] = {};
        // SB_GETTEXTA reads the control itself rather than the layer's copy of the text, so it
        // shows what is actually displayed.
        m_frame->m_wndStatusBar.SendMessage(SB_GETTEXTA, static_cast<WPARAM>(pane), reinterpret_cast<LPARAM>(text));
        return text;
    }

    CLayerFrame* m_frame = nullptr;
    CLayerView* m_view = nullptr;
    CLayerDoc* m_doc = nullptr;
};

TEST_F(FrameTest, TemplateBuildsFrameViewAndDocumentFromItsResource)
{
    CString title;
    m_frame->GetWindowText(title);
    EXPECT_EQ(title, "Layer Frame - Untitled");  // the document-name part of the string is empty
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_EQ(m_view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(m_view->GetParentFrame(), m_frame);
    EXPECT_EQ(m_view->m_nInitialUpdates, 1);
    EXPECT_EQ(m_frame->GetActiveDocument(), m_doc);
    POSITION pos = m_doc->GetFirstViewPosition();
    EXPECT_EQ(m_doc->GetNextView(pos), m_view);
    // GetNextView sets pos to null after the last view, so the document has exactly one.
    EXPECT_EQ(pos, nullptr);

    CMenu* menu = m_frame->GetMenu();
    ASSERT_NE(menu, nullptr);
    CString text;
    // Position 2 is the third top-level popup.
    menu->GetMenuString(2, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Test");
    HICON icon = reinterpret_cast<HICON>(GetClassLongPtrA(m_frame->m_hWnd, GCLP_HICON));
    EXPECT_NE(icon, nullptr);

    // The view fills the client area above the status bar.
    CRect client, viewRect, barRect;
    m_frame->GetClientRect(&client);
    m_view->GetWindowRect(&viewRect);
    m_frame->m_wndStatusBar.GetWindowRect(&barRect);
    // The view sits directly above the bar with no gap, and their heights add up to the client
    // height.
    EXPECT_EQ(viewRect.bottom, barRect.top);
    EXPECT_EQ(barRect.Height() + viewRect.Height(), client.Height());
}

TEST_F(FrameTest, CommandsFollowTheRouteViewDocumentFrameApplication)
{
    for (UINT id : {ID_CMD_VIEW, ID_CMD_DOC, ID_CMD_FRAME, ID_CMD_APP, ID_CMD_NONE})
        m_frame->SendMessage(WM_COMMAND, id);
    EXPECT_EQ(m_view->m_nCommands, 1);
    EXPECT_EQ(m_doc->m_nCommands, 1);
    EXPECT_EQ(m_frame->m_nCommands, 1);
    EXPECT_EQ(theLayerApp.m_nAppCommands, 1);

    m_frame->SendMessage(WM_COMMAND, ID_CMD_RANGE_FIRST);
    m_frame->SendMessage(WM_COMMAND, ID_CMD_RANGE_LAST);
    // The range handler receives the actual id, both ends of the range included.
    EXPECT_EQ(m_view->m_ranges, (std::vector<UINT>{ID_CMD_RANGE_FIRST, ID_CMD_RANGE_LAST}));

    // A command whose update handler disables it does not run.
    m_frame->SendMessage(WM_COMMAND, ID_CMD_DISABLED);
    // The update handler is asked before running, and a disabled command never reaches its
    // handler.
    EXPECT_EQ(m_frame->m_nDisabledRuns, 0);

    // 5 = 2 + 3, from wParam and lParam as the view's handler combines them.
    EXPECT_EQ(m_view->SendMessage(WM_LAYER_PING, 2, 3), 5);
}

TEST_F(FrameTest, PopupMenuIsUpdatedThroughTheRoute)
{
    CMenu* popup = m_frame->GetMenu()->GetSubMenu(2);
    ASSERT_NE(popup, nullptr);
    // WM_INITMENUPOPUP makes the frame run the command-UI route for each item of the popup.
    m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->m_hMenu), MAKELPARAM(2, FALSE));
    auto state = [&](UINT id) { return popup->GetMenuState(id, MF_BYCOMMAND); };
    EXPECT_FALSE(state(ID_CMD_VIEW) & MF_GRAYED);
    EXPECT_FALSE(state(ID_CMD_APP) & MF_GRAYED);
    EXPECT_TRUE(state(ID_CMD_NONE) & MF_GRAYED);      // no handler anywhere
    EXPECT_TRUE(state(ID_CMD_DISABLED) & MF_GRAYED);  // its update handler says so
    EXPECT_TRUE(state(ID_CMD_CHECKED) & MF_CHECKED);

    CMenu* file = m_frame->GetMenu()->GetSubMenu(0);
    m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->m_hMenu), MAKELPARAM(0, FALSE));
    EXPECT_TRUE(file->GetMenuState(ID_FILE_NEW, MF_BYCOMMAND) & MF_GRAYED);  // the program maps no New
    EXPECT_FALSE(file->GetMenuState(ID_APP_EXIT, MF_BYCOMMAND) & MF_GRAYED);

    CMenu* view = m_frame->GetMenu()->GetSubMenu(1);
    m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view->m_hMenu), MAKELPARAM(1, FALSE));
    EXPECT_TRUE(view->GetMenuState(ID_VIEW_STATUS_BAR, MF_BYCOMMAND) & MF_CHECKED);
    // Hides the bar; the next WM_INITMENUPOPUP takes the check mark from its visibility.
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(m_frame->m_wndStatusBar.IsWindowVisible());
    m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view->m_hMenu), MAKELPARAM(1, FALSE));
    EXPECT_FALSE(view->GetMenuState(ID_VIEW_STATUS_BAR, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(FrameTest, AcceleratorsFromTheResourceReachTheRoute)
{
    ACCEL entries[8];
    // The table holds exactly the two entries of the frame's resource.
    ASSERT_EQ(CopyAcceleratorTableA(m_frame->m_hAccelTable, entries, 8), 2);
    MSG key{m_view->m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001, 0, {0, 0}};
    // TRUE means the key was translated into a command, whose handling is counted after the pump.
    EXPECT_TRUE(theLayerApp.PreTranslateMessage(&key));
    PumpMessages();
    EXPECT_EQ(m_view->m_nCommands, 1);
    // F6 names a command that is disabled now: translated, but not run.
    MSG disabled{m_view->m_hWnd, WM_KEYDOWN, VK_F6, 0x00400001, 0, {0, 0}};
    theLayerApp.PreTranslateMessage(&disabled);
    PumpMessages();
    EXPECT_EQ(m_frame->m_nDisabledRuns, 0);
}

TEST_F(FrameTest, StatusBarPanesTextsAndIdleUpdate)
{
    CStatusBar& bar = m_frame->m_wndStatusBar;
    EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
    // 59393 is 0xE801, AFX_IDW_STATUS_BAR, in decimal.
    EXPECT_EQ(bar.GetDlgCtrlID(), 59393);
    ASSERT_EQ(bar.GetCount(), 2);
    // Pane 0 is ID_SEPARATOR, the pane for status messages.
    EXPECT_EQ(bar.GetItemID(0), 0u);
    EXPECT_EQ(bar.GetItemID(1), static_cast<UINT>(ID_INDICATOR_ONE));
    EXPECT_EQ(bar.CommandToIndex(ID_INDICATOR_ONE), 1);
    EXPECT_EQ(bar.GetPaneText(1), "Indicator One Text");
    UINT id, style;
    int width;
    bar.GetPaneInfo(1, id, style, width);
    CClientDC dc(&bar);
    dc.SelectObject(bar.GetFont());
    // The pane is made as wide as its text in the bar's font.
    EXPECT_EQ(width, dc.GetTextExtent(CString("Indicator One Text")).cx);

    EXPECT_TRUE(bar.SetPaneText(0, "Bed clear"));
    EXPECT_EQ(StatusText(0), "Bed clear");
    // Index 5 is outside the two panes, so SetPaneText returns FALSE.
    EXPECT_FALSE(bar.SetPaneText(5, "outside"));

    // Idle time: the indicator has no update handler, so it is disabled and shows no text; its text is kept.
    PumpMessages();
    EXPECT_TRUE(bar.GetPaneStyle(1) & SBPS_DISABLED);
    EXPECT_EQ(StatusText(1), "");
    EXPECT_EQ(bar.GetPaneText(1), "Indicator One Text");
    EXPECT_EQ(StatusText(0), "Bed clear");

    CFont font;
    font.CreatePointFont(120, "Arial");
    // The bar uses the font's handle; it is set back to null before font's destructor deletes the
    // object.
    bar.SetFont(&font);
    EXPECT_EQ(bar.GetFont()->m_hObject, font.m_hObject);
    bar.SetFont(nullptr, FALSE);
}

TEST_F(FrameTest, TimerMessagesReachTheView)
{
    // Timer 3 fires every 10 ms; the loop pumps until two ticks or 3 seconds, and unsigned tick
    // subtraction stays right across wraparound.
    m_view->SetTimer(3, 10, nullptr);
    DWORD start = GetTickCount();
    while (m_view->m_nTimerTicks < 2 && GetTickCount() - start < 3000) {
        PumpMessages();
        Sleep(5);
    }
    EXPECT_EQ(m_view->m_nTimerTicks, 2);
}

TEST_F(FrameTest, ExitClosesDocumentAndFrameAndEndsTheLoop)
{
    HWND frame = m_frame->m_hWnd;
    HWND view = m_view->m_hWnd;
    // SendMessage returns after the frame has closed: both windows are gone, m_pMainWnd is cleared
    // and WM_QUIT is posted.
    m_frame->SendMessage(WM_COMMAND, ID_APP_EXIT);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(theLayerApp.m_pMainWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(frame), nullptr);
    MSG quit;
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(FrameTest, PrintingDrawsEachPageThroughOnDraw)
{
    // s_pages sets how many pages the view prints; it goes back to 1 at the end for the other
    // tests.
    CLayerView::s_pages = 2;
    m_frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    ASSERT_NE(CLayerView::s_lastPrint, nullptr);
    std::vector<std::string> texts = MetafileTexts(CLayerView::s_lastPrint);
    // Each page starts with its header, then the view's own drawing.
    EXPECT_EQ(texts, (std::vector<std::string>{"Page 1", "Layer view drawing", "Page 2", "Layer view drawing"}));
    CLayerView::s_pages = 1;
}

TEST_F(FrameTest, PrintPreviewRecordsThePagesAndClosesWithEscape)
{
    CLayerView::s_pages = 3;
    m_frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    // Resetting right after the command shows the pages were recorded when the preview was made.
    CLayerView::s_pages = 1;
    HWND previewWindow = FindWindowA(nullptr, "Print Preview");
    ASSERT_NE(previewWindow, nullptr);
    // Found by caption, then mapped back to its object through the permanent map.
    auto* preview = static_cast<CPreviewWnd*>(CWnd::FromHandlePermanent(previewWindow));
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetPageCount(), 3);
    // Index 2 is the third page.
    EXPECT_EQ(MetafileTexts(preview->GetPage(2)), (std::vector<std::string>{"Page 3", "Layer view drawing"}));
    preview->SendMessage(WM_KEYDOWN, VK_NEXT);
    // Page Down moves from page 0 to page 1.
    EXPECT_EQ(preview->GetCurrentPage(), 1);
    preview->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    // Esc destroys the window, and the object deletes itself, so preview must not be used
    // afterwards.
    EXPECT_FALSE(IsWindow(previewWindow));
}

}  // namespace
