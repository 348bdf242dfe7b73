/*
 * Loads a written TIFF file whole and walks its directory chain, decoding every word little-endian
 * through bounds-checked byte access. Separate Win32 helpers give the size of files too large to
 * load, and read slices from them. TiffOutPath builds paths in the shared output folder.
 */
#include "TiffFile.h"

#include <fstream>
#include <iterator>

#include <windows.h>

const TiffEntry* TiffDirectory::Find(uint16_t tag) const
{
    for (const TiffEntry& e : entries)
        if (e.tag == tag) return &e;
    return nullptr;
}

// A file that cannot be opened leaves m_bytes empty, so Directories returns none.
TiffFile::TiffFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    m_bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<TiffDirectory> TiffFile::Directories() const
{
    std::vector<TiffDirectory> result;
    uint32_t offset = Size() >= 8 ? U32(4) : 0;
    // The cap of 64 stops a chain whose next links loop; a link or entry past the end makes Byte's
    // at() throw std::out_of_range.
    while (offset != 0 && result.size() < 64) {
        TiffDirectory dir;
        dir.offset = offset;
        const uint16_t count = U16(offset);
        for (uint16_t i = 0; i < count; ++i) {
            // Entries are 12 bytes each after the 2-byte count: entry 3 of a directory at 1154
            // lies at 1154 + 2 + 36 = 1192.
            const size_t at = offset + 2 + 12u * i;
            dir.entries.push_back(TiffEntry{U16(at), U16(at + 2), U32(at + 4), U32(at + 8)});
        }
        dir.next = U32(offset + 2 + 12u * count);
        offset = dir.next;
        result.push_back(dir);
    }
    return result;
}

uint64_t FileSizeOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    // Gives 0 on failure, so a missing file reads the same as an empty one.
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return static_cast<uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

std::vector<uint8_t> FileBytesAt(const std::string& path, uint64_t offset, size_t n)
{
    std::vector<uint8_t> bytes(n);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    if (!SetFilePointerEx(file, at, nullptr, FILE_BEGIN) ||
        !ReadFile(file, bytes.data(), static_cast<DWORD>(n), &read, nullptr))
        read = 0;
    CloseHandle(file);
    // A failed seek or read leaves an empty vector; a short read near the end gives fewer than n
    // bytes.
    bytes.resize(read);
    return bytes;
}

std::string TiffOutPath(const std::string& name)
{
    CreateDirectoryA(USEREXIT_TIFF_OUT_DIR, nullptr);
    return std::string(USEREXIT_TIFF_OUT_DIR) + "\\" + name;
}
