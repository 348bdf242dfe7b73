// The work folder: "\Portkit" under the common application data folder.
#pragma once

#include <string>

// False when the shell does not give the common application data folder.
bool GetWorkFolder(std::wstring& folder);
