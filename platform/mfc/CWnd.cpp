/*
 * Maps window handles to C++ window objects, one set of tables per thread, and routes window
 * messages into those objects. An object becomes permanent through Attach or through subclassing
 * during creation: CreateEx installs a CBT hook that subclasses the new window to AfxWndProc
 * before its first message. From then on AfxWndProc finds the object, records the current message
 * for Default, and dispatches through OnWndMsg to commands or the message map, falling back to the
 * previous window procedure. FromHandle wraps handles that have no object in temporary wrappers,
 * which AfxDeleteTempMaps frees. WM_NCDESTROY restores the old procedure, detaches the object and
 * calls PostNcDestroy last.
 */
#include "CWnd.h"

#include "CFrameWnd.h"
#include "CWinApp.h"
#include "DataExchange.h"
#include "ModuleState.h"

#include <memory>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

// The windows of this thread: permanent objects, temporary wrappers, the object waiting for its window to
// be created, and the message being dispatched. Allocated once per thread and never freed, so that static
// window objects can still look themselves up while the program ends.
struct ThreadWindows {
    // Objects attached with Attach, keyed by handle; Detach removes an entry only while it still
    // points to the detaching object.
    std::unordered_map<HWND, CWnd*> permanent;
    // Wrappers made by FromHandle for handles without a permanent object; they are owned here and
    // freed by DeleteTempMap or by Attach.
    std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
    // The object that the next HCBT_CREATEWND event on this thread binds to; it is cleared as soon
    // as it is used, so one object never binds two windows.
    CWnd* pWndInit = nullptr;
    HHOOK hook = nullptr;
    // The message AfxCallWndProc is dispatching, saved and restored around each nested call so
    // Default sees its own message.
    MSG current{};
};

ThreadWindows& Windows()
{
    thread_local ThreadWindows* windows = new ThreadWindows();
    return *windows;
}

// Runs for every CBT event on the thread while the hook is set. HCBT_CREATEWND comes before the
// window gets WM_NCCREATE and WM_CREATE, so the bound object already receives those first
// messages.
LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    ThreadWindows& windows = Windows();
    if (code == HCBT_CREATEWND && windows.pWndInit != nullptr) {
        CWnd* wnd = windows.pWndInit;
        windows.pWndInit = nullptr;
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        // Subclassing attaches the object and puts AfxWndProc in place of the class procedure,
        // keeping the old procedure in m_pfnSuper for DefWindowProc.
        wnd->SubclassWindow(hWnd);
    }
    // Every event is passed on so other hooks on the thread still see it.
    return ::CallNextHookEx(windows.hook, code, wParam, lParam);
}

}  // namespace

// Wrappers of the special z-order handles, passed as insertAfter to SetWindowPos. They are never
// attached, so their destructors leave those handles alone.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr), m_nModalResult(0), m_nFlags(0) {}

// Wraps a handle without registering it; FromHandle builds its temporary wrappers with this
// constructor, and the z-order constants use it too.
CWnd::CWnd(HWND wnd) : m_hWnd(wnd), m_pfnSuper(nullptr), m_nModalResult(0), m_nFlags(0) {}

CWnd::~CWnd()
{
    // Only an object that is the permanent owner of its window destroys it; temporary wrappers and
    // detached objects leave the window alone.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) {
        // The window outlives its object: destroy it so no message reaches a dead object.
        ::DestroyWindow(m_hWnd);
        // WM_NCDESTROY through AfxWndProc normally detaches already; this detaches when it did
        // not, so the map never keeps a pointer to this object.
        if (m_hWnd != nullptr) Detach();
    }
}

// Each call must be paired with AfxUnhookWindowCreate once CreateWindowExA returns; a pending
// object from an earlier call is overwritten.
void AfxHookWindowCreate(CWnd* wnd)
{
    // Creations nest (a frame creates its view in WM_CREATE): one hook serves them all.
    ThreadWindows& windows = Windows();
    if (windows.hook == nullptr)
        windows.hook = ::SetWindowsHookExA(WH_CBT, CreationHook, nullptr, ::GetCurrentThreadId());
    windows.pWndInit = wnd;
}

BOOL AfxUnhookWindowCreate()
{
    // The hook lives only while a creation is pending, so no hook of this module outlives the module.
    ThreadWindows& windows = Windows();
    // TRUE means the hook bound the object to a window; FALSE means no creation event took it.
    BOOL consumed = windows.pWndInit == nullptr;
    windows.pWndInit = nullptr;
    if (windows.hook != nullptr) {
        ::UnhookWindowsHookEx(windows.hook);
        windows.hook = nullptr;
    }
    return consumed;
}

