// Helpers for tests that touch the registry and the suite's settings folder: every place a test changes is put
// back as it was when the test ends.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A registry key of the test's own under HKEY_CURRENT_USER (or another root), removed with its subkeys.
class ScratchKey {
public:
    explicit ScratchKey(const char* name, HKEY root = HKEY_CURRENT_USER);
    ~ScratchKey();
    const std::string& Path() const { return m_path; }
    HKEY Root() const { return m_root; }
    // Writes a raw value (creating the key when needed).
    void SetRaw(const char* valueName, DWORD type, const void* data, DWORD size) const;
    void SetText(const char* valueName, const char* text) const;

private:
    HKEY m_root;
    std::string m_path;
};

// Saves a key's whole content (values and subkeys) and restores it, or removes the key when it did not exist.
class KeyBackup {
public:
    KeyBackup(HKEY root, const char* path);
    ~KeyBackup();

private:
    struct Value {
        std::string name;
        DWORD type;
        std::vector<BYTE> data;
    };
    struct Key {
        std::string path;
        std::vector<Value> values;
    };
    void Save(const std::string& path);
    HKEY m_root;
    std::string m_path;
    bool m_existed;
    std::vector<Key> m_keys;
};

// Saves a file's bytes and restores them, or removes the file when it did not exist.
class FileBackup {
public:
    explicit FileBackup(std::string path);
    ~FileBackup();

private:
    std::string m_path;
    bool m_existed;
    std::string m_bytes;
};

// Saves a folder tree (folders and file bytes) and puts it back exactly, or removes it when it did not exist.
class FolderBackup {
public:
    explicit FolderBackup(std::string path);
    ~FolderBackup();

private:
    void Save(const std::string& relative);
    std::string m_path;
    bool m_existed;
    std::vector<std::string> m_folders;
    std::vector<std::pair<std::string, std::string>> m_files;
};

bool KeyExists(HKEY root, const char* path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
// Removes a folder with everything in it.
void RemoveFolderTree(const std::string& path);
std::string ShellFolder(int csidl);
// The common settings folder: <common application data>\Corvanta\AppSettings.
std::string CommonSettingsFolder();
