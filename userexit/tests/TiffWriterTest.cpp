// The TIFF page writer: the one-page example byte for byte, uncompressed and empty pages, several pages with
// a group cut back, the open modes, a failed append, existing files the writer refuses or continues (sparse
// files near and past 4 GiB among them), and a clip saved through SaveClipAsTiff. Every file the writer made
// is left in the output folder for tiffinfo and tiffdump (check-tiff-files.sh).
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

// Builds a zeroed clip header for one page with X and Y resolutions of 200 and 100; the two marker
// values turn up at header offsets 96 and 122 in the first test.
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

// Byte i is i*7+3 modulo 256, so neighbouring bytes always differ and a shifted or dropped byte
// fails the byte-by-byte compare: bytes 0..2 are 3, 10, 17.
std::vector<uint8_t> Pattern(size_t n)
{
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

// Eight white rows of CCITT Group 4 data (one vertical-mode code each), then the end of the block.
const uint8_t kWhiteGroup4Rows8[] = {0xFF, 0x00, 0x10, 0x01};

struct Expected {
    uint16_t tag, type;
    uint32_t count, value;
};

// Compares entries in order; the size check is fatal, so the loop never indexes past either
// vector.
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

// Expected layout: header 0..7, image 8..1008, a pad byte at 1009, the 128-byte clip header at
// 1010..1137, the rationals at 1138 and 1146, then the 16-entry IFD at 1154, whose 2 + 16*12 + 4 =
// 198 bytes end the file at 1352.
TEST(TiffWriter, OnePageOf1001BytesLiesWhereTheFormatPutsIt)
{
    const std::string path = TiffOutPath("pages1-ccitt4-1001.tif");
    const std::vector<uint8_t> image = Pattern(1001);
    CLIP_HEADER page = Page(image.data(), 1001, 4, 1, 96, 80);
    // The exact size check holds on a rerun only if mode 0 starts the file afresh.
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
    // AppendTiffPage sets kind in the caller's own header, as this check after the append shows;
    // serializing that same header must then match the bytes at 1010.
    EXPECT_EQ(page.kind, 2);
    SerializeClipHeader(page, header);
    for (size_t i = 0; i < CLIP_HEADER_SIZE; ++i) ASSERT_EQ(file.Byte(1010 + i), header[i]) << "header byte " << i;
    EXPECT_EQ(file.U16(1010), 2);
    EXPECT_EQ(file.U16(1010 + 96), 0x1234);
    EXPECT_EQ(file.U16(1010 + 122), 0xBEEF);
    // Each rational is numerator then denominator: 200/1 for X, 100/1 for Y, as Page sets them.
    EXPECT_EQ(file.U32(1138), 200u);
    EXPECT_EQ(file.U32(1142), 1u);
    EXPECT_EQ(file.U32(1146), 100u);
    EXPECT_EQ(file.U32(1150), 1u);

    const std::vector<TiffDirectory> dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_EQ(file.U16(1154), 16);
    // Entry 273 points to the image at 8, 279 counts 1002 bytes (the pad included), 282 and 283
    // point to the rationals, and 34939 points to the 128 header bytes at 1010.
    ExpectEntries(dirs[0], {{254, 4, 1, 2},
                            {256, 4, 1, 96},
                            {257, 4, 1, 80},
                            {258, 3, 1, 1},
                            {259, 3, 1, 4},
                            {262, 3, 1, 0},
                            {273, 4, 1, 8},
                            {274, 3, 1, 1},
                            {277, 3, 1, 1},
                            {278, 4, 1, 80},
                            {279, 4, 1, 1002},
                            {282, 5, 1, 1138},
                            {283, 5, 1, 1146},
                            {293, 4, 1, 0},
                            {296, 3, 1, 2},
                            {34939, 7, 128, 1010}});
    EXPECT_EQ(dirs[0].next, 0u);
    // The IFD's next link sits in its last 4 bytes, 1154 + 2 + 16*12 = 1348.
    EXPECT_EQ(file.U32(1348), 0u);
}

// CCITT pages get 16 entries: Group 3 adds 292 from codingOptions and Group 4 adds 293, while the
// uncompressed and empty pages have 15 and neither.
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
    // Each image starts where the previous IFD ended: 2 + 15*12 + 4 = 186 bytes after
    // dirs[0].offset.
    EXPECT_EQ(dirs[1].Find(273)->value, dirs[0].offset + 2 + 15 * 12 + 4) << "the image follows the last IFD";
    // An empty page writes no image and records 0 as both offset and count, so its clip header
    // comes straight after the previous IFD.
    EXPECT_EQ(dirs[2].Find(273)->value, 0u) << "no image bytes";
    EXPECT_EQ(dirs[2].Find(279)->value, 0u);
    EXPECT_EQ(dirs[2].Find(34939)->value, dirs[1].offset + 2 + 16 * 12 + 4) << "the header comes straight after";
    // The last 15-entry IFD ends the file, so no bytes follow the chain.
    EXPECT_EQ(file.Size(), dirs[2].offset + 2 + 15 * 12 + 4);
    for (const TiffDirectory& d : dirs) EXPECT_EQ(d.offset % 2, 0u);
}