const MSG* AfxGetCurrentMessage()
{
    // The record holds zeros outside any dispatch and changes with each nested message, so read it
    // only inside a handler.
    return &Windows().current;
}

// Frees the temporary wrappers of windows, menus and device contexts; pointers obtained from
// FromHandle before this call must not be used afterwards. RunModalLoop calls it before waiting
// for messages.
void AfxDeleteTempMaps()
{
    CWnd::DeleteTempMap();
    CMenu::DeleteTempMap();
    CDC::DeleteTempMap();
}

LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    // The name encodes the attributes, so equal requests share one class.
    thread_local char name[96];
    HINSTANCE instance = AfxGetInstanceHandle();
    wsprintfA(name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(instance), classStyle, static_cast<void*>(cursor),
              static_cast<void*>(background), static_cast<void*>(icon));
    WNDCLASSA existing;
    // A class with the same name was registered by an earlier equal request, so it is reused.
    if (::GetClassInfoA(instance, name, &existing)) return name;
    WNDCLASSA wc{};
    wc.style = classStyle;
    // The class procedure is DefWindowProcA; the framework's routing comes from the creation hook
    // subclassing each window, not from the class.
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    // A registration failure is thrown as a resource exception rather than returned as a null
    // name.
    if (!::RegisterClassA(&wc)) AfxThrowResourceException();
    return name;
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND wnd)
{
    // A null handle gives null without touching the maps.
    if (wnd == nullptr) return nullptr;
    auto& permanent = Windows().permanent;
    auto found = permanent.find(wnd);
    return found != permanent.end() ? found->second : nullptr;
}

CWnd* PASCAL CWnd::FromHandle(HWND wnd)
{
    if (wnd == nullptr) return nullptr;
    if (CWnd* permanent = FromHandlePermanent(wnd)) return permanent;
    // operator[] inserts an empty slot for a new handle, and the next line fills it. The wrapper
    // lives until DeleteTempMap, so callers must not keep it across idle time.
    std::unique_ptr<CWnd>& temporary = Windows().temporary[wnd];
    if (!temporary) temporary = std::make_unique<CWnd>(wnd);
    return temporary.get();
}

void PASCAL CWnd::DeleteTempMap()
{
    auto& temporary = Windows().temporary;
    // Handles are cleared first, so the wrappers' destructors never touch the windows.
    for (auto& item : temporary) item.second->m_hWnd = nullptr;
    temporary.clear();
}

BOOL CWnd::Attach(HWND wnd)
{
    // A null handle, an object that already has a window, or a window that already has a permanent
    // object each return FALSE and change nothing.
    if (wnd == nullptr || m_hWnd != nullptr) return FALSE;
    ThreadWindows& windows = Windows();
    if (windows.permanent.count(wnd) != 0) return FALSE;
    // A temporary wrapper of the same window is retired, so lookups find this object.
    auto temporary = windows.temporary.find(wnd);
    if (temporary != windows.temporary.end()) {
        // The wrapper's handle is cleared before the wrapper is deleted, so its destructor leaves
        // the window alone.
        temporary->second->m_hWnd = nullptr;
        windows.temporary.erase(temporary);
    }
    windows.permanent[wnd] = this;
    m_hWnd = wnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND wnd = m_hWnd;
    if (wnd != nullptr) {
        auto& permanent = Windows().permanent;
        auto found = permanent.find(wnd);
        // Only an entry that points to this object is removed, so detaching an object that is not
        // the registered owner cannot unregister another.
        if (found != permanent.end() && found->second == this) permanent.erase(found);
    }
    m_hWnd = nullptr;
    return wnd;
}

BOOL CWnd::SubclassWindow(HWND wnd)
{
    // Attaching comes first, so a failure leaves the window procedure untouched.
    if (!Attach(wnd)) return FALSE;
    WNDPROC previous =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // When AfxWndProc was already installed it is not saved, so DefWindowProc uses DefWindowProcA
    // instead of calling back into AfxWndProc.
    if (previous != &AfxWndProc) m_pfnSuper = previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    // The id is looked up among the parent's children; a missing item gives FALSE.
    HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    return control != nullptr && SubclassWindow(control);
}

