// The TIFF page writer: the one-page example byte for byte, uncompressed and empty pages, several pages with
// a group cut back, the open modes, a failed append, and a clip saved through SaveClipAsTiff. Every file is
// left in the output folder for tiffinfo and tiffdump (check-tiff-files.sh).
#include "ShellFixture.h"

#include "ClipHeader.h"
#include "FeedlinkSim.h"
#include "ImageClip.h"
#include "ImageState.h"
#include "ResultCodes.h"
#include "TiffFile.h"
#include "TiffWriter.h"

#include <windows.h>

namespace {

CLIP_HEADER Page(const void* image, uint32_t byteCount, uint16_t compression, uint16_t bits, uint32_t width,
                 uint32_t height, int32_t group = 0)
{
    CLIP_HEADER page;
    memset(&page, 0, sizeof(page));
    page.image = image;
    page.byteCount = byteCount;
    page.compression = compression;
    page.bitsPerSample = bits;
    page.width = width;
    page.height = height;
    page.xResolution = 200;
    page.yResolution = 100;
    page.groupId = group;
    page.position96 = 0x1234;
    page.skew122 = 0xBEEF;
    return page;
}

std::vector<uint8_t> Pattern(size_t n)
{
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

struct Expected {
    uint16_t tag, type;
    uint32_t count, value;
};

void ExpectEntries(const TiffDirectory& dir, const std::vector<Expected>& expected)
{
    ASSERT_EQ(dir.entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const TiffEntry& e = dir.entries[i];
        EXPECT_EQ(e.tag, expected[i].tag) << "entry " << i;
        EXPECT_EQ(e.type, expected[i].type) << "tag " << e.tag;
        EXPECT_EQ(e.count, expected[i].count) << "tag " << e.tag;
        EXPECT_EQ(e.value, expected[i].value) << "tag " << e.tag;
    }
}

TEST(TiffWriter, OnePageOf1001BytesLiesWhereTheFormatPutsIt)
{
    const std::string path = TiffOutPath("pages1-ccitt4-1001.tif");
    const std::vector<uint8_t> image = Pattern(1001);
    CLIP_HEADER page = Page(image.data(), 1001, 4, 1, 96, 80);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 0));
    ASSERT_TRUE(AppendTiffPage(&page));
    CloseTiffFile();

    const TiffFile file(path);
    ASSERT_EQ(file.Size(), 1352u);
    EXPECT_EQ(file.U16(0), 0x4949);
    EXPECT_EQ(file.U16(2), 42);
    EXPECT_EQ(file.U32(4), 1154u);
    for (size_t i = 0; i < image.size(); ++i) ASSERT_EQ(file.Byte(8 + i), image[i]) << "image byte " << i;
    EXPECT_EQ(file.Byte(1009), 0) << "a zero byte after an odd count";

    uint8_t header[CLIP_HEADER_SIZE];
    EXPECT_EQ(page.kind, 2);
    SerializeClipHeader(page, header);
    for (size_t i = 0; i < CLIP_HEADER_SIZE; ++i) ASSERT_EQ(file.Byte(1010 + i), header[i]) << "header byte " << i;
    EXPECT_EQ(file.U16(1010), 2);
    EXPECT_EQ(file.U16(1010 + 96), 0x1234);
    EXPECT_EQ(file.U16(1010 + 122), 0xBEEF);
    EXPECT_EQ(file.U32(1138), 200u);
    EXPECT_EQ(file.U32(1142), 1u);
    EXPECT_EQ(file.U32(1146), 100u);
    EXPECT_EQ(file.U32(1150), 1u);

    const std::vector<TiffDirectory> dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_EQ(file.U16(1154), 16);
    ExpectEntries(dirs[0], {{254, 4, 1, 2},   {256, 4, 1, 96},   {257, 4, 1, 80},     {258, 3, 1, 1},
                            {259, 3, 1, 4},   {262, 3, 1, 0},    {273, 4, 1, 8},      {274, 3, 1, 1},
                            {277, 3, 1, 1},   {278, 4, 1, 80},   {279, 4, 1, 1002},   {282, 5, 1, 1138},
                            {283, 5, 1, 1146}, {293, 4, 1, 0},   {296, 3, 1, 2},      {34939, 7, 128, 1010}});
    EXPECT_EQ(dirs[0].next, 0u);
    EXPECT_EQ(file.U32(1348), 0u);
}

