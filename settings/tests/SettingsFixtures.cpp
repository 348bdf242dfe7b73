/*
 * Test fixtures that record a registry key, a file or a folder tree when constructed and put it
 * back when destroyed, plus a scratch key that belongs to one test. Each backup class takes its
 * snapshot in the constructor and restores in the destructor, so declaring one as a member or a
 * local ties the restore to the end of that scope, even when an assertion leaves the test early.
 * The free helpers test whether a path exists, move whole file contents as byte strings, remove
 * folder trees and look up shell folders. The backups use these helpers both for the snapshot and
 * for the restore.
 */
#include "SettingsFixtures.h"

#include <shlobj.h>

#include <cstdio>
#include <fstream>
#include <sstream>

ScratchKey::ScratchKey(const char* name, HKEY root) : m_root(root)
{
    // The process id in the name keeps test processes that run at the same time apart, and
    // deleting the path first clears anything left at it from before.
    m_path = std::string("Software\\TrulTests\\") + name + "_" + std::to_string(GetCurrentProcessId());
    RegDeleteTreeA(m_root, m_path.c_str());
}

ScratchKey::~ScratchKey()
{
    // Deleting the subtree and then the key leaves nothing at the path; both results are ignored,
    // so a key that was never created causes no failure.
    RegDeleteTreeA(m_root, m_path.c_str());
    RegDeleteKeyA(m_root, m_path.c_str());
}

void ScratchKey::SetRaw(const char* valueName, DWORD type, const void* data, DWORD size) const
{
    HKEY key;
    // Each write opens its own handle through a create, so a value can be stored before any code
    // under test has made the key; when the create fails the value is simply not written.
    if (RegCreateKeyExA(m_root, m_path.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL) == ERROR_SUCCESS) {
        RegSetValueExA(key, valueName, 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
    }
}

void ScratchKey::SetText(const char* valueName, const char* text) const
{
    // The size counts the terminator, e.g. 7 bytes for "stored".
    SetRaw(valueName, REG_SZ, text, static_cast<DWORD>(strlen(text) + 1));
}

KeyBackup::KeyBackup(HKEY root, const char* path) : m_root(root), m_path(path)
{
    // Only an existing key is snapshotted; for a missing one m_keys stays empty and the destructor
    // just removes whatever the test created.
    m_existed = KeyExists(root, path);
    if (m_existed) Save(m_path);
}

void KeyBackup::Save(const std::string& path)
{
    HKEY key;
    if (RegOpenKeyExA(m_root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    Key saved{path, {}};
    // The name buffer is sized for the registry's longest names plus a terminator, and values are
    // read through a 64 KiB buffer.
    char name[16384];
    std::vector<BYTE> data(1 << 16);
    for (DWORD i = 0;; ++i) {
        DWORD nameSize = sizeof name, dataSize = static_cast<DWORD>(data.size()), type = 0;
        // Enumeration stops at the first index that does not succeed; nameSize comes back without
        // the terminator, so the name is built from exactly that many characters.
        if (RegEnumValueA(key, i, name, &nameSize, NULL, &type, data.data(), &dataSize) != ERROR_SUCCESS) break;
        saved.values.push_back(
            Value{std::string(name, nameSize), type, std::vector<BYTE>(data.begin(), data.begin() + dataSize)});
    }
    // A key is stored before its subkeys, so m_keys lists parents ahead of children and the
    // destructor recreates them in that order.
    m_keys.push_back(saved);
    std::vector<std::string> subkeys;
    for (DWORD i = 0;; ++i) {
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(key, i, name, &nameSize, NULL, NULL, NULL, NULL) != ERROR_SUCCESS) break;
        subkeys.push_back(path + "\\" + std::string(name, nameSize));
    }
    // All subkey names are gathered and the handle is closed before recursing, so no handle stays
    // open while the subtree is walked.
    RegCloseKey(key);
    for (const std::string& sub : subkeys) Save(sub);
}

KeyBackup::~KeyBackup()
{
    // Whatever the test left is removed first, so keys and values it added disappear; then each
    // saved key is recreated and refilled with its recorded types and bytes.
    RegDeleteTreeA(m_root, m_path.c_str());
    RegDeleteKeyA(m_root, m_path.c_str());
    for (const Key& saved : m_keys) {
        HKEY key;
        if (RegCreateKeyExA(m_root, saved.path.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL) !=
            ERROR_SUCCESS) {
            // A key that cannot be recreated is skipped, and the remaining keys are still
            // restored.
            continue;
        }
        for (const Value& v : saved.values) {
            RegSetValueExA(key, v.name.c_str(), 0, v.type, v.data.data(), static_cast<DWORD>(v.data.size()));
        }
        RegCloseKey(key);
    }
}

FileBackup::FileBackup(std::string path) : m_path(std::move(path))
{
    m_existed = FileExists(m_path);
    // The bytes are read in binary mode, so the restore writes back exactly what was there, line
    // endings included.
    if (m_existed) m_bytes = ReadWholeFile(m_path);
}

FileBackup::~FileBackup()
{
    // A file that did not exist before the test is deleted, so one created by the code under test
    // does not outlive the test.
    if (m_existed) {
        WriteWholeFile(m_path, m_bytes);
    } else {
        DeleteFileA(m_path.c_str());
    }
}

FolderBackup::FolderBackup(std::string path) : m_path(std::move(path))
{
    m_existed = FolderExists(m_path);
    // The empty relative path stands for the root folder itself.
    if (m_existed) Save("");
}

void FolderBackup::Save(const std::string& relative)
{
    const std::string folder = relative.empty() ? m_path : m_path + "\\" + relative;
    // A folder is recorded before its contents, parent ahead of child, because CreateDirectoryA in
    // the destructor makes only the last level of a path.
    m_folders.push_back(relative);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::string name = found.cFileName;
        // The search also returns the . and .. entries; following them would loop or climb out of
        // the tree.
        if (name == "." || name == "..") continue;
        std::string child = relative.empty() ? name : relative + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            Save(child);
        } else {
            m_files.emplace_back(child, ReadWholeFile(m_path + "\\" + child));
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

FolderBackup::~FolderBackup()
{
    // The tree is removed whether or not it existed, so a folder the test created is gone; only
    // for a folder that existed are its folders and then its files recreated from the snapshot.
    RemoveFolderTree(m_path);
    if (!m_existed) return;
    for (const std::string& folder : m_folders) {
        CreateDirectoryA((folder.empty() ? m_path : m_path + "\\" + folder).c_str(), NULL);
    }
    for (const auto& file : m_files) WriteWholeFile(m_path + "\\" + file.first, file.second);
}

bool KeyExists(HKEY root, const char* path)
{
    HKEY key;
    if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

bool FileExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    // Each helper rejects the other kind of entry as well as a missing path, so a folder is never
    // reported as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void RemoveFolderTree(const std::string& path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolderTree(child);
            } else {
                // Clearing the attributes first lets read-only files be deleted as well.
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // The folder is removed only after its contents, the one order in which RemoveDirectoryA
    // succeeds.
    RemoveDirectoryA(path.c_str());
}

std::string ShellFolder(int csidl)
{
    char folder[MAX_PATH] = "";
    SHGetFolderPathA(NULL, csidl, NULL, SHGFP_TYPE_CURRENT, folder);
    return folder;
}

std::string CommonSettingsFolder()
{
    return ShellFolder(CSIDL_COMMON_APPDATA) + "\\Corvanta\\AppSettings";
}
