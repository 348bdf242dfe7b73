/*
 * Saves the machine's Common AppData shell-folder setting, writes a replacement, and on
 * destruction writes the saved value back or deletes the value when none existed.
 * CurrentCommonAppData asks the shell which folder it resolves now.
 */
#include "CommonAppData.h"

#include <windows.h>
#include <shlobj.h>

namespace {

constexpr wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr wchar_t kValue[] = L"Common AppData";

void SetValue(const std::wstring& data)
{
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey, kValue, REG_EXPAND_SZ, data.c_str(),
                    static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

CommonAppDataOverride::CommonAppDataOverride(const std::wstring& folder)
{
    wchar_t buffer[1024];
    DWORD size = sizeof buffer;
    // RRF_NOEXPAND keeps a %variable% form as stored, so it is written back unchanged.
    hadValue_ = RegGetValueW(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                             nullptr, buffer, &size) == ERROR_SUCCESS;
    if (hadValue_) saved_ = buffer;
    SetValue(folder);
}

CommonAppDataOverride::~CommonAppDataOverride()
{
    if (hadValue_) {
        SetValue(saved_);
    } else {
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kKey, kValue);
    }
}

std::wstring CurrentCommonAppData()
{
    wchar_t buffer[MAX_PATH];
    // Empty when the shell gives no folder, as for a path that does not exist.
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) return {};
    return buffer;
}