// The second and third pages share group 5; the second has an odd 63-byte image.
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
    // Cutting group 5 removes both trailing pages, so the first page's IFD ends the file with next
    // 0; naming a group other than the last page's is a no-op that still succeeds.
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
    // The appended page starts exactly where the cut left the end of the file.
    EXPECT_EQ(dirs[1].Find(273)->value, firstEnd);
}

TEST(TiffWriter, OpenModes)
{
    const std::string path = TiffOutPath("scratch-open-modes.tif");
    DeleteFileA(path.c_str());
    // Mode 2 only opens an existing file, and a refused open must not create one, as the attribute
    // check confirms.
    EXPECT_FALSE(OpenTiffFile(path.c_str(), 2)) << "a missing file cannot be appended to";
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 1)) << "mode 1 creates a missing file";
    CloseTiffFile();
    // A new file holds just the 8-byte header until a page is appended.
    EXPECT_EQ(TiffFile(path).Size(), 8u);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 2));
    CloseTiffFile();
    EXPECT_EQ(TiffFile(path).Size(), 8u) << "appending keeps the file";
    EXPECT_FALSE(OpenTiffFile("Z:\\no\\such\\folder\\x.tif", 0));
    CLIP_HEADER page = Page(nullptr, 0, 1, 8, 1, 1);
    // The last open failed and the earlier file was closed, so no file is open and the append is
    // refused.
    EXPECT_FALSE(AppendTiffPage(&page)) << "no file open";
    DeleteFileA(path.c_str());
}

TEST(TiffWriter, ACcittPageIsTaggedOneBitPerSample)
{
    // A header that gives CCITT Group 4 data 8 bits per sample: the tags say 1, the header stays as given.
    const std::string path = TiffOutPath("pages1-ccitt4-header8-data.tif");
    // CCITT Group 4 data with 8 bits per sample in the header.
    CLIP_HEADER page = Page(kWhiteGroup4Rows8, sizeof(kWhiteGroup4Rows8), 4, 8, 16, 8);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 0));
    ASSERT_TRUE(AppendTiffPage(&page));
    CloseTiffFile();
    const TiffFile file(path);
    const TiffDirectory dir = file.Directories().at(0);
    EXPECT_EQ(dir.Find(258)->value, 1u);
    EXPECT_EQ(dir.Find(262)->value, 0u);
    // Offset 24 of the clip header keeps the bits per sample as given, 8, while tag 258 says 1.
    EXPECT_EQ(file.U16(dir.Find(34939)->value + 24), 8);
}

