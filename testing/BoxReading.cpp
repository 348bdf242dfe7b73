/*
 * Reads a dialog box's direct children into a SeenBox and drives its controls by id through window
 * messages, as a user's clicks would.
 */
#include "BoxReading.h"

namespace trul::testing {

namespace {

std::string WindowText(HWND window)
{
    int length = GetWindowTextLengthA(window);
    if (length <= 0) return std::string();
    // GetWindowTextLengthA can report more than is finally copied, so the buffer gets room for the
    // NUL and is then cut to the count actually copied.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(window, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

std::string ClassName(HWND window)
{
    // The buffer is zero-filled, so a failed lookup yields an empty name.
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

UINT IconKind(HICON icon)
{
    // System icons loaded with a null instance are shared handles, so a box's icon is recognised
    // by handle equality. Any other icon gives 0.
    if (icon == nullptr) return 0;
    if (icon == LoadIcon(nullptr, IDI_HAND)) return MB_ICONHAND;
    if (icon == LoadIcon(nullptr, IDI_QUESTION)) return MB_ICONQUESTION;
    if (icon == LoadIcon(nullptr, IDI_EXCLAMATION)) return MB_ICONEXCLAMATION;
    if (icon == LoadIcon(nullptr, IDI_ASTERISK)) return MB_ICONASTERISK;
    return 0;
}

}  // namespace

SeenBox InspectBox(HWND box)
{
    SeenBox seen;
    seen.window = box;
    seen.className = ClassName(box);
    seen.caption = WindowText(box);
    // Children are visited in z-order. hasIcon stays set once any icon is seen, while icon takes
    // the kind of the last icon static.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        std::string cls = ClassName(child);
        LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
        int id = GetDlgCtrlID(child);
        if (lstrcmpiA(cls.c_str(), "Static") == 0) {
            if ((style & SS_TYPEMASK) == SS_ICON) {
                HICON icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
                seen.hasIcon = seen.hasIcon || icon != nullptr;
                seen.icon = IconKind(icon);
            } else {
                std::string text = WindowText(child);
                seen.statics.push_back(text);
                if (seen.text.empty()) seen.text = text;
            }
        } else if (lstrcmpiA(cls.c_str(), "Button") == 0) {
            LONG_PTR kind = style & BS_TYPEMASK;
            // Radio buttons, group boxes and other button kinds are not recorded.
            if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE)
                seen.checkBoxes.emplace_back(id, WindowText(child));
            else if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON)
                seen.buttons.emplace_back(id, WindowText(child));
        }
    }
    return seen;
}

void PressButton(HWND box, int id)
{
    HWND button = GetDlgItem(box, id);
    // The click is posted, so the box handles it from its own message loop after the caller
    // returns. A missing control still gets a WM_COMMAND, with a null handle.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void SetCheckBox(HWND box, int id, bool checked)
{
    HWND button = GetDlgItem(box, id);
    if (button == nullptr) return;
    // The state is set before the notification is sent, so the owner reads the new check state
    // while handling the click.
    SendMessageA(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

std::string ControlText(HWND box, int id)
{
    HWND control = GetDlgItem(box, id);
    return control != nullptr ? WindowText(control) : std::string();
}

}  // namespace trul::testing
