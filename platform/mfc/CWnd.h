// CWnd: a window handle with its message map. Windows that this layer creates or subclasses are
// "permanent": their messages go through AfxWndProc to the object's map, and what the map leaves goes to
// the window's original procedure. Windows found by handle only are temporary wrappers until idle time.
#pragma once

#include "CCmdTarget.h"
#include "CException.h"
#include "CString.h"
#include "Gdi.h"
#include "Geometry.h"
#include "Menu.h"
#include "afxres.h"

// Forward declarations are enough here because this header uses these types only through pointers
// and references.
class CDataExchange;
class CScrollBar;
class CFrameWnd;
struct CCreateContext;

// Each object wraps at most one window, whose handle is m_hWnd. Code elsewhere gets objects as
// pointers, from FromHandle or from members such as GetParent, and does not build them by value.
class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    // Explicit, so an HWND never turns into a CWnd by implicit conversion.
    explicit CWnd(HWND wnd);
    ~CWnd() override;
    // Copying is deleted because the object stands for one window in the handle maps. Pass CWnd
    // pointers instead.
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Handle maps.
    static CWnd* PASCAL FromHandle(HWND wnd);
    static CWnd* PASCAL FromHandlePermanent(HWND wnd);
    static void PASCAL DeleteTempMap();
    // Attach and Detach bind m_hWnd to a handle and release it. SubclassWindow and SubclassDlgItem
    // also make the window permanent, so its messages reach this object's map.
    BOOL Attach(HWND wnd);
    HWND Detach();
    BOOL SubclassWindow(HWND wnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Lets a CWnd be passed wherever the Windows API expects an HWND.
    operator HWND() const { return m_hWnd; }

    // Creation and destruction.
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        CCreateContext* context = nullptr);
    // For a child window the HMENU argument carries the control ID rather than a menu, as
    // CreateWindowEx requires. The other overload takes a CWnd parent and a UINT id for that case.
    virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                          int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();
    // The structure is passed by non-const reference, so an override can change the class, style
    // or size before the window is made.
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);

    // Message processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Called last, after the window is gone. CControlBar overrides it to delete itself, so an
    // override must not touch members after deleting this.
    virtual void PostNcDestroy();
    // RunModalLoop runs until ContinueModal says to stop. EndModalLoop supplies the loop's result,
    // and the WF_ flags below in m_nFlags record the loop's state.
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int result);
    int RunModalLoop(DWORD flags = 0);
    // Passes the message returned by AfxGetCurrentMessage to the window's default processing. It
    // has meaning only inside a message handler, as in CStatusBar::OnSize.
    LRESULT Default();
    // Waits until the window has processed the message. PostMessage only queues the message and
    // returns at once. Both use the ANSI entry points.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    // Data exchange (dialogs and form views).
    virtual void DoDataExchange(CDataExchange* dx);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Help: the class library's routes to the application's help.
    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
    virtual void HtmlHelp(DWORD_PTR data, UINT command = 0x000F);

    // State and text.
    void SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
    int GetWindowText(LPSTR text, int maxCount) const { return ::GetWindowTextA(m_hWnd, text, maxCount); }
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
    // Window and extended styles fit in 32 bits, so the cast from LONG_PTR loses nothing.
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)); }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    int SetDlgCtrlID(int id);
    BOOL ShowWindow(int cmdShow) { return ::ShowWindow(m_hWnd, cmdShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    // Dereferences wnd, so the argument must not be null.
    BOOL IsChild(const CWnd* wnd) const { return ::IsChild(m_hWnd, wnd->m_hWnd); }
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON icon, BOOL big);

    // Size, position and painting.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
    void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
    void ClientToScreen(LPRECT rect) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
    void ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(LPCRECT rect = nullptr, CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // Each DC from GetDC or GetWindowDC must be returned through ReleaseDC on this same window, or
    // the system DC leaks.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* dc);

    // Relatives.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    // Results pass through FromHandle, so they may be temporary wrappers. This holds for every
    // relative and the focus, active and desktop lookups below.
    CWnd* GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
    CWnd* GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }
    CWnd* GetDescendantWindow(int id, BOOL onlyPermanent = FALSE) const;
    static CWnd* PASCAL GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    static CWnd* PASCAL GetFocus() { return FromHandle(::GetFocus()); }
    static CWnd* PASCAL GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
    static CWnd* PASCAL FindWindow(LPCSTR className, LPCSTR windowName)
    {
        return FromHandle(::FindWindowA(className, windowName));
    }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }

    // Dialog items.
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    // Gives the raw handle without creating any wrapper, for callers that only need the HWND.
    void GetDlgItem(int id, HWND* wnd) const { *wnd = ::GetDlgItem(m_hWnd, id); }
    CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
    void CheckRadioButton(int first, int last, int check) { ::CheckRadioButton(m_hWnd, first, last, check); }
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    int GetCheckedRadioButton(int first, int last) const;
    void SetDlgItemText(int id, LPCSTR text) { ::SetDlgItemTextA(m_hWnd, id, text); }
    int GetDlgItemText(int id, CString& text) const;
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const
    {
        return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
    }
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
    }

    // Menus, timers, scroll bars, message boxes.
    CMenu* GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
    // A null menu sends a null handle, which removes the window's menu.
    BOOL SetMenu(CMenu* menu) { return ::SetMenu(m_hWnd, menu != nullptr ? menu->m_hMenu : nullptr); }
    void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
    CMenu* GetSystemMenu(BOOL revert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert)); }
    // With a null timerProc, expiry arrives as WM_TIMER and reaches OnTimer through the map. The
    // id returned is the one to pass to KillTimer.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void(CALLBACK* timerProc)(HWND, UINT, UINT_PTR, DWORD))
    {
        return ::SetTimer(m_hWnd, id, elapse, timerProc);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, bar, pos, redraw); }
    int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE)
    {
        ::SetScrollRange(m_hWnd, bar, minPos, maxPos, redraw);
    }
    void GetScrollRange(int bar, LPINT minPos, LPINT maxPos) const { ::GetScrollRange(m_hWnd, bar, minPos, maxPos); }
    // The UINT bar code is cast to the int that ShowScrollBar takes.
    void ShowScrollBar(UINT bar, BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, static_cast<int>(bar), show); }
    // A plain Windows message box; the caption defaults to the application's name.
    int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK);

    // Message handlers with the class library's defaults (the window's original processing).
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);

    // Walks a popup menu's items and updates each one through this window's command route.
    void UpdateMenuCommands(CMenu* popup, BOOL disableIfNoHandler);

    // Fixed objects meant for SetWindowPos's insertAfter argument, to choose a z-order place
    // rather than a sibling window.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // Null while no window is attached. CStatusBar::UpdateAllPanes tests this before sending
    // anything.
    HWND m_hWnd;

