/*
 * Runs a top-level frame window. LoadFrame reads the title, menu, icon and accelerators under one
 * resource id and creates the window. The WM_CREATE handler then builds the view from a creation
 * context and lays out the children. RecalcLayout stacks visible control bars against the top and
 * bottom edges and gives the rest to the pane with AFX_IDW_PANE_FIRST. m_pViewActive drives
 * command routing, focus, the active document and the title. It is cleared in OnDestroy, and the
 * frame deletes itself in PostNcDestroy, so it must be allocated with new.
 */
#include "CFrameWnd.h"

#include "CDocument.h"
#include "CView.h"
#include "CWinApp.h"
#include "ControlBars.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_RANGE(ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_bAutoMenuEnable(TRUE), m_hAccelTable(nullptr), m_nIDHelp(0), m_bTitleChanged(FALSE), m_pViewActive(nullptr)
{
}

CFrameWnd::~CFrameWnd()
{
    if (m_hAccelTable != nullptr) ::DestroyAcceleratorTable(m_hAccelTable);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return TRUE;
}

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       LPCSTR menuName, DWORD exStyle, CCreateContext* context)
{
    HMENU menu = nullptr;
    if (menuName != nullptr) {
        menu = ::LoadMenuA(AfxGetResourceHandle(), menuName);
        if (menu == nullptr) {
            // Failure cleans up as a failed window creation would; with this class's PostNcDestroy
            // the frame object is deleted, so the caller must not use it after FALSE.
            PostNcDestroy();
            return FALSE;
        }
    }
    m_strTitle = windowName;
    // Only the exact rectDefault pattern counts as default; any other rectangle is converted to
    // position plus width and height.
    bool useDefault = rect.left == CW_USEDEFAULT && rect.right == 0;
    BOOL created = CreateEx(exStyle, className, windowName, style, useDefault ? CW_USEDEFAULT : rect.left,
                            useDefault ? CW_USEDEFAULT : rect.top, useDefault ? CW_USEDEFAULT : rect.right - rect.left,
                            useDefault ? CW_USEDEFAULT : rect.bottom - rect.top,
                            parent != nullptr ? parent->m_hWnd : nullptr, menu, context);
    if (!created) {
        // A menu not yet attached to a window is not freed by the system, so it is destroyed here.
        if (menu != nullptr) ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD defaultStyle, CWnd* parent, CCreateContext* context)
{
    m_nIDHelp = resourceId;
    CString full;
    if (full.LoadString(resourceId)) {
        int end = full.Find('\n');
        // The title is the text before the first newline, e.g. Editor, newline, Doc gives Editor;
        // a missing string leaves m_strTitle as it was.
        m_strTitle = end < 0 ? full : full.Left(end);
    }
    HINSTANCE resources = AfxGetResourceHandle();
    LPCSTR className = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                           ::LoadIconA(resources, MAKEINTRESOURCEA(resourceId)));
    CString title = m_strTitle;
    if (!Create(className, title, defaultStyle, rectDefault, parent, MAKEINTRESOURCEA(resourceId), 0, context))
        return FALSE;
    LoadAccelTable(MAKEINTRESOURCEA(resourceId));
    // Without a creation context the frame sends the initial-update message itself; with one, that
    // is left to InitialUpdateFrame, which sends it when making the frame visible.
    if (context == nullptr) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCSTR name)
{
    // Loads once; a second call returns FALSE and keeps the first table.
    if (m_hAccelTable != nullptr) return FALSE;
    m_hAccelTable = ::LoadAcceleratorsA(AfxGetResourceHandle(), name);
    return m_hAccelTable != nullptr;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1) return -1;
    // The context passed to Create arrives here through the creation parameters.
    CCreateContext* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    if (!OnCreateClient(cs, context)) return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    if (context != nullptr && context->m_pNewViewClass != nullptr) return CreateView(context) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    // Creates the view from its runtime class; an object that is not a window is deleted and
    // counts as failure.
    CObject* object = context->m_pNewViewClass->CreateObject();
    if (object == nullptr || !object->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete object;
        return nullptr;
    }
    CWnd* view = static_cast<CWnd*>(object);
    // A failed creation deletes the view through PostNcDestroy.
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, id, context)) return nullptr;
    return view;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* previous = m_pViewActive;
    if (view == previous) return;
    m_pViewActive = view;
    // The old view is told of its deactivation before the new one of its activation; notify FALSE
    // only switches the pointer.
    if (notify && previous != nullptr) previous->OnActivateView(FALSE, view, previous);
    if (notify && view != nullptr) view->OnActivateView(TRUE, view, previous);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_hWnd == nullptr) return;
    CRect client;
    GetClientRect(&client);
    // Bars along the bottom and the top, in z-order; the first pane takes what is left.
    for (HWND child = ::GetTopWindow(m_hWnd); child != nullptr; child = ::GetNextWindow(child, GW_HWNDNEXT)) {
        CWnd* wnd = FromHandlePermanent(child);
        if (wnd == nullptr || !wnd->IsKindOf(RUNTIME_CLASS(CControlBar))) continue;
        CControlBar* bar = static_cast<CControlBar*>(wnd);
        if (!bar->IsVisible()) continue;
        CSize size = bar->CalcFixedLayout(TRUE, TRUE);
        if (bar->m_dwStyle & CBRS_ALIGN_TOP) {
            bar->SetWindowPos(nullptr, client.left, client.top, client.Width(), size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
            client.top += size.cy;
        } else {
            bar->SetWindowPos(nullptr, client.left, client.bottom - size.cy, client.Width(), size.cy,
                              SWP_NOZORDER | SWP_NOACTIVATE);
            client.bottom -= size.cy;
        }
    }
    // E.g. in a 400-pixel-high client, a 30-pixel top bar and a 20-pixel bottom bar leave the pane
    // from 30 to 380, 350 high.
    HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (pane != nullptr) {
        // Keeps the height from going negative when the bars need more than the client area.
        if (client.bottom < client.top) client.bottom = client.top;
        ::SetWindowPos(pane, nullptr, client.left, client.top, client.Width(), client.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CFrameWnd::ActivateFrame(int cmdShow)
{
    // -1 means: restore a minimized window, keep a visible one as it is, or show a hidden one
    // normally.
    if (cmdShow == -1) cmdShow = IsWindowVisible() ? (IsIconic() ? SW_RESTORE : SW_SHOW) : SW_SHOWNORMAL;
    ShowWindow(cmdShow);
    if (::IsWindowVisible(m_hWnd)) BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible)
{
    CView* view = nullptr;
    // With no active view yet, the first pane becomes active without notifications; its activation
    // is announced once it is visible.
    if (GetActiveView() == nullptr) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pane != nullptr && pane->IsKindOf(RUNTIME_CLASS(CView))) {
            view = static_cast<CView*>(pane);
            SetActiveView(view, FALSE);
        }
    }
    if (makeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        int cmdShow = -1;
        CWinApp* app = AfxGetApp();
        if (app != nullptr && app->m_pMainWnd == this) {
            cmdShow = app->m_nCmdShow;
            // The show command the application was started with applies to the main frame once;
            // resetting it to -1 makes later activations use the default choice.
            app->m_nCmdShow = -1;
        }
        ActivateFrame(cmdShow);
        if (view != nullptr) view->OnActivateView(TRUE, view, view);
    }
    (void)doc;
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;
    CDocument* doc = GetActiveDocument();
    CString title = m_strTitle;
    if (addToTitle && doc != nullptr && !doc->GetTitle().IsEmpty()) {
        // E.g. frame App and document Report give Report - App with FWS_PREFIXTITLE and App -
        // Report without.
        if (GetStyle() & FWS_PREFIXTITLE) title = doc->GetTitle() + " - " + m_strTitle;
        else
            title = m_strTitle + " - " + doc->GetTitle();
    }
    CString current;
    GetWindowText(current);
    if (current != title) SetWindowText(title);
}

void CFrameWnd::SetMessageText(LPCSTR text)
{
    CWnd* bar = GetMessageBar();
    // Pane 0 of the status bar takes the text; another kind of message bar is left alone.
    if (bar != nullptr && bar->IsKindOf(RUNTIME_CLASS(CStatusBar))) static_cast<CStatusBar*>(bar)->SetPaneText(0, text);
}

CControlBar* CFrameWnd::GetControlBar(UINT id)
{
    CWnd* wnd = GetDescendantWindow(static_cast<int>(id), TRUE);
    return wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CControlBar)) ? static_cast<CControlBar*>(wnd) : nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (bar == nullptr) return;
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view (with its document) first, then the frame, then the application.
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    // Only keyboard messages go through the accelerator table; TRUE means the message became a
    // command and must not be dispatched again.
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && m_hAccelTable != nullptr)
        return ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg) != 0;
    return FALSE;
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

