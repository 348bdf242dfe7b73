#include "TiffWriter.h"

#include "ModuleObjects.h"

#include <vector>

namespace {

// Writer state: the current group and where the link to its first page lies.
int g_nCurrentGroup = -1;
uint32_t g_dwGroupStart = 0;

enum : uint16_t { TIFF_SHORT = 3, TIFF_LONG = 4, TIFF_RATIONAL = 5, TIFF_UNDEFINED = 7 };
const uint16_t kClipHeaderTag = 34939;
const uint32_t kTiffHeaderSize = 8;
// Classic TIFF offsets are 32 bits: no byte of the file may lie past 0xFFFFFFFF.
const ULONGLONG kTiffSizeLimit = 0x100000000ull;
// What a page adds besides its image bytes: the clip header, the two rationals, the entry count and the
// next-IFD link.
const uint32_t kPageFixedBytes = CLIP_HEADER_SIZE + 16 + 2 + 4;
const uint32_t kIfdEntryBytes = 12;

class ByteSink {
public:
    void Put16(uint32_t value)
    {
        m_bytes.push_back(static_cast<uint8_t>(value));
        m_bytes.push_back(static_cast<uint8_t>(value >> 8));
    }
    void Put32(uint32_t value)
    {
        Put16(value & 0xFFFFu);
        Put16(value >> 16);
    }
    void Entry(uint16_t tag, uint16_t type, uint32_t count, uint32_t value)
    {
        Put16(tag);
        Put16(type);
        Put32(count);
        Put32(value);
    }
    void WriteTo(CFile& file) const { file.Write(m_bytes.data(), static_cast<UINT>(m_bytes.size())); }

private:
    std::vector<uint8_t> m_bytes;
};

ULONGLONG FileEnd()
{
    return g_fileTiff.SeekToEnd();
}

bool IsCcitt(uint16_t compression)
{
    return compression == 3 || compression == 4;
}

// The image bytes a page takes: the byte count rounded up to even.
ULONGLONG PaddedByteCount(uint32_t byteCount)
{
    return static_cast<ULONGLONG>(byteCount) + (byteCount & 1u);
}

// Reads `count` bytes at `offset`; false when the file ends before them.
bool ReadAt(CFile& file, ULONGLONG offset, void* buffer, UINT count)
{
    file.Seek(static_cast<LONGLONG>(offset), CFile::begin);
    return file.Read(buffer, count) == count;
}

uint32_t LittleEndian32(const uint8_t* bytes)
{
    return bytes[0] | static_cast<uint32_t>(bytes[1]) << 8 | static_cast<uint32_t>(bytes[2]) << 16 |
           static_cast<uint32_t>(bytes[3]) << 24;
}

// Whether an existing file is one this writer can continue, as every file it leaves is laid out: an even
// size of 8 bytes up to the 32-bit limit, the little-endian header "II" 42, and a chain of directories from
// the header, each lying after the link that leads to it, whose last link is the file's last 4 bytes and
// holds 0. A page appended there is reached from the header, and cutting back there changes nothing.
bool IsContinuableTiff(const char* path, ULONGLONG* size)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
    try {
        *size = file.GetLength();
        if (*size < kTiffHeaderSize || *size > kTiffSizeLimit || (*size & 1u) != 0) return false;
        uint8_t header[kTiffHeaderSize];
        if (!ReadAt(file, 0, header, sizeof(header))) return false;
        if (header[0] != 'I' || header[1] != 'I' || header[2] != 42 || header[3] != 0) return false;
        ULONGLONG link = 4;
        uint32_t next = LittleEndian32(header + 4);
        while (next != 0) {
            // Each directory starts after its link: the walk always moves forward and ends.
            if (next < link + 4) return false;
            uint8_t count[2];
            if (!ReadAt(file, next, count, sizeof(count))) return false;
            link = static_cast<ULONGLONG>(next) + 2 + kIfdEntryBytes * (count[0] | count[1] << 8);
            uint8_t value[4];
            if (!ReadAt(file, link, value, sizeof(value))) return false;
            next = LittleEndian32(value);
        }
        return link == *size - 4;
    } catch (CException* e) {
        e->Delete();
        return false;
    }
}

