// Message maps: tables of the messages and commands a class handles, chained to its base class's table.
// Each entry carries a small handler function that unpacks the message's arguments and calls the member.
// Member handlers are named as the class library names them, with the address-of form (&CMyView::OnFoo).
#pragma once

#include <windows.h>

class CCmdTarget;
class CCmdUI;

// The message or command being dispatched, and where its handler leaves the result.
struct AFX_MSGCALL {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Command or control id; range handlers receive it to tell which id in their range fired.
    UINT nID;
    int nCode;
    // Update-UI thunks cast this to CCmdUI*, so whoever builds a call for such an entry must put a
    // CCmdUI there.
    void* pExtra;
    // Written only by thunks whose member returns a value, such as ON_MESSAGE, ON_WM_CREATE and
    // ON_WM_ERASEBKGND; other thunks leave it as the caller set it.
    LRESULT lResult;
};

// One signature for every entry, so a single table can hold handlers for members of any signature;
// the lambdas from AFX_MSG_THUNK capture nothing and therefore convert to this plain function
// pointer.
typedef void (*AFX_MSGHANDLER)(CCmdTarget* target, AFX_MSGCALL& call);

// One row of a class's table; rows made by ON_MESSAGE and the ON_WM_ macros leave nCode, nID and
// nLastID at zero.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message, or WM_COMMAND for commands and control notifications; 0 ends the table
    UINT nCode;     // control notification code, CN_COMMAND or CN_UPDATE_COMMAND_UI
    UINT nID;       // first command or control id
    UINT nLastID;   // last id of a range (equal to nID otherwise)
    // Thunk that unpacks the call's arguments and invokes the member.
    AFX_MSGHANDLER pfn;
};

// One class's table plus a way to reach its base class's table, so a search can follow the chain
// from a class up through its ancestors.
struct AFX_MSGMAP {
    // END_MESSAGE_MAP fills this with &TheBaseClass::GetThisMessageMap. Because that function is a
    // protected static member, the name resolves to the nearest ancestor that declares a message
    // map.
    const AFX_MSGMAP*(PASCAL* pfnGetBaseMap)();
    // Points at the first entry; the table runs until the entry whose nMessage is 0.
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Which target handles a command and through which entry (the "is there a handler" query).
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

#define CN_COMMAND 0
// Stored in the unsigned nCode as 0xFFFFFFFF by the update-UI macros' casts.
#define CN_UPDATE_COMMAND_UI (-1)
#define WM_KICKIDLE 0x036A
#define WM_COMMANDHELP 0x0365
#define WM_INITIALUPDATE 0x0364
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_SETMESSAGESTRING 0x0362
#define WM_HELPHITTEST 0x0366
#define WM_SIZEPARENT 0x0361

#ifndef afx_msg
#define afx_msg
#endif

// Goes inside the class body and leaves access at protected, so members declared after it without
// a label are protected. The override needs a base class that declares GetMessageMap virtual.
#define DECLARE_MESSAGE_MAP()                            \
protected:                                               \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// Opens the two function definitions and the entry array. Everything between this and
// END_MESSAGE_MAP must be entry macros, each ending in its own comma. The entry macros and
// END_MESSAGE_MAP rely on the typedef names ThisClass and TheBaseClass.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const                        \
    {                                                                        \
        return GetThisMessageMap();                                          \
    }                                                                        \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                   \
    {                                                                        \
        typedef theClass ThisClass;                                          \
        typedef baseClass TheBaseClass;                                      \
        static_assert(sizeof(ThisClass) > 0, "the map's class is complete"); \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
// Adds the all-zero terminating entry and closes the array; the static map object is set up once
// and the same address is returned on every call.
#define END_MESSAGE_MAP()                                                                         \
    {                                                                                             \
        0, 0, 0, 0, nullptr                                                                       \
    }                                                                                             \
    }                                                                                             \
    ;                                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                           \
    }

