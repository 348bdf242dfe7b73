// Where the driver packages lie: "\Corvanta\Drivers" under the 32-bit Program Files folder.
#pragma once

#include <string>

// The drivers folder from the shell's Program Files folder (null when the shell gave none).
// On 64-bit Windows the 32-bit Program Files folder is meant: the 64-bit build adds " (x86)" to the shell's
// answer; the 32-bit build gets that folder from the shell already and uses the answer as it is.
std::wstring ComposeDriversFolder(const wchar_t* shellProgramFiles, bool windows64Bit, bool build64Bit);

// The drivers folder of this machine.
std::wstring GetDriversFolder();
