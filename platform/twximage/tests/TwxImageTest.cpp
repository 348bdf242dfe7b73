// CTwxImage under Wine's Windows Imaging Component: BMP, PNG and TIFF files decode to their exact grey pixels,
// and the DIB it exports has the layout its users read.
#include <gtest/gtest.h>

#include <wincodec.h>

#include <string.h>

#include <fstream>

#include "TestImageFiles.h"
#include "TwxImage.h"

using namespace twximage_testing;

namespace {

enum class Kind { Bmp8, Bmp24, Png, Tiff };

// Returns the written path, or the empty string when the writer failed; the -8 and -24 suffixes
// keep the two BMP kinds from overwriting each other.
std::string WriteFile(Kind kind, const GreyPicture& picture, const std::string& stem)
{
    switch (kind) {
    case Kind::Bmp8: {
        const std::string path = TestFilePath(stem + "-8.bmp");
        return WriteBmp8(path, picture) ? path : std::string();
    }
    case Kind::Bmp24: {
        const std::string path = TestFilePath(stem + "-24.bmp");
        return WriteBmp24(path, picture) ? path : std::string();
    }
    case Kind::Png: {
        const std::string path = TestFilePath(stem + ".png");
        return WriteWithWic(path, picture, GUID_ContainerFormatPng) ? path : std::string();
    }
    case Kind::Tiff: {
        const std::string path = TestFilePath(stem + ".tif");
        return WriteWithWic(path, picture, GUID_ContainerFormatTiff) ? path : std::string();
    }
    }
    // Reached only for a value outside the four kinds.
    return std::string();
}

// The leading bytes each writer's file must start with; "II*" is a TIFF header in little-endian
// byte order, so the test expects WIC to write that order.
const char* Signature(Kind kind)
{
    switch (kind) {
    case Kind::Bmp8:
    case Kind::Bmp24: return "BM";
    case Kind::Png: return "\x89PNG";
    case Kind::Tiff: return "II*";
    }
    return "";
}

}  // namespace

TEST(TwxImage, DecodesBmpPngAndTiffToTheirGreyPixels)
{
    const GreyPicture picture = PatternPicture(37, 23);  // odd width: padded DIB rows
    for (Kind kind : {Kind::Bmp8, Kind::Bmp24, Kind::Png, Kind::Tiff}) {
        const std::string path = WriteFile(kind, picture, "pattern");
        ASSERT_FALSE(path.empty()) << (int)kind;
        // Confirms the file really is of the kind asked for before decoding, so a writer that
        // produced another container is caught here.
        ASSERT_EQ(0u, FileStart(path, strlen(Signature(kind))).compare(Signature(kind))) << path;
        CTwxImage image(path.c_str(), 0);
        ASSERT_TRUE(image.IsValid()) << path;
        EXPECT_EQ(37, image.GetWidth());
        EXPECT_EQ(23, image.GetHeight());
        // Every pixel must match exactly in all four kinds; for the 24-bit BMP, three equal
        // channels must give back the same grey.
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(picture.At(x, y), image.GetPixel(x, y)) << path << " " << x << "," << y;
        // The first column past the right edge and the row above the top both read as -1.
        EXPECT_EQ(-1, image.GetPixel(37, 0));
        EXPECT_EQ(-1, image.GetPixel(0, -1));
    }
}

TEST(TwxImage, ColoursBecomeGreyByTheirLuma)
{
    // A 24-bit BMP of one pixel: blue 255, green 0, red 0 → 29; then a pure red one → 76.
    const std::string path = TestFilePath("colour.bmp");
    // Only the 1×1 24-bit file matters; its single pixel is overwritten below.
    GreyPicture blank = PatternPicture(1, 1);
    ASSERT_TRUE(WriteBmp24(path, blank));
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Offset 54 is the 14-byte file header plus the 40-byte info header; a 24-bit BMP has no
    // palette, so the pixel's bytes start there in blue, green, red order.
    file.seekp(54);
    file.write("\xFF\x00\x00", 3);
    file.close();
    EXPECT_EQ(29, CTwxImage(path.c_str(), 0).GetPixel(0, 0));
    // The same pixel is rewritten in place; the row's padding byte after it stays untouched.
    file.open(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(54);
    file.write("\x00\x00\xFF", 3);
    file.close();
    EXPECT_EQ(76, CTwxImage(path.c_str(), 0).GetPixel(0, 0));
}

TEST(TwxImage, ExportsAPackedBottomUpGreyDib)
{
    const GreyPicture picture = PatternPicture(5, 3, 100);
    const std::string path = WriteFile(Kind::Png, picture, "dib");
    ASSERT_FALSE(path.empty());
    CTwxImage image(path.c_str(), 0);
    ASSERT_TRUE(image.IsValid());
    HGLOBAL dib = image.ExportToDib(CTwxImage::DIB_GREY8);
    ASSERT_NE(nullptr, dib);
    // Example: 40-byte header, 1024-byte palette of 256 four-byte entries, and three rows of 5
    // bytes each padded to 8, giving 1088 bytes.
    ASSERT_EQ(40u + 1024u + 8u * 3u, GlobalSize(dib));
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(dib));
    BITMAPINFOHEADER header;
    memcpy(&header, bytes, sizeof header);
    EXPECT_EQ(40u, header.biSize);
    EXPECT_EQ(5, header.biWidth);
    EXPECT_EQ(3, header.biHeight);  // bottom-up
    EXPECT_EQ(8, header.biBitCount);
    EXPECT_EQ((DWORD)BI_RGB, header.biCompression);
    EXPECT_EQ(256u, header.biClrUsed);
    const RGBQUAD* palette = reinterpret_cast<const RGBQUAD*>(bytes + 40);
    // The palette is grey, so entry i carries i in each colour.
    EXPECT_EQ(200, palette[200].rgbRed);
    EXPECT_EQ(200, palette[200].rgbBlue);
    const BYTE* rows = bytes + 40 + 1024;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(picture.At(x, y), rows[(2 - y) * 8 + x]) << x << "," << y;
    GlobalUnlock(dib);
    GlobalFree(dib);
    // Only DIB_GREY8 (1) is exported; the formats on either side give NULL.
    EXPECT_EQ(nullptr, image.ExportToDib(0));
    EXPECT_EQ(nullptr, image.ExportToDib(2));
}

TEST(TwxImage, FilesThatAreNoPictureAreNotValid)
{
    // A .tif name on a text file: the extension alone must not make it decodable.
    const std::string text = TestFilePath("not-a-picture.tif");
    std::ofstream(text, std::ios::binary) << "This is plain text, not a picture.";
    const std::string truncated = TestFilePath("truncated.bmp");
    {
        // An 8-bit 64×64 BMP declares 1078 + 64 · 64 = 5174 bytes; keeping only the first 600 cuts
        // it inside the palette.
        const std::string whole = WriteFile(Kind::Bmp8, PatternPicture(64, 64), "whole");
        const std::string start = FileStart(whole, 600);
        std::ofstream(truncated, std::ios::binary) << start;
    }
    const std::string missing = TestFilePath("missing.png");
    // Text, truncated, missing, empty and null paths must each leave the image invalid, with zero
    // size and no DIB.
    for (const char* path : {text.c_str(), truncated.c_str(), missing.c_str(), "", (const char*)nullptr}) {
        CTwxImage image(path, 0);
        EXPECT_FALSE(image.IsValid()) << (path ? path : "(null)");
        EXPECT_EQ(nullptr, image.ExportToDib(CTwxImage::DIB_GREY8));
        EXPECT_EQ(0, image.GetWidth());
    }
}