TEST(TiffWriter, UncompressedGroup3AndEmptyPages)
{
    const std::string path = TiffOutPath("pages3-mixed.tif");
    const std::vector<uint8_t> gray = Pattern(16 * 8);
    const std::vector<uint8_t> bitonal = Pattern(40);
    CLIP_HEADER raw = Page(gray.data(), 128, 1, 8, 16, 8);
    CLIP_HEADER g3 = Page(bitonal.data(), 40, 3, 1, 32, 10);
    g3.codingOptions = 1;
    CLIP_HEADER empty = Page(nullptr, 0, 1, 8, 4, 4);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 0));
    ASSERT_TRUE(AppendTiffPage(&raw));
    ASSERT_TRUE(AppendTiffPage(&g3));
    ASSERT_TRUE(AppendTiffPage(&empty));
    CloseTiffFile();

    const TiffFile file(path);
    const std::vector<TiffDirectory> dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 3u);
    EXPECT_EQ(dirs[0].entries.size(), 15u);
    EXPECT_EQ(dirs[0].Find(259)->value, 1u);
    EXPECT_EQ(dirs[0].Find(262)->value, 1u);
    EXPECT_EQ(dirs[0].Find(273)->value, 8u);
    EXPECT_EQ(dirs[0].Find(292), nullptr);
    EXPECT_EQ(dirs[0].Find(293), nullptr);
    EXPECT_EQ(dirs[1].entries.size(), 16u);
    EXPECT_EQ(dirs[1].Find(292)->value, 1u);
    EXPECT_EQ(dirs[1].Find(262)->value, 0u);
    EXPECT_EQ(dirs[1].Find(273)->value, dirs[0].offset + 2 + 15 * 12 + 4) << "the image follows the last IFD";
    EXPECT_EQ(dirs[2].Find(273)->value, 0u) << "no image bytes";
    EXPECT_EQ(dirs[2].Find(279)->value, 0u);
    EXPECT_EQ(dirs[2].Find(34939)->value, dirs[1].offset + 2 + 16 * 12 + 4) << "the header comes straight after";
    EXPECT_EQ(file.Size(), dirs[2].offset + 2 + 15 * 12 + 4);
    for (const TiffDirectory& d : dirs) EXPECT_EQ(d.offset % 2, 0u);
}

TEST(TiffWriter, RemoveLastPagesCutsBackToTheGroupsStart)
{
    const std::string path = TiffOutPath("pages2-groups.tif");
    const std::vector<uint8_t> image = Pattern(64);
    CLIP_HEADER first = Page(image.data(), 64, 1, 8, 8, 8, 0);
    CLIP_HEADER second = Page(image.data(), 63, 1, 8, 9, 7, 5);
    CLIP_HEADER third = Page(image.data(), 64, 1, 8, 8, 8, 5);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 0));
    ASSERT_TRUE(AppendTiffPage(&first));
    ASSERT_TRUE(AppendTiffPage(&second));
    ASSERT_TRUE(AppendTiffPage(&third));
    ASSERT_TRUE(RemoveLastPages(5));
    EXPECT_TRUE(RemoveLastPages(0)) << "not the current group: nothing done";
    CloseTiffFile();

    TiffFile file(path);
    std::vector<TiffDirectory> dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_EQ(dirs[0].next, 0u);
    const size_t firstEnd = dirs[0].offset + 2 + 15 * 12 + 4;
    EXPECT_EQ(file.Size(), firstEnd) << "the file ends right after the first page's IFD";

    // More pages of the same group continue from there; mode 1 appends to the existing file.
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 1));
    ASSERT_TRUE(AppendTiffPage(&third));
    CloseTiffFile();
    file = TiffFile(path);
    dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 2u);
    EXPECT_EQ(dirs[1].Find(273)->value, firstEnd);
}