TEST(TiffWriter, AFileShorterThanItsHeaderIsRefusedAndNeverGrows)
{
    const std::string path = TiffOutPath("scratch-short.tif");
    // An 8-byte little-endian header whose first-IFD offset is 0: a file with no page.
    const char header[] = {'I', 'I', 42, 0, 0, 0, 0, 0};
    // Writes the first size bytes of that header, replacing any file at the path; size 0 leaves an
    // empty file.
    auto make = [&](size_t size) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        if (size != 0) WriteFile(file, header, static_cast<DWORD>(size), &written, nullptr);
        CloseHandle(file);
    };
    const std::vector<uint8_t> image = Pattern(8);
    // Every size below the 8-byte header must be refused by both continuing modes; cutting and
    // appending then find no open file, and the size stays.
    for (size_t size : {0u, 2u, 3u, 4u, 7u}) {
        for (int mode : {1, 2}) {
            make(size);
            EXPECT_FALSE(OpenTiffFile(path.c_str(), mode)) << size << " bytes, mode " << mode;
            EXPECT_FALSE(RemoveLastPages(-1)) << size << " bytes, mode " << mode << ": no file to cut";
            CLIP_HEADER page = Page(image.data(), 8, 1, 8, 8, 1);
            EXPECT_FALSE(AppendTiffPage(&page)) << size << " bytes, mode " << mode;
            CloseTiffFile();
            EXPECT_EQ(TiffFile(path).Size(), size) << size << " bytes, mode " << mode << ": the file is as it was";
        }
    }
    // The bare header opens, and cutting back before any page leaves it as it is.
    make(8);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 2));
    // Cutting back with -1 before any page succeeds and changes no byte.
    EXPECT_TRUE(RemoveLastPages(-1));
    CloseTiffFile();
    const TiffFile bare(path);
    ASSERT_EQ(bare.Size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(bare.Byte(i), static_cast<uint8_t>(header[i])) << i;
    DeleteFileA(path.c_str());
}

TEST(TiffWriter, AFailedAppendLeavesTheFileAsItWas)
{
    const std::string path = TiffOutPath("pages1-failed-append.tif");
    const std::vector<uint8_t> image = Pattern(32);
    CLIP_HEADER good = Page(image.data(), 32, 1, 8, 8, 4);
    ASSERT_TRUE(OpenTiffFile(path.c_str(), 0));
    ASSERT_TRUE(AppendTiffPage(&good));
    // 370 bytes: header 8, image 32, clip header and rationals 144, and a 15-entry IFD of 186.
    const size_t before = 8 + 32 + 144 + 2 + 15 * 12 + 4;

    // Image bytes that cannot be read: reserved address space with nothing committed.
    void* reserved = VirtualAlloc(nullptr, 65536, MEM_RESERVE, PAGE_NOACCESS);
    ASSERT_NE(reserved, nullptr);
    CLIP_HEADER bad = Page(reserved, 4096, 1, 8, 64, 64);
    // Reading those pages raises an access violation; the append must report failure and leave the
    // first page's IFD last, its next link still 0.
    EXPECT_FALSE(AppendTiffPage(&bad));
    CloseTiffFile();
    VirtualFree(reserved, 0, MEM_RELEASE);

    const TiffFile file(path);
    EXPECT_EQ(file.Size(), before);
    const std::vector<TiffDirectory> dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_EQ(dirs[0].next, 0u);
}

// Existing files handed to the writer: made by the tests in the temp folder and removed after each test, also
// when it fails. Files of more than 4 GiB are sparse: only their few written bytes take disk space.
class TiffWriterExisting : public ::testing::Test {
protected:
    // Closes the writer's file, then deletes every path Scratch handed out; gtest runs this after
    // a failed assertion too.
    void TearDown() override
    {
        CloseTiffFile();
        for (const std::string& path : m_paths) DeleteFileA(path.c_str());
    }

    // A path in the temp folder, kept apart from other test processes by the process id, cleared
    // of leftovers and recorded for TearDown; a failed GetTempPathA is reported as a non-fatal
    // failure.
    std::string Scratch(const std::string& name)
    {
        char folder[MAX_PATH];
        const DWORD length = GetTempPathA(MAX_PATH, folder);
        if (length == 0 || length >= MAX_PATH) ADD_FAILURE() << "no temp folder";
        const std::string path =
            std::string(folder) + "barprobe-tiff-" + std::to_string(GetCurrentProcessId()) + "-" + name;
        DeleteFileA(path.c_str());
        m_paths.push_back(path);
        return path;
    }

    // A file of `size` bytes, zero but for the pieces written at their offsets: SetEndOfFile leaves the rest
    // unwritten, so a large file stays sparse.
    static void MakeFile(const std::string& path, uint64_t size,
                         const std::vector<std::pair<uint64_t, std::vector<uint8_t>>>& pieces)
    {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
        LARGE_INTEGER at;
        at.QuadPart = static_cast<LONGLONG>(size);
        // Extending to the final size with SetEndOfFile before any write means the pieces only
        // fill bytes inside it, so the size check below must still find exactly size.
        bool ok = SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
        for (const auto& piece : pieces) {
            at.QuadPart = static_cast<LONGLONG>(piece.first);
            DWORD written = 0;
            ok = ok && SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
                 WriteFile(file, piece.second.data(), static_cast<DWORD>(piece.second.size()), &written, nullptr) &&
                 written == piece.second.size();
        }
        CloseHandle(file);
        ASSERT_TRUE(ok) << path;
        ASSERT_EQ(FileSizeOf(path), size) << path;
    }

