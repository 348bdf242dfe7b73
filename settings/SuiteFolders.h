// The suite's root directory and the settings folder where its INI files live.
#pragma once

#include "CString.h"

// The suite's root folder ("RootDirectory" under HKCU\Software\Corvanta, "C:\Scanner" when none is stored),
// combined with fileName when one is given. Empty when the combined path would not fit MAX_PATH.
CString GetRootDirectory(const char* fileName);

// Full path of the INI file for a store name: the text after "Software\" (if present), '\' turned into '_',
// ".ini", in the settings folder. Creates nothing.
CString GetIniPath(CString name);

// The settings folder under a shell folder (created with its parents), combined with subPath when not empty.
CString GetAppSettingsFolder(CString subPath, int shellFolderId);
CString GetLocalAppSettingsFolder(CString subPath);
CString GetCommonAppSettingsFolder(CString subPath);