protected:
    // The window's procedure from before subclassing, where messages the map leaves are sent.
    WNDPROC m_pfnSuper;
    // Holds the value that RunModalLoop returns once the modal loop ends.
    int m_nModalResult;
    // Bit set of the WF_ values defined after the class.
    int m_nFlags;

    // Friends, so the shared window procedure can reach m_pfnSuper, m_nFlags and the protected
    // handlers.
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT AfxCallWndProc(CWnd*, HWND, UINT, WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};

// Flags of CWnd::m_nFlags.
#define WF_CONTINUEMODAL 0x0002
// Set while this window is running a modal loop.
#define WF_MODALLOOP 0x0004

LRESULT CALLBACK AfxWndProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT AfxCallWndProc(CWnd* wnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Makes the next window created on this thread a permanent window of the given object.
void AfxHookWindowCreate(CWnd* wnd);
// Call after a create attempt, so that a hook no window claimed cannot catch a later, unrelated
// window on this thread.
BOOL AfxUnhookWindowCreate();
// A window class name registered with the given styles, cursor, background and icon (default procedure).
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                           HICON icon = nullptr);
// The message this thread is dispatching now (for Default()).
const MSG* AfxGetCurrentMessage();
// Frees the temporary wrappers of windows, menus, device contexts and GDI objects of this thread.
void AfxDeleteTempMaps();
