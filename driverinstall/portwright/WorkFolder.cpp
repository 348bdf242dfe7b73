/*
 * Builds the work folder path by appending "\Portkit" to the shell's common application data
 * folder; nothing is created or checked here.
 */
#include "WorkFolder.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

bool GetWorkFolder(std::wstring& folder)
{
    folder.clear();
    std::vector<wchar_t> buffer(2048, L'\0');
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer.data()))) {
        return false;
    }
    folder = std::wstring(buffer.data()) + L"\\Portkit";
    return true;
}