    // A file of `size` bytes this writer could continue: the header leads to one directory of one entry that
    // ends the file, its next-IFD link (0) in the last 4 bytes.
    static void MakeChainedFile(const std::string& path, uint64_t size)
    {
        // The one-entry directory takes 2 + 12 + 4 = 18 bytes at the end, and its offset must fit
        // the header's 32-bit field: size 0x10000000C puts it at 0xFFFFFFFA.
        const uint64_t ifd = size - 18;
        ASSERT_LT(ifd, 0x100000000ull);
        const std::vector<uint8_t> header = Le({0x4949, 42}, {static_cast<uint32_t>(ifd)});
        // Count 1; tag 254, type 4; the count 1 and the value 2 as two words each; then the next
        // link 0 as two words.
        const std::vector<uint8_t> directory = Le({1, 254, 4, 1, 0, 2, 0, 0, 0});
        ASSERT_NO_FATAL_FAILURE(MakeFile(path, size, {{0, header}, {ifd, directory}}));
    }

    // Little-endian bytes: 16-bit words, then 32-bit words.
    static std::vector<uint8_t> Le(std::initializer_list<uint16_t> words, std::initializer_list<uint32_t> longs = {})
    {
        std::vector<uint8_t> bytes;
        for (uint16_t w : words) bytes.insert(bytes.end(), {uint8_t(w), uint8_t(w >> 8)});
        for (uint32_t l : longs)
            bytes.insert(bytes.end(), {uint8_t(l), uint8_t(l >> 8), uint8_t(l >> 16), uint8_t(l >> 24)});
        return bytes;
    }

private:
    std::vector<std::string> m_paths;
};

std::vector<uint8_t> Bytes(const char* text)
{
    return std::vector<uint8_t>(text, text + strlen(text));
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(TiffWriterExisting, AFileTheWriterCannotContinueIsRefusedAndLeftAsItWas)
{
    const std::vector<uint8_t> emptyHeader = Le({0x4949, 42}, {0});
    // Files the writer cannot continue: bytes after the last structure, the other byte order, an
    // odd directory offset, offsets past the end or inside the header, a loop, and a chain that
    // ends before the file does.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"an empty header and one stray byte", Concat(emptyHeader, {0x7A})},
        {"a text file", Bytes("Twenty bytes of text")},
        {"a big-endian header", {'M', 'M', 0, 42, 0, 0, 0, 0}},
        {"odd size: header, a pad byte, then an empty directory ending the file",
         Concat(Le({0x4949, 42}, {9}), {0, 0, 0, 0, 0, 0, 0})},
        {"a header with no page, then 12 bytes ending in zeros",
         Concat(emptyHeader, Concat(Bytes("text"), std::vector<uint8_t>(8, 0)))},
        {"a first directory past the end", Le({0x4949, 42}, {1000})},
        {"a first directory over the header", Concat(Le({0x4949, 42}, {4}), {0, 0, 0, 0, 0, 0})},
        {"a chain that leads back to its first directory", Concat(Le({0x4949, 42}, {8}), Le({0}, {8}))},
        {"a chain that ends before the file does", Concat(Le({0x4949, 42}, {8}), Le({0, 0, 0, 0, 0}))},
    };
    const std::vector<uint8_t> image = Pattern(8);
    // Both continuing modes must refuse each file and then hold none, so cutting and appending
    // fail and every byte stays.
    for (const auto& c : cases) {
        for (int mode : {1, 2}) {
            const std::string path = Scratch("refused.tif");
            ASSERT_NO_FATAL_FAILURE(MakeFile(path, c.bytes.size(), {{0, c.bytes}}));
            EXPECT_FALSE(OpenTiffFile(path.c_str(), mode)) << c.name << ", mode " << mode;
            EXPECT_FALSE(RemoveLastPages(-1)) << c.name << ", mode " << mode << ": nothing open to cut";
            CLIP_HEADER page = Page(image.data(), 8, 1, 8, 8, 1);
            EXPECT_FALSE(AppendTiffPage(&page)) << c.name << ", mode " << mode;
            CloseTiffFile();
            EXPECT_EQ(TiffFile(path).Bytes(), c.bytes) << c.name << ", mode " << mode << ": the file is as it was";
        }
    }
}