void WriteNewHeader()
{
    ByteSink header;
    header.Put16(0x4949);  // "II"
    header.Put16(42);
    header.Put32(0);
    header.WriteTo(g_fileTiff);
}

void WritePage(CLIP_HEADER* page, const TIFF_PAGE_TAGS& tags, uint32_t end)
{
    const uint32_t byteCount = page->byteCount;
    const uint32_t padded = static_cast<uint32_t>(PaddedByteCount(byteCount));

    g_fileTiff.Seek(static_cast<LONGLONG>(end) - 4, CFile::begin);
    ByteSink link;
    link.Put32(end - 4 + padded + 148);
    link.WriteTo(g_fileTiff);

    uint32_t stripOffset = 0;
    if (byteCount != 0) {
        stripOffset = static_cast<uint32_t>(g_fileTiff.GetPosition());
        g_fileTiff.Write(page->image, byteCount);
        if (byteCount & 1u) {
            const uint8_t zero = 0;
            g_fileTiff.Write(&zero, 1);
        }
    }

    page->kind = CLIP_HEADER_KIND;
    const uint32_t headerAt = static_cast<uint32_t>(g_fileTiff.GetPosition());
    uint8_t headerBytes[CLIP_HEADER_SIZE];
    SerializeClipHeader(*page, headerBytes);
    g_fileTiff.Write(headerBytes, sizeof(headerBytes));

    const uint32_t xResolutionAt = headerAt + CLIP_HEADER_SIZE;
    const uint32_t yResolutionAt = xResolutionAt + 8;
    const bool ccitt = IsCcitt(tags.compression);

    ByteSink ifd;
    ifd.Put32(page->xResolution);
    ifd.Put32(1);
    ifd.Put32(page->yResolution);
    ifd.Put32(1);
    ifd.Put16(ccitt ? 16 : 15);
    ifd.Entry(254, TIFF_LONG, 1, 2);
    ifd.Entry(256, TIFF_LONG, 1, page->width);
    ifd.Entry(257, TIFF_LONG, 1, page->height);
    ifd.Entry(258, TIFF_SHORT, 1, tags.bitsPerSample);
    ifd.Entry(259, TIFF_SHORT, 1, tags.compression);
    ifd.Entry(262, TIFF_SHORT, 1, tags.bitsPerSample == 1 ? 0 : 1);
    ifd.Entry(273, TIFF_LONG, 1, stripOffset);
    ifd.Entry(274, TIFF_SHORT, 1, 1);
    ifd.Entry(277, TIFF_SHORT, 1, 1);
    ifd.Entry(278, TIFF_LONG, 1, page->height);
    ifd.Entry(279, TIFF_LONG, 1, padded);
    ifd.Entry(282, TIFF_RATIONAL, 1, xResolutionAt);
    ifd.Entry(283, TIFF_RATIONAL, 1, yResolutionAt);
    if (tags.compression == 3) ifd.Entry(292, TIFF_LONG, 1, tags.codingOptions);
    if (tags.compression == 4) ifd.Entry(293, TIFF_LONG, 1, tags.codingOptions);
    ifd.Entry(296, TIFF_SHORT, 1, 2);
    ifd.Entry(kClipHeaderTag, TIFF_UNDEFINED, CLIP_HEADER_SIZE, headerAt);
    ifd.Put32(0);
    ifd.WriteTo(g_fileTiff);
}

// Takes a page that failed half-way out again: the chain ends at the previous page (the link at end - 4 is
// 0 again) and the file ends where it ended before.
void TakeBackPage(uint32_t end)
{
    try {
        g_fileTiff.Seek(static_cast<LONGLONG>(end) - 4, CFile::begin);
        ByteSink link;
        link.Put32(0);
        link.WriteTo(g_fileTiff);
        g_fileTiff.SetLength(end);
    } catch (CException* e) {
        e->Delete();
    }
}

}  // namespace

