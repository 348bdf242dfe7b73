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

uint32_t FileEnd()
{
    return static_cast<uint32_t>(g_fileTiff.SeekToEnd());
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
    const uint32_t padded = byteCount + (byteCount & 1u);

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
    const bool ccitt = tags.compression == 3 || tags.compression == 4;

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
        const UINT flags =
            CFile::modeWrite | CFile::shareExclusive | (create ? static_cast<UINT>(CFile::modeCreate) : 0u);
        if (!g_fileTiff.Open(path, flags)) return FALSE;
        if (create) WriteNewHeader();
        const uint32_t end = FileEnd();
        if (end < kTiffHeaderSize) {
            // Not a file this writer can add to: its group start would lie before the file's beginning.
            g_fileTiff.Close();
            return FALSE;
        }
        g_dwGroupStart = end - 4;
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
    const bool ccitt = page.compression == 3 || page.compression == 4;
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
        end = FileEnd();
        if (end < kTiffHeaderSize) return FALSE;  // not a file this writer started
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
