// What the application tests share: the recorded exit codes and the menu's check marks.
#pragma once

#include <windows.h>

#include <vector>

namespace trul::testing {

// Records the exit codes the program asks for instead of ending the test process; the previous handler comes
// back when the recorder goes.
class ExitRecorder {
public:
    ExitRecorder();
    ~ExitRecorder();
    const std::vector<int>& Codes() const;
};

// The check mark of a command on the main window's menu: 1 checked, 0 not, -1 no such item.
int MenuCheck(UINT id);
void SetMenuCheck(UINT id, bool checked);

// The settings store's DQM switch as the start-up reads it (default true), and a way to set it.
bool StoredDqmSwitch();
void StoreDqmSwitch(bool enabled);

}  // namespace trul::testing