BOOL OpenTiffFile(const char* path, int mode)
{
    g_dwGroupStart = 0;
    g_nCurrentGroup = -1;
    CloseTiffFile();
    try {
        CFileStatus status;
        const bool create = mode == 0 || (mode == 1 && !CFile::GetStatus(path, status));
        // An existing file is looked at before it is opened for writing, and left as it is when the writer
        // cannot continue it.
        ULONGLONG checkedSize = 0;
        if (!create && !IsContinuableTiff(path, &checkedSize)) return FALSE;
        const UINT flags =
            CFile::modeWrite | CFile::shareExclusive | (create ? static_cast<UINT>(CFile::modeCreate) : 0u);
        if (!g_fileTiff.Open(path, flags)) return FALSE;
        if (create) WriteNewHeader();
        const ULONGLONG end = FileEnd();
        if ((!create && end != checkedSize) || end < kTiffHeaderSize || end > kTiffSizeLimit) {
            // Not the file that was looked at (it changed before the open), or a new one without its header.
            g_fileTiff.Close();
            return FALSE;
        }
        g_dwGroupStart = static_cast<uint32_t>(end - 4);
        return TRUE;
    } catch (CException* e) {
        e->Delete();
        g_fileTiff.Abort();
        return FALSE;
    }
}

TIFF_PAGE_TAGS TiffTagsOfHeader(const CLIP_HEADER& page)
{
    TIFF_PAGE_TAGS tags;
    tags.compression = page.compression;
    tags.codingOptions = page.codingOptions;
    const bool ccitt = IsCcitt(page.compression);
    tags.bitsPerSample = ccitt ? 1 : page.bitsPerSample;
    return tags;
}

BOOL AppendTiffPage(CLIP_HEADER* page)
{
    return AppendTiffPageTagged(page, TiffTagsOfHeader(*page));
}

BOOL AppendTiffPageTagged(CLIP_HEADER* page, const TIFF_PAGE_TAGS& tags)
{
    if (g_fileTiff.m_hFile == CFile::hFileNull) return FALSE;
    uint32_t end = 0;
    try {
        const ULONGLONG fileEnd = FileEnd();
        if (fileEnd < kTiffHeaderSize) return FALSE;  // not a file this writer started
        // A page that would reach past the 32-bit offsets is refused before anything is written.
        const ULONGLONG entries = IsCcitt(tags.compression) ? 16 : 15;
        const ULONGLONG pageEnd =
            fileEnd + PaddedByteCount(page->byteCount) + kPageFixedBytes + kIfdEntryBytes * entries;
        if (pageEnd > kTiffSizeLimit) return FALSE;
        end = static_cast<uint32_t>(fileEnd);
        if (page->groupId != g_nCurrentGroup) {
            g_nCurrentGroup = page->groupId;
            g_dwGroupStart = end - 4;
        }
        WritePage(page, tags, end);
        return TRUE;
    } catch (CException* e) {
        e->Delete();
        if (end >= kTiffHeaderSize) TakeBackPage(end);
        return FALSE;
    }
}

void CloseTiffFile()
{
    if (g_fileTiff.m_hFile == CFile::hFileNull) return;
    try {
        g_fileTiff.Close();
    } catch (CException* e) {
        e->Delete();
        g_fileTiff.Abort();
    }
}

BOOL RemoveLastPages(int groupId)
{
    if (groupId != g_nCurrentGroup) return TRUE;
    if (g_fileTiff.m_hFile == CFile::hFileNull) return FALSE;
    try {
        // The link before the group lies inside the file; a cut never makes the file longer.
        const ULONGLONG cutLength = static_cast<ULONGLONG>(g_dwGroupStart) + 4;
        if (cutLength > g_fileTiff.GetLength()) return FALSE;
        g_fileTiff.Seek(g_dwGroupStart, CFile::begin);
        ByteSink link;
        link.Put32(0);
        link.WriteTo(g_fileTiff);
        g_fileTiff.SetLength(cutLength);
        return TRUE;
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}