TEST_F(TiffWriterExisting, AFileOfMoreThan4GiBIsRefused)
{
    // 4 GiB + 12 bytes, its chain well formed: the last directory starts below 4 GiB and ends past it.
    const std::string path = Scratch("over-4gib.tif");
    // 4 GiB + 12, so MakeChainedFile puts the directory at 0xFFFFFFFA, which the header check
    // below reads back.
    const uint64_t size = 0x10000000Cull;
    ASSERT_NO_FATAL_FAILURE(MakeChainedFile(path, size));
    // The directory and its next link, saved to show that no mode touched them.
    const std::vector<uint8_t> tail = FileBytesAt(path, size - 18, 18);
    for (int mode : {1, 2}) {
        EXPECT_FALSE(OpenTiffFile(path.c_str(), mode)) << "mode " << mode;
        EXPECT_FALSE(RemoveLastPages(-1)) << "mode " << mode;
        CLIP_HEADER page = Page(nullptr, 0, 1, 8, 1, 1);
        EXPECT_FALSE(AppendTiffPage(&page)) << "mode " << mode;
        CloseTiffFile();
        EXPECT_EQ(FileSizeOf(path), size) << "mode " << mode;
        EXPECT_EQ(FileBytesAt(path, 0, 8), Le({0x4949, 42}, {0xFFFFFFFA})) << "mode " << mode;
        EXPECT_EQ(FileBytesAt(path, size - 18, 18), tail) << "mode " << mode;
    }
}

TEST_F(TiffWriterExisting, APageThatWouldEndPast4GiBIsRefusedAndTheFileLeftAsItWas)
{
    const std::vector<uint8_t> image = Pattern(1000);
    const uint64_t limit = 0x100000000ull;
    // A page needs its image, 144 bytes of clip header and rationals, and its IFD. An empty
    // 15-entry page takes 144 + 186 = 330 bytes and an empty 16-entry CCITT page 144 + 198 = 342,
    // so both end exactly at 4 GiB; 2 more bytes of image, or a start 2 bytes later, push the end
    // past it.
    const struct {
        const char* name;
        uint64_t size;
        uint32_t byteCount;
        uint16_t compression;
        bool fits;
    } cases[] = {
        {"1000 bytes after 0xFFFFFF00", 0xFFFFFF00ull, 1000, 1, false},
        {"an empty page of 15 entries ending at 4 GiB", limit - 330, 0, 1, true},
        {"2 bytes more", limit - 330, 2, 1, false},
        {"an empty CCITT page of 16 entries ending at 4 GiB", limit - 342, 0, 4, true},
        {"an empty CCITT page 2 bytes too long", limit - 340, 0, 4, false},
    };
    for (const auto& c : cases) {
        const std::string path = Scratch("near-4gib.tif");
        ASSERT_NO_FATAL_FAILURE(MakeChainedFile(path, c.size));
        const std::vector<uint8_t> tail = FileBytesAt(path, c.size - 18, 18);
        ASSERT_TRUE(OpenTiffFile(path.c_str(), 2)) << c.name;
        // Group 7 for every page, so RemoveLastPages(7) removes just the appended one.
        CLIP_HEADER page = Page(image.data(), c.byteCount, c.compression, 1, 8, 8, 7);
        EXPECT_EQ(AppendTiffPage(&page), c.fits ? TRUE : FALSE) << c.name;
        if (c.fits) {
            // A page that fits is cut again at once; the size and the old last link must come back
            // as they were.
            EXPECT_TRUE(RemoveLastPages(7)) << c.name << ": cut back to where the file ended";
        }
        CloseTiffFile();
        EXPECT_EQ(FileSizeOf(path), c.size) << c.name;
        EXPECT_EQ(FileBytesAt(path, c.size - 18, 18), tail) << c.name;
        if (!c.fits) continue;

        ASSERT_TRUE(OpenTiffFile(path.c_str(), 2)) << c.name;
        ASSERT_TRUE(AppendTiffPage(&page)) << c.name;
        CloseTiffFile();
        EXPECT_EQ(FileSizeOf(path), limit) << c.name;
        // With no image, the new IFD follows the 144 bytes of clip header and rationals at c.size
        // + 144, and the old directory's last 4 bytes now link to it.
        const uint32_t ifd = static_cast<uint32_t>(c.size) + 144;
        EXPECT_EQ(FileBytesAt(path, c.size - 4, 4), Le({}, {ifd})) << c.name << ": the link to the new page";
        EXPECT_EQ(FileBytesAt(path, limit - 4, 4), Le({}, {0})) << c.name << ": the new end of the chain";
        // A file of exactly 4 GiB is still continued, but takes no further page.
        ASSERT_TRUE(OpenTiffFile(path.c_str(), 1)) << c.name;
        CLIP_HEADER empty = Page(nullptr, 0, 1, 8, 1, 1);
        // Any further page, even an empty one, would end past 4 GiB.
        EXPECT_FALSE(AppendTiffPage(&empty)) << c.name;
        EXPECT_TRUE(RemoveLastPages(-1)) << c.name;
        CloseTiffFile();
        EXPECT_EQ(FileSizeOf(path), limit) << c.name;
        EXPECT_EQ(FileBytesAt(path, limit - 4, 4), Le({}, {0})) << c.name;
    }
}

