// What a robot sees of a dialog box (class, caption, texts, icon, buttons, check boxes) and how it presses
// a button. Shared by the in-process and the out-of-process robot.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace trul::testing {

struct SeenBox {
    HWND window = nullptr;
    std::string className;
    std::string caption;
    std::string text;                  // the first static text that is not an icon (the box's message)
    std::vector<std::string> statics;  // every static text, in child order
    // MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK or 0. The kind is known for boxes of
    // this program; icon handles of another program cannot be compared under Wine, so there only hasIcon.
    UINT icon = 0;
    bool hasIcon = false;
    std::vector<std::pair<int, std::string>> buttons;     // push buttons: id and text
    std::vector<std::pair<int, std::string>> checkBoxes;  // check boxes: id and text
};

// Reads what a dialog box shows.
SeenBox InspectBox(HWND box);
// Clicks a button of the box, as the user would (the box receives the button's WM_COMMAND).
void PressButton(HWND box, int id);
// Ticks or clears a check box of the box, with the notification its owner would get from a click.
void SetCheckBox(HWND box, int id, bool checked);
// The text of one control of a box.
std::string ControlText(HWND box, int id);

}  // namespace trul::testing
