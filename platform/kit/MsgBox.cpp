/*
 * Builds a message box at run time. The Windows type bits give the button list and icon, the text
 * is measured to lay out a dialog template in dialog units, and that template runs as a modal
 * CExtMsgBoxDlg. With a unique id and the do-not-ask style, an earlier ticked answer stored in the
 * application profile is returned without showing anything. Otherwise the answer is stored after
 * the dialog ends when the box was ticked. The dialog closes on any of its buttons, on Escape
 * where a sensible choice exists, or on a timer that answers with the default button.
 */
#include "MsgBox.h"

#include "ResizableDialog.h"

#include <cstring>
#include <vector>

namespace {

// An in-memory dialog template: header, then items, each DWORD aligned, texts as UTF-16.
class TemplateBuilder {
public:
    // The header layout is fixed: the DLGTEMPLATE, then menu, class, caption, font size and face.
    // DS_SETFONT must be in the style for the size and face to be read.
    void Header(DWORD style, int count, short cx, short cy, const CString& caption)
    {
        m_data.clear();
        DLGTEMPLATE header{};
        header.style = style;
        header.cdit = static_cast<WORD>(count);
        header.cx = cx;
        header.cy = cy;
        Append(&header, sizeof(header));
        Word(0);  // no menu
        Word(0);  // standard class
        Text(caption);
        Word(8);  // font size, then face (DS_SETFONT)
        Text("MS Shell Dlg");
    }
    // Each item starts on a DWORD boundary, which is why Align runs first.
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atom, const CString& text)
    {
        Align();
        DLGITEMTEMPLATE item{};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        Append(&item, sizeof(item));
        // 0xFFFF marks the next word as a predefined class atom rather than a class name.
        Word(0xFFFF);
        Word(atom);
        Text(text);
        Word(0);  // no creation data
    }
    LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(m_data.data()); }

private:
    void Append(const void* data, size_t size)
    {
        if (data == nullptr || size == 0) return;
        size_t at = m_data.size();
        m_data.resize(at + size);
        std::memcpy(&m_data[at], data, size);
    }
    void Word(WORD value) { Append(&value, sizeof(value)); }
    void Text(const CString& text)
    {
        int length = ::MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), nullptr, 0);
        // One extra zeroed WCHAR terminates the string, so an empty text writes a single zero.
        std::vector<WCHAR> wide(static_cast<size_t>(length) + 1, 0);
        if (length > 0) ::MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), wide.data(), length);
        Append(wide.data(), wide.size() * sizeof(WCHAR));
    }
    void Align()
    {
        while (m_data.size() % 4 != 0) m_data.push_back(0);
    }
    std::vector<BYTE> m_data;  // vector of BYTE keeps the WORD alignment of new[] storage
};

struct Button {
    int id;
    const char* text;
};

// Maps the MB_TYPEMASK part of the type to buttons in left-to-right order; any unknown kind shows
// a lone OK.
std::vector<Button> ButtonsOfKind(UINT kind)
{
    switch (kind) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    case MB_CANCELTRYCONTINUE: return {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}};
    default: return {{IDOK, "OK"}};
    }
}

std::vector<Button> ButtonsOf(UINT type)
{
    // MB_HELP appends a Help button after the others.
    std::vector<Button> buttons = ButtonsOfKind(type & MB_TYPEMASK);
    if (type & MB_HELP) buttons.push_back({IDHELP, "Help"});
    return buttons;
}

LPCSTR IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

class CExtMsgBoxDlg : public CExtResDlg {
public:
    CExtMsgBoxDlg(UINT type, UINT helpId, UINT timeoutSeconds, HICON icon, const std::vector<Button>& buttons)
        : m_type(type), m_helpId(helpId), m_timeout(timeoutSeconds), m_icon(icon), m_buttons(buttons)
    {
    }