HWND CWnd::UnsubclassWindow()
{
    // The saved procedure is restored only if one was saved; a window whose procedure was already
    // AfxWndProc keeps it.
    if (m_pfnSuper != nullptr) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        m_pfnSuper = nullptr;
    }
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    // A window with no class gets a shared class with double-click messages, the arrow cursor and
    // the system window colour; COLOR_WINDOW + 1 is the system's way of naming a system colour as
    // a brush.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return TRUE;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context)
{
    // WS_CHILD is always added, and the rectangle becomes position and size: {10, 20, 110, 70}
    // gives x 10, y 20, width 100, height 50.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent != nullptr ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param)
{
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent != nullptr ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param)
{
    // An object already bound to a window cannot create a second one.
    if (m_hWnd != nullptr) return FALSE;
    CREATESTRUCTA cs{};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = idOrMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = param;
    // PreCreateWindow may change any field of cs. When it refuses, PostNcDestroy gets the same
    // chance to clean up that it gets after a window is destroyed.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // The hook is set just before CreateWindowExA and removed just after, so only this creation
    // binds to the object.
    AfxHookWindowCreate(this);
    HWND wnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // The hook is removed before the result is checked, so it cannot bind a later, unrelated
    // window.
    AfxUnhookWindowCreate();
    if (wnd == nullptr) {
        // WM_NCDESTROY has already detached the object when creation failed after the hook.
        if (m_hWnd != nullptr) Detach();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr) return FALSE;
    // The object stays attached until WM_NCDESTROY arrives during this call.
    return ::DestroyWindow(m_hWnd);
}

// Empty by default. Classes that must free themselves after their window is gone override it;
// OnNcDestroy calls it last, and CreateEx calls it when PreCreateWindow refuses.
void CWnd::PostNcDestroy() {}

LRESULT CALLBACK AfxWndProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window whose object was never attached or is already detached gets default processing.
    CWnd* object = CWnd::FromHandlePermanent(wnd);
    if (object == nullptr) return ::DefWindowProcA(wnd, message, wParam, lParam);
    return AfxCallWndProc(object, wnd, message, wParam, lParam);
}

LRESULT AfxCallWndProc(CWnd* wnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ThreadWindows& windows = Windows();
    // The whole record is saved and restored, so a message sent from inside a handler leaves
    // Default's view of the outer message unchanged.
    MSG previous = windows.current;
    windows.current.hwnd = hWnd;
    windows.current.message = message;
    windows.current.wParam = wParam;
    windows.current.lParam = lParam;
    LRESULT result = 0;
    try {
        result = wnd->WindowProc(message, wParam, lParam);
        if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == wnd) {
            // A class that handled WM_NCDESTROY itself without the base: finish the clean-up here.
            wnd->OnNcDestroy();
        }
    } catch (CException* e) {
        // An exception must not unwind through the system's window code: report it as the class library does.
        e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
        result = 0;
    }
    // Reached on both the normal and the exception path, because the exception is caught above.
    windows.current = previous;
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Anything the commands and the map leave unhandled goes to the previous procedure.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT local = 0;
    // Callers may pass null when they do not need the result.
    if (result == nullptr) result = &local;
    if (message == WM_COMMAND) {
        // A handled command answers 1; an unhandled one returns FALSE, so WindowProc passes it to
        // the default procedure.
        if (OnCommand(wParam, lParam)) {
            *result = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        return OnNotify(wParam, lParam, result);
    }
    if (message == WM_NCDESTROY) {
        // The map may handle it; the clean-up of the object always runs.
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, 0, 0);
        if (entry != nullptr) {
            AFX_MSGCALL call{message, wParam, lParam, 0, 0, nullptr, 0};
            entry->pfn(this, call);
        }
        // m_hWnd is already null if the map handler ran the base clean-up itself, so the clean-up
        // is not repeated.
        if (m_hWnd != nullptr) OnNcDestroy();
        *result = 0;
        return TRUE;
    }
    // Only the message number is matched; the control id and notification code are passed as 0.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, 0, 0);
    if (entry == nullptr) return FALSE;
    AFX_MSGCALL call{message, wParam, lParam, 0, 0, nullptr, 0};
    // The handler leaves its result in call.lResult.
    entry->pfn(this, call);
    *result = call.lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // For WM_COMMAND the low word of wParam is the command id, the high word is the notification
    // code, and lParam is the control window, null for menus and accelerators.
    UINT id = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    int code = HIWORD(wParam);
    if (control == nullptr) {
        // Id 0 is not a command.
        if (id == 0) return FALSE;
        // A menu or accelerator command runs only while its command-UI says it is enabled.
        CTestCmdUI state;
        state.m_nID = id;
        OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
        // A disabled command is consumed without running, so it does not reach the default
        // procedure either.
        if (!state.m_bEnabled) return TRUE;
        // Menu and accelerator commands are routed as CN_COMMAND whatever the high word says.
        code = CN_COMMAND;
    } else if (::GetParent(control) != m_hWnd && ::GetWindow(control, GW_OWNER) != m_hWnd) {
        // A notification from a window that is not our child is not ours to route.
        return FALSE;
    }
    // Control notifications are routed with their own notification code.
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr) return FALSE;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), WM_NOTIFY, 0, 0);
    (void)entry;
    (void)result;
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed window gets its previous procedure through CallWindowProcA, as Windows requires
    // for procedure values read with SetWindowLongPtr; other windows get DefWindowProcA.
    if (m_pfnSuper != nullptr) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // The message comes from the record AfxCallWndProc keeps, so this is meaningful only inside a
    // handler, whatever that handler's arguments were.
    const MSG& current = Windows().current;
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    // Children are visited in z-order; every child gets the message, and with deep each child's
    // descendants get it too.
    for (HWND child = ::GetTopWindow(m_hWnd); child != nullptr; child = ::GetNextWindow(child, GW_HWNDNEXT)) {
        ::SendMessageA(child, message, wParam, lParam);
        // FromHandle may make a temporary wrapper for the child, which lasts only until the next
        // AfxDeleteTempMaps.
        if (deep && ::GetTopWindow(child) != nullptr)
            FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, deep);
    }
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int result)
{
    m_nModalResult = result;
    // Only the first call posts WM_NULL; it wakes a RunModalLoop blocked in WaitMessage so the
    // loop sees the cleared flag.
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
    }
}

