/*
 * Out-of-line parts of the control wrappers: the dynamic type records for each control class,
 * reading a combo box item's text, and creation of the progress and up-down controls, which first
 * register the progress, up-down and bar window classes with the common controls library before
 * creating the window.
 */
#include "Controls.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

void InitCommonClasses()
{
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&init);
}

}  // namespace

void CComboBox::GetLBText(int index, CString& text) const
{
    // CB_GETLBTEXTLEN gives the length without the terminator, or CB_ERR for a bad index, which
    // leaves text empty.
    int length = static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
    if (length == CB_ERR) {
        text.Empty();
        return;
    }
    char* buffer = text.GetBuffer(length + 1);
    int copied =
        static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
    // A count outside 0..length, such as CB_ERR, ends the string at zero characters instead of
    // trusting the buffer.
    text.ReleaseBuffer(copied >= 0 && copied <= length ? copied : 0);
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    InitCommonClasses();
    return CWnd::Create(PROGRESS_CLASSA, nullptr, style, rect, parent, id);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    PBRANGE range{0, 0};
    SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    lower = range.iLow;
    upper = range.iHigh;
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    InitCommonClasses();
    return CWnd::Create(UPDOWN_CLASSA, nullptr, style, rect, parent, id);
}