    BOOL OnInitDialog() override
    {
        CExtResDlg::OnInitDialog();
        if (m_icon != nullptr) SendDlgItemMessage(0x3F2, STM_SETICON, reinterpret_cast<WPARAM>(m_icon));
        // The MB_DEFBUTTON bits give a button index; MB_DEFBUTTON2 is 0x100, which gives index 1.
        // An index past the last button falls back to the first, so MB_OK with MB_DEFBUTTON3 makes
        // OK the default.
        size_t defaultIndex = ((m_type & MB_DEFMASK) >> 8);
        if (defaultIndex >= m_buttons.size()) defaultIndex = 0;
        int defaultId = m_buttons[defaultIndex].id;
        SetDefID(static_cast<UINT>(defaultId));
        GotoDlgCtrl(GetDlgItem(defaultId));
        // Timer 1 fires after the given seconds, for example 5 gives 5000 ms, and WindowProc
        // answers it.
        if (m_timeout > 0) SetTimer(1, m_timeout * 1000, nullptr);
        if (m_type & (MB_SYSTEMMODAL | MB_TOPMOST))
            ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        CenterWindow();
        // FALSE because GotoDlgCtrl has already placed the focus on the default button.
        return FALSE;  // the focus is set
    }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // Only real command executions are handled here; update and handler queries go to the base
        // class.
        if (nCode != CN_COMMAND || pHandlerInfo != nullptr)
            return CExtResDlg::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        // Help runs the application's help and keeps the box open.
        if (nID == IDHELP) {
            ShowHelp();
            return TRUE;
        }
        for (const Button& button : m_buttons) {
            if (static_cast<UINT>(button.id) == nID) {
                Close(button.id);
                return TRUE;
            }
        }
        if (nID == IDCANCEL) {
            // Escape or the close box: cancel when the box has it, OK for a lone OK button, else nothing.
            if (HasButton(IDCANCEL)) Close(IDCANCEL);
            else if (m_buttons.size() == 1 || (m_buttons.size() == 2 && HasButton(IDHELP)))
                Close(m_buttons[0].id);
            return TRUE;
        }
        // A command of a button the box does not have is ignored.
        return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == 1) {
            KillTimer(1);
            // GetDefID carries a flag in its high word, so only the low word is taken as the
            // button id.
            Close(static_cast<int>(LOWORD(GetDefID())));
            return 0;
        }
        if (message == WM_HELP) {
            ShowHelp();
            return TRUE;
        }
        return CExtResDlg::WindowProc(message, wParam, lParam);
    }

    bool m_bChecked = false;

private:
    bool HasButton(int id) const
    {
        for (const Button& button : m_buttons)
            if (button.id == id) return true;
        return false;
    }
    void Close(int id)
    {
        // The check box state is read before EndDialog, while the controls still exist.
        m_bChecked = IsDlgButtonChecked(EXT_MSGBOX_ID_CHECK) == BST_CHECKED;
        EndDialog(id);
    }
    void ShowHelp()
    {
        CWinApp* app = AfxGetApp();
        // Nothing is shown without an application object or a nonzero help id.
        if (app != nullptr && m_helpId != 0) app->WinHelpInternal(m_helpId, HELP_CONTEXT);
    }

    UINT m_type;
    UINT m_helpId;
    UINT m_timeout;
    HICON m_icon;
    std::vector<Button> m_buttons;
};

}  // namespace

CString ExtMsgBoxAnswerEntry(const char* uniqueId, UINT helpId, const char* text)
{
    unsigned int checksum = 0;
    if (text != nullptr)
        for (unsigned int i = 0; text[i] != '\0'; ++i) checksum += i * static_cast<unsigned char>(text[i]);
    CString entry;
    entry.Format("msgbox-%s-helpid-%d-chksum-%d", uniqueId != nullptr ? uniqueId : "", static_cast<int>(helpId),
                 static_cast<int>(checksum));
    return entry;
}