TEST(TiffWriter, OpenModes)
{
    const std::string path = TiffOutPath("scratch-open-modes.tif");
    DeleteFileA(path.c_str());
    EXPECT_FALSE(OpenTiffFile(path.c_str(), 2)) << "a missing file cannot be appended to";
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 1)) << "mode 1 creates a missing file";
    CloseTiffFile();
    EXPECT_EQ(TiffFile(path).Size(), 8u);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 2));
    CloseTiffFile();
    EXPECT_EQ(TiffFile(path).Size(), 8u) << "appending keeps the file";
    EXPECT_FALSE(OpenTiffFile("Z:\\no\\such\\folder\\x.tif", 0));
    CLIP_HEADER page = Page(nullptr, 0, 1, 8, 1, 1);
    EXPECT_FALSE(AppendTiffPage(&page)) << "no file open";
    DeleteFileA(path.c_str());
}

TEST(TiffWriter, AFailedAppendLeavesTheFileAsItWas)
{
    const std::string path = TiffOutPath("pages1-failed-append.tif");
    const std::vector<uint8_t> image = Pattern(32);
    CLIP_HEADER good = Page(image.data(), 32, 1, 8, 8, 4);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 0));
    ASSERT_TRUE(AppendTiffPage(&good));
    const size_t before = 8 + 32 + 144 + 2 + 15 * 12 + 4;

    // Image bytes that cannot be read: reserved address space with nothing committed.
    void* reserved = VirtualAlloc(nullptr, 65536, MEM_RESERVE, PAGE_NOACCESS);
    ASSERT_NE(reserved, nullptr);
    CLIP_HEADER bad = Page(reserved, 4096, 1, 8, 64, 64);
    EXPECT_FALSE(AppendTiffPage(&bad));
    CloseTiffFile();
    VirtualFree(reserved, 0, MEM_RELEASE);

    const TiffFile file(path);
    EXPECT_EQ(file.Size(), before);
    const std::vector<TiffDirectory> dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_EQ(dirs[0].next, 0u);
}

class SaveClip : public ShellFixture {
protected:
    void SetUp() override { Enter(5); }
};

TEST_F(SaveClip, APageLabelledByTheImageStateWithTheLinksValues)
{
    int height = 0, width = 0;
    ASSERT_EQ(ClipPixelRegion(40, 30, 0, 16, 8, 0, 0, &height, &width), UE_OK);  // 8-bit CCITT G4 at load
    const std::vector<uint8_t> image = Pattern(77);
    const std::string path = TiffOutPath("pages1-saved-clip.tif");
    ASSERT_EQ(SaveClipAsTiff(path.c_str(), image.data(), 77, height, width), UE_OK);

    const TiffFile file(path);
    const std::vector<TiffDirectory> dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_EQ(dirs[0].Find(258)->value, 8u);
    EXPECT_EQ(dirs[0].Find(259)->value, 4u);
    EXPECT_EQ(dirs[0].Find(293)->value, 0u);
    EXPECT_EQ(dirs[0].Find(256)->value, static_cast<uint32_t>(width));
    const uint32_t at = dirs[0].Find(34939)->value;
    EXPECT_EQ(file.U32(at + 16), 77u);
    EXPECT_EQ(file.U32(at + 20), static_cast<uint32_t>(width * height));
    FLXIMAGEMETRICS metrics;
    memset(&metrics, 0, sizeof(metrics));
    FlxGetImageMetrics(m_link, 1, &metrics);
    EXPECT_EQ(file.U32(at + 56), static_cast<uint32_t>(metrics.nXResolution));
    EXPECT_EQ(file.U32(at + 48), static_cast<uint32_t>(width * 1000 / metrics.nXResolution));
    EXPECT_EQ(file.U16(at + 96), GetLastClipX()) << "the link's position values of the last clip";
    EXPECT_EQ(file.U16(at + 98), GetLastClipY());
    EXPECT_EQ(file.U16(at + 80), metrics.nXResolution);

    // A wide clip made with image type 68 is still labelled by the compression value.
    m_records->Scanner()->modelFlags = 0x02;
    ASSERT_EQ(ClipPixelRegion(0, 0, 0, 1017, 8, 0, 0, &height, &width), UE_CLIP_PACKBITS);
    const std::string wide = TiffOutPath("pages1-saved-wide.tif");
    ASSERT_EQ(SaveClipAsTiff(wide.c_str(), image.data(), 77, height, width), UE_OK);
    EXPECT_EQ(TiffFile(wide).Directories().at(0).Find(259)->value, 4u);

    EXPECT_EQ(SaveClipAsTiff("Z:\\no\\such\\folder\\clip.tif", image.data(), 77, height, width), UE_TIFF_OPEN);
}

}  // namespace