// The handler body for one entry: "self" is the object, typed as the map's class.
#define AFX_MSG_THUNK(body)                                \
    [](CCmdTarget* target, AFX_MSGCALL& call) {            \
        ThisClass* self = static_cast<ThisClass*>(target); \
        (void)self;                                        \
        (void)call;                                        \
        body;                                              \
    }

// Commands and control notifications.
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AFX_MSG_THUNK((self->*(memberFxn))())},
// Covers id through idLast as one entry, and the member takes the id as a UINT; e.g.
// ON_COMMAND_RANGE(100, 104, ...) stores nID 100 and nLastID 104, and call.nID tells which of the
// five ids fired.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), \
     AFX_MSG_THUNK((self->*(memberFxn))(call.nID))},
// The member receives the CCmdUI from call.pExtra to set its item's state.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                             \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(id), \
     AFX_MSG_THUNK((self->*(memberFxn))(static_cast<CCmdUI*>(call.pExtra)))},
// Range form of the update-UI entry; the member gets only the CCmdUI, not the id.
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                   \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(idLast), \
     AFX_MSG_THUNK((self->*(memberFxn))(static_cast<CCmdUI*>(call.pExtra)))},
// Control notification with a specific code, e.g. ON_BN_CLICKED stores nCode BN_CLICKED; the
// member takes no arguments.
#define ON_CONTROL(code, id, memberFxn)                                                 \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
     AFX_MSG_THUNK((self->*(memberFxn))())},
// Like ON_CONTROL over an inclusive id range, passing the firing id to the member.
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                       \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), \
     AFX_MSG_THUNK((self->*(memberFxn))(call.nID))},
// Shorthands for ON_CONTROL with the standard notification codes.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)

// Any window message, by number: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    {static_cast<UINT>(message), 0, 0, 0, AFX_MSG_THUNK(call.lResult = (self->*(memberFxn))(call.wParam, call.lParam))},
// The message number is read from the variable when the entry array is initialised, on the first
// GetThisMessageMap call. Its value, for example from RegisterWindowMessage, must therefore be set
// before that call.
#define ON_REGISTERED_MESSAGE(messageVar, memberFxn) ON_MESSAGE(messageVar, memberFxn)

// Window messages with their unpacked arguments.
#define AFX_ON_WM(message, body) {message, 0, 0, 0, AFX_MSG_THUNK(body)},

// OnCreate's return value becomes the message result.
#define ON_WM_CREATE() \
    AFX_ON_WM(WM_CREATE, call.lResult = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(call.lParam)))
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, self->OnDestroy())
#define ON_WM_NCDESTROY() AFX_ON_WM(WM_NCDESTROY, self->OnNcDestroy())
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, self->OnClose())
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, self->OnPaint())
// OnEraseBkgnd's return value becomes the result; nonzero tells the system the background has been
// erased.
#define ON_WM_ERASEBKGND() \
    AFX_ON_WM(WM_ERASEBKGND, call.lResult = self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(call.wParam))))
// The timer id arrives in wParam.
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(call.wParam)))
// Width and height are the low and high words of lParam, cast to short; e.g. lParam 0x00C80190
// gives width 400 and height 200.
#define ON_WM_SIZE()                                                                                         \
    AFX_ON_WM(WM_SIZE, self->OnSize(static_cast<UINT>(call.wParam), static_cast<short>(LOWORD(call.lParam)), \
                                    static_cast<short>(HIWORD(call.lParam))))
// Coordinates are signed, so a low word of 0xFFF6 arrives as x = -10 for a window left of its
// parent's origin.
#define ON_WM_MOVE() \
    AFX_ON_WM(WM_MOVE, self->OnMove(static_cast<short>(LOWORD(call.lParam)), static_cast<short>(HIWORD(call.lParam))))
// The scroll code is the low word of wParam and the position is the signed high word. The control
// in lParam is turned into a CWnd by FromHandle and cast straight to CScrollBar*.
#define ON_WM_HSCROLL()                                                                     \
    AFX_ON_WM(WM_HSCROLL,                                                                   \
              self->OnHScroll(LOWORD(call.wParam), static_cast<short>(HIWORD(call.wParam)), \
                              reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)))))