TEST_F(TiffWriterExisting, TheWritersOwnFilesAreContinuedAsInOneSession)
{
    const std::vector<uint8_t> image = Pattern(8 * 6);
    CLIP_HEADER first = Page(image.data(), 8 * 6, 1, 8, 8, 6, 0);
    CLIP_HEADER cut = Page(image.data(), 7 * 5, 1, 8, 7, 5, 1);
    CLIP_HEADER second = Page(image.data(), 6 * 4, 1, 8, 6, 4, 2);
    CLIP_HEADER third = Page(image.data(), 5 * 3, 1, 8, 5, 3, 2);
    // Reserved, uncommitted pages make an append fail part way, in both runs.
    void* reserved = VirtualAlloc(nullptr, 65536, MEM_RESERVE, PAGE_NOACCESS);
    ASSERT_NE(reserved, nullptr);
    CLIP_HEADER unreadable = Page(reserved, 4096, 1, 8, 64, 64, 2);

    const std::string whole = TiffOutPath("pages3-one-session-data.tif");
    ASSERT_TRUE(OpenTiffFile(whole.c_str(), 0));
    ASSERT_TRUE(AppendTiffPage(&first));
    ASSERT_TRUE(AppendTiffPage(&cut));
    // Group 1 holds only the cut page, so the cut takes the file back to the end of the first
    // page.
    ASSERT_TRUE(RemoveLastPages(1));
    ASSERT_TRUE(AppendTiffPage(&second));
    // The failed append leaves the file as it was, so the third page follows the second directly.
    EXPECT_FALSE(AppendTiffPage(&unreadable));
    ASSERT_TRUE(AppendTiffPage(&third));
    CloseTiffFile();

    // The same pages over several openings: after the bare header, after a page, after a cut and after a
    // failed append; cutting back right after an opening changes nothing.
    const std::string reopened = TiffOutPath("pages3-reopened-data.tif");
    ASSERT_TRUE(OpenTiffFile(reopened.c_str(), 0));
    CloseTiffFile();
    ASSERT_TRUE(OpenTiffFile(reopened.c_str(), 1));
    ASSERT_TRUE(RemoveLastPages(-1));
    ASSERT_TRUE(AppendTiffPage(&first));
    CloseTiffFile();
    ASSERT_TRUE(OpenTiffFile(reopened.c_str(), 2));
    ASSERT_TRUE(AppendTiffPage(&cut));
    ASSERT_TRUE(RemoveLastPages(1));
    CloseTiffFile();
    ASSERT_TRUE(OpenTiffFile(reopened.c_str(), 1));
    ASSERT_TRUE(AppendTiffPage(&second));
    EXPECT_FALSE(AppendTiffPage(&unreadable));
    CloseTiffFile();
    // The size before the last opening is where the third page's image must start.
    const std::vector<uint8_t> beforeLast = TiffFile(reopened).Bytes();
    ASSERT_TRUE(OpenTiffFile(reopened.c_str(), 2));
    ASSERT_TRUE(RemoveLastPages(-1));
    ASSERT_TRUE(AppendTiffPage(&third));
    CloseTiffFile();
    VirtualFree(reserved, 0, MEM_RELEASE);

    const TiffFile file(reopened);
    // Byte-for-byte equality shows that a reopening finds the same write position and chain end
    // that one session keeps.
    EXPECT_EQ(file.Bytes(), TiffFile(whole).Bytes());
    const std::vector<TiffDirectory> dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 3u);
    EXPECT_EQ(dirs[2].Find(273)->value, beforeLast.size()) << "the last page starts where the file ended";
    // The second page's next link leads to the third page's directory.
    EXPECT_EQ(dirs[1].next, dirs[2].offset);
}

