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

TiffFile::TiffFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    m_bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<TiffDirectory> TiffFile::Directories() const
{
    std::vector<TiffDirectory> result;
    uint32_t offset = Size() >= 8 ? U32(4) : 0;
    while (offset != 0 && result.size() < 64) {
        TiffDirectory dir;
        dir.offset = offset;
        const uint16_t count = U16(offset);
        for (uint16_t i = 0; i < count; ++i) {
            const size_t at = offset + 2 + 12u * i;
            dir.entries.push_back(TiffEntry{U16(at), U16(at + 2), U32(at + 4), U32(at + 8)});
        }
        dir.next = U32(offset + 2 + 12u * count);
        offset = dir.next;
        result.push_back(dir);
    }
    return result;
}

std::string TiffOutPath(const std::string& name)
{
    CreateDirectoryA(USEREXIT_TIFF_OUT_DIR, nullptr);
    return std::string(USEREXIT_TIFF_OUT_DIR) + "\\" + name;
}