#define ON_WM_VSCROLL()                                                                     \
    AFX_ON_WM(WM_VSCROLL,                                                                   \
              self->OnVScroll(LOWORD(call.wParam), static_cast<short>(HIWORD(call.wParam)), \
                              reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)))))
// Each mouse handler receives the key-state flags from wParam and a CPoint built from lParam.
#define AFX_ON_WM_MOUSE(message, fxn) AFX_ON_WM(message, self->fxn(static_cast<UINT>(call.wParam), CPoint(call.lParam)))
#define ON_WM_LBUTTONDOWN() AFX_ON_WM_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_WM_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_WM_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_WM_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_MOUSEMOVE() AFX_ON_WM_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_GETMINMAXINFO() \
    AFX_ON_WM(WM_GETMINMAXINFO, self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(call.lParam)))
#define ON_WM_SHOWWINDOW() \
    AFX_ON_WM(WM_SHOWWINDOW, self->OnShowWindow(static_cast<BOOL>(call.wParam), static_cast<UINT>(call.lParam)))
// OnHelpInfo's return value becomes the message result.
#define ON_WM_HELPINFO() AFX_ON_WM(WM_HELP, call.lResult = self->OnHelpInfo(reinterpret_cast<HELPINFO*>(call.lParam)))
#define ON_WM_SETFOCUS() AFX_ON_WM(WM_SETFOCUS, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam))))
#define ON_WM_KILLFOCUS() \
    AFX_ON_WM(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam))))
// The virtual key is wParam; the repeat count and the flags are the low and high words of lParam.
#define ON_WM_KEYDOWN() \
    AFX_ON_WM(WM_KEYDOWN, self->OnKeyDown(static_cast<UINT>(call.wParam), LOWORD(call.lParam), HIWORD(call.lParam)))
// Expands to four entries, one per control-color message. Each calls the same OnCtlColor with the
// matching CTLCOLOR_ constant, and the returned brush handle becomes the message result.
#define ON_WM_CTLCOLOR()                                                                                     \
    AFX_ON_WM(WM_CTLCOLORSTATIC,                                                                             \
              call.lResult = reinterpret_cast<LRESULT>(                                                      \
                  self->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(call.wParam)),                      \
                                   CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)), CTLCOLOR_STATIC))) \
    AFX_ON_WM(WM_CTLCOLORBTN,                                                                                \
              call.lResult = reinterpret_cast<LRESULT>(                                                      \
                  self->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(call.wParam)),                      \
                                   CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)), CTLCOLOR_BTN)))    \
    AFX_ON_WM(WM_CTLCOLORDLG,                                                                                \
              call.lResult = reinterpret_cast<LRESULT>(                                                      \
                  self->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(call.wParam)),                      \
                                   CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)), CTLCOLOR_DLG)))    \
    AFX_ON_WM(WM_CTLCOLOREDIT,                                                                               \
              call.lResult = reinterpret_cast<LRESULT>(                                                      \
                  self->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(call.wParam)),                      \
                                   CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)), CTLCOLOR_EDIT)))
// The hit-test code returned by OnNcHitTest becomes the result.
#define ON_WM_NCHITTEST() AFX_ON_WM(WM_NCHITTEST, call.lResult = self->OnNcHitTest(CPoint(call.lParam)))
// The hit-test code is the low word of lParam and the triggering mouse message the high word; the
// handler's return value becomes the result.
#define ON_WM_SETCURSOR()                                                                                           \
    AFX_ON_WM(WM_SETCURSOR, call.lResult = self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)), \
                                                             LOWORD(call.lParam), HIWORD(call.lParam)))
// The third argument is true when the high word of lParam is nonzero, which marks the window menu.
#define ON_WM_INITMENUPOPUP()                                                                                  \
    AFX_ON_WM(WM_INITMENUPOPUP, self->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(call.wParam)), \
                                                      LOWORD(call.lParam), HIWORD(call.lParam) != 0))
