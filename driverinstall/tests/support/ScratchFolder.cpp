/*
 * Makes per-test scratch folders under the temporary folder and offers the small file helpers the
 * tests use around them. Each folder's name joins the tag, the process id and a process-wide
 * counter, so folders with the same tag get different paths. The constructor first deletes any
 * leftover tree of that name, and the destructor deletes the tree again.
 */
#include "ScratchFolder.h"

#include <windows.h>

#include <atomic>
#include <vector>

ScratchFolder::ScratchFolder(const std::wstring& tag)
{
    // Shared by every ScratchFolder in the process; atomic, so concurrent constructors still draw
    // distinct numbers.
    static std::atomic<unsigned> counter{0};
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring base = temp;
    // GetTempPathW ends its answer with a backslash; dropping it keeps a single separator before
    // the name.
    if (!base.empty() && base.back() == L'\\') base.pop_back();
    // E.g. tag portkit-run in process 4120, first folder made: <temp>\portkit-run-4120-0.
    path_ = base + L"\\" + tag + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++);
    DeleteTree(path_);
    CreateDirectoryW(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder()
{
    DeleteTree(path_);
}

bool DeleteTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                DeleteTree(path);
            } else {
                // Clears the read-only attribute first, since DeleteFileW fails on a read-only
                // file.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    // RemoveDirectoryW succeeds only on an empty folder; the result checks that the path is gone
    // rather than trusting each deletion.
    RemoveDirectoryW(folder.c_str());
    return GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES;
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool CopyFileTo(const std::wstring& source, const std::wstring& target)
{
    return CopyFileW(source.c_str(), target.c_str(), FALSE) != FALSE;
}

bool WriteBytes(const std::wstring& path, const std::string& bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}

std::string ReadBytes(const std::wstring& path)
{
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    std::vector<char> chunk(65536);
    DWORD got = 0;
    // Reads 64 KiB at a time until ReadFile reports zero bytes at end of file; a file that cannot
    // be opened gives an empty string.
    while (ReadFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr) && got > 0) {
        bytes.append(chunk.data(), got);
    }
    CloseHandle(file);
    return bytes;
}

std::wstring ArtifactPath(const std::wstring& name)
{
    wchar_t self[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring folder(self, n);
    // Cuts off the program's own file name, leaving the folder of the running test program.
    folder.resize(folder.rfind(L'\\'));
    return folder + L"\\artifacts\\" + name;
}