// Enters gate 5 before each test; TearDown restores the image state and the scanner's model flags
// so later tests start from the state at load.
class SaveClip : public ShellFixture {
protected:
    void SetUp() override { Enter(5); }
    void TearDown() override
    {
        // Back to the state at load: 8 bits, CCITT Group 4.
        SetImageCompression(0);
        SetImageDepth(2);
        SetImageCompression(3);
        m_records->Scanner()->modelFlags = 0;
    }
};

// PackBits data of white 8-bit rows: runs of 128 bytes (a count byte of -127, then the byte).
std::vector<uint8_t> WhitePackBits(int width, int height)
{
    std::vector<uint8_t> data;
    for (int row = 0; row < height; ++row) {
        for (int run = 0; run < width / 128; ++run) {
            data.push_back(0x81);
            data.push_back(0xFF);
        }
    }
    return data;
}

TEST_F(SaveClip, TheHeaderCarriesTheImageStateAndTheTagsTheClipsData)
{
    int height = 0, width = 0;
    // With the state at load, the clip keeps the requested size, 16 wide and 8 high.
    ASSERT_EQ(ClipPixelRegion(40, 30, 0, 16, 8, 0, 0, &height, &width), UE_OK);  // 8-bit CCITT G4 at load
    ASSERT_EQ(width, 16);
    ASSERT_EQ(height, 8);
    const std::string path = TiffOutPath("pages1-saved-clip-data.tif");
    ASSERT_EQ(SaveClipAsTiff(path.c_str(), kWhiteGroup4Rows8, sizeof(kWhiteGroup4Rows8), height, width), UE_OK);

    const TiffFile file(path);
    const std::vector<TiffDirectory> dirs = file.Directories();
    ASSERT_EQ(dirs.size(), 1u);
    // The tags describe the CCITT data as it is: one bit per sample, white is zero.
    EXPECT_EQ(dirs[0].entries.size(), 16u);
    EXPECT_EQ(dirs[0].Find(258)->value, 1u);
    EXPECT_EQ(dirs[0].Find(259)->value, 4u);
    EXPECT_EQ(dirs[0].Find(262)->value, 0u);
    EXPECT_EQ(dirs[0].Find(293)->value, 0u);
    EXPECT_EQ(dirs[0].Find(256)->value, static_cast<uint32_t>(width));
    // The clip header keeps the image state's own values.
    const uint32_t at = dirs[0].Find(34939)->value;
    EXPECT_EQ(file.U16(at + 8), 4);
    EXPECT_EQ(file.U32(at + 12), 0u);
    EXPECT_EQ(file.U16(at + 24), 8) << "the depth value's bits per sample";
    EXPECT_EQ(file.U32(at + 16), sizeof(kWhiteGroup4Rows8));
    EXPECT_EQ(file.U32(at + 20), static_cast<uint32_t>(width * height));
    FLXIMAGEMETRICS metrics;
    memset(&metrics, 0, sizeof(metrics));
    FlxGetImageMetrics(m_link, 1, &metrics);
    EXPECT_EQ(file.U32(at + 56), static_cast<uint32_t>(metrics.nXResolution));
    // The width times 1000 over the link's X resolution, in integer division: a resolution of 200
    // would give 16 * 1000 / 200 = 80.
    EXPECT_EQ(file.U32(at + 48), static_cast<uint32_t>(width * 1000 / metrics.nXResolution));
    EXPECT_EQ(file.U16(at + 96), GetLastClipX()) << "the link's position values of the last clip";
    EXPECT_EQ(file.U16(at + 98), GetLastClipY());
    EXPECT_EQ(file.U16(at + 80), metrics.nXResolution);

    // A folder that cannot exist makes the save return UE_TIFF_OPEN instead of UE_OK.
    EXPECT_EQ(SaveClipAsTiff("Z:\\no\\such\\folder\\clip.tif", kWhiteGroup4Rows8, 4, height, width), UE_TIFF_OPEN);
}

