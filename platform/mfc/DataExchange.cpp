/*
 * Moves values between a dialog's controls and program variables in either direction, chosen by
 * m_bSaveAndValidate on the CDataExchange. Each DDX routine first calls PrepareCtrl or
 * PrepareEditCtrl, which records the control as the last one touched. When parsing or a DDV check
 * fails, a message box is shown and Fail is called; it puts the focus on that recorded control and
 * throws CUserException, so the variable of the failing DDX call is left unchanged. A DDV routine
 * therefore has to follow the DDX call for the same control.
 */
#include "DataExchange.h"

#include "CWnd.h"
#include "CException.h"
#include "ModuleState.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

void FailWithMessage(CDataExchange* dx, const char* message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    dx->Fail();
}

CString ControlText(HWND control)
{
    CString text;
    CWnd::FromHandle(control)->GetWindowText(text);
    return text;
}

// Whole-text parse of a signed number; leading and trailing blanks are allowed.
bool ParseLong(const CString& text, long long& value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(trimmed, &end, 10);
    // Fails on overflow, where strtoll sets ERANGE, and on any character left after the digits:
    // "12a" stops at 'a' and fails, while "+7" gives 7.
    return errno == 0 && end != nullptr && *end == '\0';
}

}  // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog), m_hWndLastControl(nullptr), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int id)
{
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (control == nullptr) AfxThrowNotSupportedException();
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    // In the load direction no control is focused; the exception is thrown straight away.
    if (!m_bSaveAndValidate) AfxThrowUserException();
    if (m_hWndLastControl != nullptr) {
        // For an edit control the whole text is also selected so the user can retype it.
        if (m_bEditLastControl) {
            ::SetFocus(m_hWndLastControl);
            ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
        } else {
            ::SetFocus(m_hWndLastControl);
        }
    }
    AfxThrowUserException();
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) value = ControlText(control);
    else
        ::SetWindowTextA(control, value);
}

namespace {

template <class T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, long long minValue, long long maxValue, const char* format,
                     const char* message)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        long long parsed = 0;
        // The range test runs on the 64-bit result, so for UINT the text "-1" parses but fails the
        // 0 bound, and "4294967296" exceeds UINT_MAX.
        if (!ParseLong(ControlText(control), parsed) || parsed < minValue || parsed > maxValue)
            FailWithMessage(dx, message);
        // Reached only when parsing succeeded, since Fail never returns; the range test means the
        // cast loses no bits.
        value = static_cast<T>(parsed);
    } else {
        char text[32];
        // The format must match T: %d for int, %ld for long, %u for UINT; 32 bytes hold any of
        // them with its sign.
        std::snprintf(text, sizeof(text), format, value);
        ::SetWindowTextA(control, text);
    }
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    ExchangeInteger(dx, id, value, INT_MIN, INT_MAX, "%d", "Please enter an integer.");
}

void DDX_Text(CDataExchange* dx, int id, long& value)
{
    ExchangeInteger(dx, id, value, LONG_MIN, LONG_MAX, "%ld", "Please enter an integer.");
}

void DDX_Text(CDataExchange* dx, int id, UINT& value)
{
    ExchangeInteger(dx, id, value, 0, UINT_MAX, "%u", "Please enter a positive integer.");
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        CString text = ControlText(control);
        text.Trim();
        char* end = nullptr;
        errno = 0;
        // strtod runs only on non-empty text; the test below checks emptiness again so that an
        // empty field fails instead of storing 0.0.
        double parsed = text.IsEmpty() ? 0.0 : std::strtod(text, &end);
        if (text.IsEmpty() || errno != 0 || end == nullptr || *end != '\0')
            FailWithMessage(dx, "Please enter a number.");
        value = parsed;
    } else {
        char text[64];
        // Fifteen significant digits in %g form, so 0.1 shows as "0.1" and 1e20 as "1e+20".
        std::snprintf(text, sizeof(text), "%.*g", 15, value);
        ::SetWindowTextA(control, text);
    }
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
    } else {
        // The clamp also writes 0 back into the caller's variable.
        if (value < 0 || value > 2) value = 0;  // an out-of-range value shows as unchecked
        ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
    }
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND control = dx->PrepareCtrl(id);
    // With no radio button checked the result stays -1.
    if (dx->m_bSaveAndValidate) value = -1;
    int index = 0;
    do {
        // Only controls answering WM_GETDLGCODE with DLGC_RADIOBUTTON get an index; for a group of
        // radio, static, radio the buttons are 0 and 1.
        if (::SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (dx->m_bSaveAndValidate) {
                if (::SendMessageA(control, BM_GETCHECK, 0, 0) != 0) value = index;
            } else {
                ::SendMessageA(control, BM_SETCHECK, index == value, 0);
            }
            ++index;
        }
        // The do-while lets the first control carry WS_GROUP itself; the walk stops at the next
        // sibling that has WS_GROUP or at the end of the siblings.
        control = ::GetWindow(control, GW_HWNDNEXT);
    } while (control != nullptr && !(::GetWindowLongPtrA(control, GWL_STYLE) & WS_GROUP));
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // An object that is already attached is left alone, and then this call does not become the
    // last control for a later Fail.
    if (control.m_hWnd != nullptr) return;
    HWND window = dx->PrepareCtrl(id);
    if (!control.SubclassWindow(window)) AfxThrowNotSupportedException();
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars)
{
    // In the save direction the length is checked; in the load direction typing is limited in the
    // edit control from the preceding DDX_Text.
    if (dx->m_bSaveAndValidate) {
        if (value.GetLength() > maxChars) {
            CString message;
            message.Format("Please enter no more than %d characters.", maxChars);
            FailWithMessage(dx, message);
        }
    } else if (dx->m_hWndLastControl != nullptr && dx->m_bEditLastControl) {
        ::SendMessageA(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
    }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue)
{
    // Checks only in the save direction; on failure the focus goes to whichever control the
    // preceding DDX call prepared.
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    CString message;
    message.Format("Please enter an integer between %d and %d.", minValue, maxValue);
    FailWithMessage(dx, message);
}