int CWnd::RunModalLoop(DWORD flags)
{
    // Bit of flags asking the loop to show the window once the queue is first empty.
    const DWORD showOnIdle = 0x0001;
    m_nFlags |= (WF_MODALLOOP | WF_CONTINUEMODAL);
    bool shown = (GetStyle() & WS_VISIBLE) != 0;
    MSG msg;
    while (ContinueModal()) {
        // Peeking without removing finds the idle moment for showing the window or freeing
        // temporary wrappers before waiting.
        if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if ((flags & showOnIdle) && !shown) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                shown = true;
                // The queue is checked again after showing, since showing brings paint and
                // activation messages.
                continue;
            }
            AfxDeleteTempMaps();
            ::WaitMessage();
            continue;
        }
        // WM_QUIT was taken from the queue; posting it again lets the outer loop end too, and the
        // modal loop returns -1.
        if (!::GetMessageA(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
            return -1;
        }
        // Each permanent window from the target up to this one may take the message first.
        BOOL taken = FALSE;
        // The walk stops at this window, at the first object that takes the message, or at a
        // window without a parent; windows without a permanent object are skipped.
        for (HWND wnd = msg.hwnd; wnd != nullptr && !taken; wnd = ::GetParent(wnd)) {
            if (CWnd* object = FromHandlePermanent(wnd)) taken = object->PreTranslateMessage(&msg);
            if (wnd == m_hWnd) break;
        }
        if (!taken) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if ((flags & showOnIdle) && !shown && ContinueModal()) {
            // Show the window once the messages that follow its creation are done.
            if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                shown = true;
            }
        }
    }
    // EndModalLoop has already cleared WF_CONTINUEMODAL; the return value is the result it stored.
    m_nFlags &= ~WF_MODALLOOP;
    return m_nModalResult;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    // saveAndValidate goes to the exchange object that DoDataExchange receives.
    CDataExchange dx(this, saveAndValidate);
    try {
        // Only CUserException is caught here; other exceptions reach the caller.
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        // The exchange has told the user what is wrong and set the focus on the control.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CWnd::WinHelp(DWORD_PTR data, UINT command)
{
    // Without an application object the request is dropped.
    if (CWinApp* app = AfxGetApp()) app->WinHelpInternal(data, command);
}

void CWnd::HtmlHelp(DWORD_PTR data, UINT command)
{
    if (CWinApp* app = AfxGetApp()) app->HtmlHelp(data, command);
}

void CWnd::GetWindowText(CString& text) const
{
    // The length leaves out the terminator, so the buffer asks for length + 1 characters.
    int length = ::GetWindowTextLengthA(m_hWnd);
    if (length <= 0) {
        text.Empty();
        return;
    }
    int copied = ::GetWindowTextA(m_hWnd, text.GetBuffer(length + 1), length + 1);
    // A count outside 0..length makes ReleaseBuffer measure the string itself (-1); for length 5
    // and copied 5 the string keeps 5 characters.
    text.ReleaseBuffer(copied >= 0 && copied <= length ? copied : -1);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    DWORD style = GetStyle();
    // Bits are removed first, then added: style 0x0F with remove 0x03 and add 0x10 gives 0x1C.
    DWORD changed = (style & ~remove) | add;
    // With no change nothing is written and FALSE is returned.
    if (style == changed) return FALSE;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
    // Frame changes show only after SetWindowPos, so caller flags such as SWP_FRAMECHANGED are
    // added to a call that keeps size, position, z-order and activation.
    if (flags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    DWORD style = GetExStyle();
    DWORD changed = (style & ~remove) | add;
    if (style == changed) return FALSE;
    ::SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(changed));
    if (flags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

int CWnd::SetDlgCtrlID(int id)
{
    // Returns the previous id.
    return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, id));
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

HICON CWnd::SetIcon(HICON icon, BOOL big)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

// A RECT is two POINTs in memory, so its top-left and bottom-right corners are converted as points
// 0 and 1.
void CWnd::ScreenToClient(LPRECT rect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(rect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(rect) + 1);
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(rect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(rect) + 1);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    HWND center = alternateOwner != nullptr ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    // A child is centred in its parent whatever alternateOwner says.
    if (GetStyle() & WS_CHILD) center = ::GetParent(m_hWnd);
    RECT area;
    // A missing, hidden or minimised reference window falls back to the desktop work area.
    if (center != nullptr && ::IsWindowVisible(center) && !::IsIconic(center)) {
        ::GetWindowRect(center, &area);
    } else {
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    RECT own;
    ::GetWindowRect(m_hWnd, &own);
    int width = own.right - own.left, height = own.bottom - own.top;
    // A work area 0 to 1000 wide and a window 200 wide give left (0 + 1000 - 200) / 2 = 400.
    POINT topLeft{(area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2};
    // The position was computed in screen coordinates, but a child is placed in its parent's
    // client coordinates.
    if (GetStyle() & WS_CHILD) ::ScreenToClient(::GetParent(m_hWnd), &topLeft);
    ::SetWindowPos(m_hWnd, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* region, UINT flags)
{
    return ::RedrawWindow(m_hWnd, rect, region != nullptr ? static_cast<HRGN>(region->m_hObject) : nullptr, flags);
}

CDC* CWnd::GetDC()
{
    // The device context comes back wrapped by CDC::FromHandle; the caller gives it back with
    // ReleaseDC.
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* dc)
{
    // A null dc returns 0 and releases nothing.
    return dc != nullptr ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0;
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* newParent)
{
    return FromHandle(::SetParent(m_hWnd, newParent != nullptr ? newParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetOwner() const
{
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    // When there is no owner, the parent is used.
    return FromHandle(owner != nullptr ? owner : ::GetParent(m_hWnd));
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND top = m_hWnd;
    // The walk climbs through parents while the window is a child and through owners once it is
    // not, until it reaches a window with neither; a button in a dialog owned by a frame yields
    // the frame.
    for (HWND parent = top; parent != nullptr; parent = (::GetWindowLongPtrA(parent, GWL_STYLE) & WS_CHILD)
                                                            ? ::GetParent(parent)
                                                            : ::GetWindow(parent, GW_OWNER))
        top = parent;
    return FromHandle(top);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Only permanent objects can be recognised as frames; windows with only temporary wrappers are
    // passed over.
    for (HWND parent = ::GetParent(m_hWnd); parent != nullptr; parent = ::GetParent(parent)) {
        CWnd* wnd = FromHandlePermanent(parent);
        if (wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(wnd);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    // Starts at this window if it is itself a frame, then climbs to the outermost frame among its
    // ancestors.
    CFrameWnd* frame =
        IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    while (frame != nullptr) {
        CFrameWnd* next = frame->GetParentFrame();
        if (next == nullptr) break;
        frame = next;
    }
    return frame;
}

CWnd* CWnd::GetDescendantWindow(int id, BOOL onlyPermanent) const
{
    for (HWND child = ::GetTopWindow(m_hWnd); child != nullptr; child = ::GetNextWindow(child, GW_HWNDNEXT)) {
        // A matching id counts only if an object exists for it; with onlyPermanent a window
        // without a permanent object is skipped and the search goes on.
        if (::GetDlgCtrlID(child) == id) {
            CWnd* wnd = onlyPermanent ? FromHandlePermanent(child) : FromHandle(child);
            if (wnd != nullptr) return wnd;
        }
        // Depth first: a child's own children are searched before its next sibling.
        if (::GetTopWindow(child) != nullptr) {
            CWnd* wnd = FromHandle(child)->GetDescendantWindow(id, onlyPermanent);
            if (wnd != nullptr) return wnd;
        }
    }
    return nullptr;
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, control != nullptr ? control->m_hWnd : nullptr, previous));
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control != nullptr ? control->m_hWnd : nullptr, previous));
}

int CWnd::GetCheckedRadioButton(int first, int last) const
{
    // Returns the first checked id in first..last inclusive, and 0 when none is checked or first
    // is greater than last.
    for (int id = first; id <= last; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id)) return id;
    return 0;
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    HWND item = ::GetDlgItem(m_hWnd, id);
    // The text is emptied first, so a missing item yields an empty string and 0.
    text.Empty();
    if (item != nullptr) FromHandle(item)->GetWindowText(text);
    return text.GetLength();
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type)
{
    // A null caption takes the application's name.
    if (caption == nullptr) caption = AfxGetAppName();
    return ::MessageBoxA(m_hWnd, text, caption, type);
}

void CWnd::UpdateMenuCommands(CMenu* popup, BOOL disableIfNoHandler)
{
    CCmdUI state;
    state.m_pMenu = popup;
    // Items are walked by index; a handler may delete items during DoUpdate, so the count is read
    // again after each item.
    state.m_nIndexMax = static_cast<UINT>(popup->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0) continue;                      // separator
        if (state.m_nID == static_cast<UINT>(-1)) continue;  // sub-menu: updated when it opens
        state.m_pSubMenu = nullptr;
        // System commands are not routed; items without any handler are disabled when asked.
        state.DoUpdate(this, disableIfNoHandler && state.m_nID < 0xF000);
        UINT count = static_cast<UINT>(popup->GetMenuItemCount());
        if (count < state.m_nIndexMax) {
            // The handler removed items: step back over the removed ones.
            state.m_nIndex -= (state.m_nIndexMax - count);
            while (state.m_nIndex < count && popup->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = count;
    }
}

// Default handlers: the window's original processing of the current message.
int CWnd::OnCreate(LPCREATESTRUCT)
{
    // Returning Default's answer keeps the previous procedure's WM_CREATE result, 0 to go on with
    // creation or -1 to stop it.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnMove(int, int)
{
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return reinterpret_cast<HBRUSH>(Default());
}
LRESULT CWnd::OnNcHitTest(CPoint)
{
    return Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    Default();
}

BOOL CWnd::OnHelpInfo(HELPINFO*)
{
    // F1 on a top-level window asks the main window for the help command, which the route brings to the
    // application.
    if (!(GetStyle() & WS_CHILD)) {
        CWnd* mainWnd = AfxGetMainWnd();
        // GetKeyState is negative while a key is down, so the help command is sent only when no
        // Shift, Ctrl or Alt key is held.
        if (mainWnd != nullptr && ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 &&
            ::GetKeyState(VK_MENU) >= 0) {
            mainWnd->SendMessage(WM_COMMAND, ID_HELP);
            return TRUE;
        }
    }
    // Children and modified F1 presses get default processing.
    return static_cast<BOOL>(Default());
}

void CWnd::OnNcDestroy()
{
    // The main window's end ends the thread's message loop.
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        // Quit is posted only on the thread that runs the application's loop.
        if (app->m_nThreadID == ::GetCurrentThreadId()) ::PostQuitMessage(0);
        app->m_pMainWnd = nullptr;
    }
    // The window procedure is read before the old procedure runs, since that procedure may change
    // it.
    WNDPROC current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
    // Lets the previous procedure do its own WM_NCDESTROY processing.
    DefWindowProc(WM_NCDESTROY, 0, 0);
    // The saved procedure is put back only while AfxWndProc is still installed, so a procedure
    // installed on top of it later stays in place.
    if (current == &AfxWndProc && m_pfnSuper != nullptr)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    // The object is detached before PostNcDestroy, which may delete it; nothing touches the object
    // afterwards.
    Detach();
    PostNcDestroy();
}