TEST_F(SaveClip, AWideClipMadeWithPackBitsIsTaggedPackBits)
{
    m_records->Scanner()->modelFlags = 0x02;  // kind 2: the width only goes up to a multiple of 8
    int height = 0, width = 0;
    // Under model flag 0x02, 1017 goes up to 1024 and the call reports UE_CLIP_PACKBITS rather
    // than UE_OK.
    ASSERT_EQ(ClipPixelRegion(0, 0, 0, 1017, 8, 0, 0, &height, &width), UE_CLIP_PACKBITS);
    ASSERT_EQ(width, 1024);
    const std::vector<uint8_t> data = WhitePackBits(width, height);
    const std::string path = TiffOutPath("pages1-saved-wide-data.tif");
    // 16 bytes a row for 8 rows, from WhitePackBits.
    ASSERT_EQ(SaveClipAsTiff(path.c_str(), data.data(), static_cast<int>(data.size()), height, width), UE_OK);

    const TiffFile file(path);
    const TiffDirectory dir = file.Directories().at(0);
    EXPECT_EQ(dir.entries.size(), 15u);
    // The tags follow the PackBits data actually made: compression 32773, 8 bits, photometric 1,
    // 15 entries and no CCITT option entry.
    EXPECT_EQ(dir.Find(259)->value, 32773u);
    EXPECT_EQ(dir.Find(258)->value, 8u);
    EXPECT_EQ(dir.Find(262)->value, 1u);
    EXPECT_EQ(dir.Find(293), nullptr);
    const uint32_t at = dir.Find(34939)->value;
    EXPECT_EQ(file.U16(at + 8), 4) << "the header keeps the compression value's CCITT Group 4";
    EXPECT_EQ(file.U16(at + 24), 8);
}

TEST_F(SaveClip, TheTagsFollowTheLastClipMade)
{
    // Depth and compression are setter codes; the expected values show what each pair yields:
    // depth 0 with code 2 gives CCITT Group 3 at 1 bit, and so entry 292.
    const struct {
        const char* name;
        int depth, compression;  // codes
        uint16_t tagCompression, tagBits, headerCompression, headerBits;
    } cases[] = {
        {"8-bit uncompressed", 2, 0, 1, 8, 1, 8},
        {"1-bit CCITT Group 3", 0, 2, 3, 1, 3, 1},
        {"8-bit kind 512", 3, 4, 1, 8, 1, 8},
        {"4-bit PackBits", 1, 1, 32773, 4, 32773, 4},
    };
    for (const auto& c : cases) {
        // Compression goes to 0 before each depth change and is set after it, the same order
        // TearDown uses.
        ASSERT_EQ(SetImageCompression(0), UE_OK);
        ASSERT_EQ(SetImageDepth(c.depth), UE_OK);
        ASSERT_EQ(SetImageCompression(c.compression), UE_OK);
        int height = 0, width = 0;
        ASSERT_EQ(ClipPixelRegion(16, 8, 0, 16, 8, 0, 0, &height, &width), UE_OK) << c.name;
        const std::vector<uint8_t> image = Pattern(16);
        const std::string path = TiffOutPath("scratch-saved-state.tif");
        ASSERT_EQ(SaveClipAsTiff(path.c_str(), image.data(), 16, height, width), UE_OK) << c.name;
        const TiffFile file(path);
        const TiffDirectory dir = file.Directories().at(0);
        EXPECT_EQ(dir.Find(259)->value, c.tagCompression) << c.name;
        EXPECT_EQ(dir.Find(258)->value, c.tagBits) << c.name;
        // Entry 292 appears only when the tags say Group 3.
        EXPECT_EQ(dir.Find(292) != nullptr, c.tagCompression == 3) << c.name;
        const uint32_t at = dir.Find(34939)->value;
        EXPECT_EQ(file.U16(at + 8), c.headerCompression) << c.name;
        EXPECT_EQ(file.U16(at + 24), c.headerBits) << c.name;
        DeleteFileA(path.c_str());
    }
}

}  // namespace
