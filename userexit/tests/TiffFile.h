// Reading back the TIFF files the page writer made: bytes, little-endian words and the chain of directories.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

struct TiffEntry {
    uint16_t tag, type;
    uint32_t count, value;
};

struct TiffDirectory {
    uint32_t offset;
    std::vector<TiffEntry> entries;
    uint32_t next;
    const TiffEntry* Find(uint16_t tag) const;
};

class TiffFile {
public:
    explicit TiffFile(const std::string& path);
    size_t Size() const { return m_bytes.size(); }
    uint8_t Byte(size_t at) const { return m_bytes.at(at); }
    uint16_t U16(size_t at) const { return static_cast<uint16_t>(Byte(at) | Byte(at + 1) << 8); }
    uint32_t U32(size_t at) const { return U16(at) | static_cast<uint32_t>(U16(at + 2)) << 16; }
    // Every directory from the header's first-IFD offset along the next-IFD links (at most 64).
    std::vector<TiffDirectory> Directories() const;
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Files too large to read whole (sparse files of more than 4 GiB): their size, and n bytes at an offset.
uint64_t FileSizeOf(const std::string& path);
std::vector<uint8_t> FileBytesAt(const std::string& path, uint64_t offset, size_t n);

// The folder where the tests leave their TIFF files for the outside readers, with the file name appended.
std::string TiffOutPath(const std::string& name);
