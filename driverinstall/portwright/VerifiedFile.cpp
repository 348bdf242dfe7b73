/*
 * Checks a file on disk against the bytes of one of this module's resources, and keeps it open for
 * reading while the object lives. The constructor finds the resource, opens the file sharing only
 * reading, compares sizes, then reads 64 KB chunks and compares each with the matching span of the
 * resource. Any failure returns early with verified_ still false; a handle that was opened is
 * closed by the destructor either way.
 */
#include "VerifiedFile.h"

#include <cstring>
#include <vector>

#include "InstallerFiles.h"

VerifiedFile::VerifiedFile(int resourceId, const std::wstring& path)
{
    const void* expected = nullptr;
    unsigned long expectedSize = 0;
    if (!FindResourceBytes(kInstallerResourceType, resourceId, expected, expectedSize)) return;

    // Readers may share the file (the loader maps it); writers and deleters may not while the hold lasts.
    file_ = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) return;

    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file_, &size) || size.QuadPart != static_cast<LONGLONG>(expectedSize)) return;

    std::vector<unsigned char> chunk(64 * 1024);
    const auto* want = static_cast<const unsigned char*>(expected);
    unsigned long offset = 0;
    while (offset < expectedSize) {
        DWORD got = 0;
        if (!ReadFile(file_, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr) || got == 0) return;
        // A read longer than the bytes still expected counts as a mismatch. For example, a 150 KB
        // resource is matched by reads of 64, 64 and 22 KB.
        if (got > expectedSize - offset || std::memcmp(chunk.data(), want + offset, got) != 0) return;
        offset += got;
    }
    verified_ = true;
}

VerifiedFile::~VerifiedFile()
{
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}