int ExtMsgBox(HWND parent, const char* text, const char* caption, UINT type, UINT helpId, const char* uniqueId,
              UINT extStyle, UINT timeoutSeconds, HICON icon)
{
    if (text == nullptr) text = "";
    CWinApp* app = AfxGetApp();
    // Kept answers need the style bit, a non-empty unique id and an application object to hold the
    // profile.
    bool askOnce = (extStyle & EXT_MB_DO_NOT_ASK_AGAIN) && uniqueId != nullptr && *uniqueId != '\0' && app != nullptr;
    CString entry;
    if (askOnce) {
        entry = ExtMsgBoxAnswerEntry(uniqueId, helpId, text);
        int kept = static_cast<int>(app->GetProfileInt(EXT_MSGBOX_SECTION, entry, -1));
        // -1 is the default returned for a missing entry, so any other value is a kept answer.
        if (kept != -1) return kept;
    }
    CString title = (caption != nullptr && *caption != '\0') ? CString(caption) : CString(AfxGetAppName());

    if (icon == nullptr && IconOf(type) != nullptr) icon = ::LoadIcon(nullptr, IconOf(type));
    std::vector<Button> buttons = ButtonsOf(type);

    // Layout in dialog units: the text wraps at about 60 characters.
    HDC screen = ::GetDC(nullptr);
    HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    HGDIOBJ old = ::SelectObject(screen, font);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(screen, &metrics);
    // Fallback sizes are used when the metrics come back zero, which keeps the divisions below
    // from dividing by zero.
    LONG baseX = metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 6,
         baseY = metrics.tmHeight > 0 ? metrics.tmHeight : 13;
    RECT measure{0, 0, static_cast<LONG>(baseX * 60), 0};
    ::DrawTextA(screen, text, -1, &measure, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    // Pixels become dialog units as 4 per average character width and 8 per character height. With
    // baseX 7, a 280-pixel line gives 280*4/7 + 4 = 164; with baseY 16, two 16-pixel lines give
    // 32*8/16 + 4 = 20.
    short textW = static_cast<short>(measure.right * 4 / baseX + 4);
    short textH = static_cast<short>(measure.bottom * 8 / baseY + 4);
    short left = icon != nullptr ? 40 : 10;
    // Each button takes 56 units: 50 for the button and 6 for the gap.
    short buttonsW = static_cast<short>(buttons.size() * 56);
    short width = static_cast<short>(std::max<int>(left + textW + 10, buttonsW + 20));
    // The text or the 24-unit icon row, whichever is taller, plus a 16-unit margin sets where the
    // check box and buttons go.
    short top = static_cast<short>(std::max<int>(textH, icon != nullptr ? 24 : 0) + 16);
    short checkH = askOnce ? 14 : 0;
    short height = static_cast<short>(top + checkH + 24);

    // The count must match the items added below, because the header tells the dialog manager how
    // many to read.
    int count = static_cast<int>(buttons.size()) + 1 + (icon != nullptr ? 1 : 0) + (askOnce ? 1 : 0);
    TemplateBuilder builder;
    builder.Header(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, count, width, height, title);
    if (icon != nullptr) builder.Item(SS_ICON, 10, 10, 20, 20, 0x3F2, 0x0082, "");
    builder.Item(SS_LEFT | SS_NOPREFIX, left, 10, textW, textH, EXT_MSGBOX_ID_TEXT, 0x0082, text);
    if (askOnce)
        builder.Item(BS_AUTOCHECKBOX | WS_TABSTOP, left, static_cast<short>(top - 4),
                     static_cast<short>(width - left - 10), 10, EXT_MSGBOX_ID_CHECK, 0x0080,
                     "Don't ask this &question again.");
    // Centres the row of buttons. With width 200 and three buttons (168 units), the first starts
    // at 16 + 3 = 19, and only that first button gets WS_GROUP.
    short x = static_cast<short>((width - buttonsW) / 2 + 3);
    for (const Button& button : buttons) {
        builder.Item(BS_PUSHBUTTON | WS_TABSTOP | (x == (width - buttonsW) / 2 + 3 ? WS_GROUP : 0), x,
                     static_cast<short>(top + checkH), 50, 14, static_cast<WORD>(button.id), 0x0080, button.text);
        x = static_cast<short>(x + 56);
    }

    CExtMsgBoxDlg dialog(type, helpId, timeoutSeconds, icon, buttons);
    dialog.InitModalIndirect(builder.Get(), CWnd::FromHandle(parent));
    int result = static_cast<int>(dialog.DoModal());
    // A failed DoModal returns -1 or 0, and such a result is never stored.
    if (askOnce && dialog.m_bChecked && result > 0) app->WriteProfileInt(EXT_MSGBOX_SECTION, entry, result);
    return result;
}
