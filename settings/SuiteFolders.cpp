/*
 * Works out where the suite's files live: the root directory comes from a per-user registry value
 * with a fixed default, and settings folders lie under a shell folder or, when that lookup fails,
 * under the root. GetIniPath turns a key path into an INI file name. Combine makes a path too long
 * for MAX_PATH the empty string, which every caller passes on.
 */
#include "SuiteFolders.h"

#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include "TWXRegistry.h"

namespace {

const char kRootKey[] = "Software\\Corvanta";
const char kRootValue[] = "RootDirectory";
const char kDefaultRoot[] = "C:\\Scanner";
const char kShellSettingsFolder[] = "Corvanta\\AppSettings";
const char kRootSettingsFolder[] = "AppSettings";
const char kIniExtension[] = ".ini";
const char kDroppedPrefix[] = "Software\\";

// PathCombineA into a MAX_PATH buffer; the empty text when the result would not fit.
CString Combine(const char* folder, const char* file)
{
    char path[MAX_PATH] = "";
    if (PathCombineA(path, folder, file) == NULL) return CString();
    return CString(path);
}

// The settings folder under a shell folder, or under the root directory when the shell folder is not
// available.
CString SettingsFolder(int shellFolderId)
{
    char folder[MAX_PATH] = "";
    // A failed lookup counts as an empty folder, so the root directory is used instead.
    if (FAILED(SHGetFolderPathA(NULL, shellFolderId, NULL, SHGFP_TYPE_CURRENT, folder))) folder[0] = '\0';
    if (folder[0] != '\0') return Combine(folder, kShellSettingsFolder);
    return Combine(GetRootDirectory(NULL), kRootSettingsFolder);
}

}  // namespace

CString GetRootDirectory(const char* fileName)
{
    CString root;
    {
        // Opened read-only and closed at the end of the block, before the path is combined.
        CTWXRegistry key(kRootKey, HKEY_CURRENT_USER, true);
        root = key.GetString(kRootValue, kDefaultRoot, 10240);
    }
    if (fileName == NULL) return root;
    return Combine(root, fileName);
}

CString GetIniPath(CString name)
{
    // Drops everything up to the first "Software\\" (9 characters) wherever it occurs, then
    // flattens the rest: "Software\\A\\B" becomes "A_B.ini".
    int prefix = name.Find(kDroppedPrefix);
    if (prefix >= 0) name = name.Mid(prefix + static_cast<int>(sizeof kDroppedPrefix - 1));
    name.Replace('\\', '_');
    name += kIniExtension;
    CString folder = SettingsFolder(CSIDL_COMMON_APPDATA);
    if (folder.IsEmpty()) return CString();
    return Combine(folder, name);
}

CString GetAppSettingsFolder(CString subPath, int shellFolderId)
{
    CString folder = SettingsFolder(shellFolderId);
    if (folder.IsEmpty()) return folder;
    // Creates the folder and any missing parents on each call, without checking the result;
    // subPath itself is not created.
    SHCreateDirectoryExA(NULL, folder, NULL);
    if (subPath.IsEmpty()) return folder;
    return Combine(folder, subPath);
}

CString GetLocalAppSettingsFolder(CString subPath)
{
    return GetAppSettingsFolder(subPath, CSIDL_LOCAL_APPDATA);
}

CString GetCommonAppSettingsFolder(CString subPath)
{
    return GetAppSettingsFolder(subPath, CSIDL_COMMON_APPDATA);
}