void CFrameWnd::OnSize(UINT type, int, int)
{
    Default();
    // Layout is skipped while minimized, when the client area has no size.
    if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    CDocument* doc = GetActiveDocument();
    // A FALSE from SaveModified, e.g. the user cancelling, leaves the window open.
    if (doc != nullptr && !doc->SaveModified()) return;
    if (app != nullptr && app->m_pMainWnd == this) {
        // The main frame closes every document; their frames, this one among them, go with them.
        HWND self = m_hWnd;
        app->CloseAllDocuments(FALSE);
        // Closing the documents may already have destroyed this frame, so it is destroyed only if
        // the handle still exists and still maps to this object.
        if (::IsWindow(self) && CWnd::FromHandlePermanent(self) == this) DestroyWindow();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // Cleared before the default handling so later routing and focus code see no view.
    m_pViewActive = nullptr;
    Default();
}

void CFrameWnd::OnSetFocus(CWnd*)
{
    if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr) m_pViewActive->SetFocus();
    else
        Default();
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu)
{
    if (sysMenu) return;
    UpdateMenuCommands(popup, m_bAutoMenuEnable);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Title refreshes requested through m_bTitleChanged are deferred to idle time and done once.
    if (m_bTitleChanged) {
        OnUpdateFrameTitle(TRUE);
        m_bTitleChanged = FALSE;
    }
    return 0;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI)
{
    CControlBar* bar = GetControlBar(cmdUI->m_nID);
    if (bar == nullptr) {
        // Ids with no matching bar are left to other handlers.
        cmdUI->ContinueRouting();
        return;
    }
    cmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnBarCheck(UINT id)
{
    CControlBar* bar = GetControlBar(id);
    if (bar != nullptr) ShowControlBar(bar, !bar->IsVisible(), FALSE);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* cmdUI)
{
    int key = cmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
              : cmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                 : VK_SCROLL;
    // The low bit of GetKeyState is the toggle state, so the indicator is enabled while Caps, Num
    // or Scroll Lock is on.
    cmdUI->Enable((::GetKeyState(key) & 1) != 0);
}
