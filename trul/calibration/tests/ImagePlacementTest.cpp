// Reading a packed DIB, where a picture is placed per family and placement, and the bounded copy.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "ImagePlacement.h"
#include "ScannerState.h"
#include "SheetBuffer.h"

namespace {

struct Dib {
    std::vector<unsigned char> bytes;
    DibLayout layout;
};

// Put32 copies the value's bytes in host order to offset `at` with no alignment requirement; the
// vector must hold 4 bytes there.
void Put32(std::vector<unsigned char>& b, size_t at, uint32_t v)
{
    memcpy(&b[at], &v, 4);
}
void Put16(std::vector<unsigned char>& b, size_t at, uint16_t v)
{
    memcpy(&b[at], &v, 2);
}

// An 8-bit bottom-up DIB with a 256-entry palette whose pixel (x, y) (y = 0 the top row) is
// (x + 3·y) % 251, with row padding filled with 0xEE.
std::vector<unsigned char> MakeDib(int width, int height, uint32_t clrUsed = 256, int bitCount = 8,
                                   int32_t heightField = 0, uint32_t sizeField = 40)
{
    // Each row is rounded up to a whole number of 32-bit words, counting 8 bits per pixel whatever
    // bitCount says: width 5 gives 40 bits, rounded to 64, so 8 bytes.
    const size_t rowBytes = (((size_t)width * 8 + 31) / 32) * 4;
    // Only the low 16 bits of clrUsed size the palette, and likewise for sizeField below, so a
    // header can carry high bits that take up no space.
    const size_t palette = (clrUsed & 0xFFFFu) * 4;
    // Every byte starts as 0xEE, so the padding and any unwritten palette bytes keep that value.
    std::vector<unsigned char> b((sizeField & 0xFFFFu) + palette + rowBytes * height, 0xEE);
    Put32(b, 0, sizeField);
    Put32(b, 4, (uint32_t)width);
    // A nonzero heightField replaces the stored height, which lets a case write a negative,
    // top-down height.
    Put32(b, 8, (uint32_t)(heightField != 0 ? heightField : height));
    Put16(b, 12, 1);
    Put16(b, 14, (uint16_t)bitCount);
    // Offset 16 is the compression field (0, uncompressed) and offset 32 is the colours-used
    // field.
    Put32(b, 16, 0);
    Put32(b, 32, clrUsed);
    const size_t pixels = (sizeField & 0xFFFFu) + palette;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b[pixels + (size_t)(height - 1 - y) * rowBytes + x] = (unsigned char)((x + 3 * y) % 251);
    return b;
}

unsigned char PictureAt(int x, int y)
{
    return (unsigned char)((x + 3 * y) % 251);
}

}  // namespace

TEST(ReadPackedDib, TakesTheLayoutFromTheHeader)
{
    std::vector<unsigned char> dib = MakeDib(5, 3);
    DibLayout layout;
    ASSERT_TRUE(ReadPackedDib(dib.data(), dib.size(), layout));
    EXPECT_EQ(5, layout.width);
    EXPECT_EQ(3, layout.height);
    EXPECT_EQ(8, layout.rowBytes);
    // With width 5 each row takes 8 bytes, and the pixels start after the 40-byte header and 256
    // four-byte palette entries: 40 + 1024.
    EXPECT_EQ(40 + 1024, layout.pixelOffset);
    // Only the low 16 bits of biSize and biClrUsed count.
    dib = MakeDib(5, 3, 0x10000u + 16, 8, 0, 0x70000u + 40);
    ASSERT_TRUE(ReadPackedDib(dib.data(), dib.size(), layout));
    EXPECT_EQ(40 + 64, layout.pixelOffset);
}

TEST(ReadPackedDib, RefusesWhatItCannotCopySafely)
{
    struct Case {
        const char* what;
        std::vector<unsigned char> dib;
        size_t cut;
    };
    // The cut is taken off the end: cutting 1 leaves the last row one byte short, and cutting 8·3
    // + 1024 from the 1088 bytes leaves only the 40-byte header.
    const Case cases[] = {
        {"one byte short", MakeDib(5, 3), 1},
        {"header only", MakeDib(5, 3), 8 * 3 + 1024},
        {"24-bit", MakeDib(5, 3, 0, 24), 0},
        {"top-down", MakeDib(5, 3, 256, 8, -3), 0},
        {"small header", MakeDib(5, 3, 256, 8, 0, 12), 0},
        {"no pixels", MakeDib(0, 3), 0},
    };
    for (const Case& c : cases) {
        DibLayout layout;
        EXPECT_FALSE(ReadPackedDib(c.dib.data(), c.dib.size() - c.cut, layout)) << c.what;
    }
    std::vector<unsigned char> compressed = MakeDib(5, 3);
    // Setting the compression field to 1 makes the reader refuse the picture.
    Put32(compressed, 16, 1);
    DibLayout layout;
    EXPECT_FALSE(ReadPackedDib(compressed.data(), compressed.size(), layout));
    EXPECT_FALSE(ReadPackedDib(nullptr, 100, layout));
    // 39 bytes is less than one 40-byte header.
    EXPECT_FALSE(ReadPackedDib(compressed.data(), 39, layout));
}

TEST(ImagePlacementOf, PerFamilyAndPlacement)
{
    struct Case {
        Family family;
        int placement;
        int64_t row, column;
    };
    // Placement 1 puts the picture at row 2, column 4, except in TWAIN, which uses 0, 0. Placement
    // 2 right-aligns it: 4091 − 100 = 3991, or 4095 − 100 = 3995 in TWAIN. Any other placement
    // gives 0, 0.
    const Case cases[] = {
        {Family::Model7700x, 1, 2, 4},    {Family::Orbital, 1, 2, 4},    {Family::Twain, 1, 0, 0},
        {Family::Model7700x, 2, 2, 3991}, {Family::Orbital, 2, 2, 3991}, {Family::Twain, 2, 0, 3995},
        {Family::Model7700x, 0, 0, 0},    {Family::Orbital, 3, 0, 0},    {Family::Twain, -1, 0, 0},
    };
    SheetBuffers sheet(8);
    for (const Case& c : cases) {
        SetFamily(c.family);
        const ImageSpot spot = ImagePlacementOf(100, c.placement);
        EXPECT_EQ(c.row, spot.row) << (int)c.family << " placement " << c.placement;
        EXPECT_EQ(c.column, spot.column) << (int)c.family << " placement " << c.placement;
    }
}

TEST(CopyDibIntoBuffer, TopRowFirstAtThePlacement)
{
    SheetBuffers sheet(10, 7);
    const std::vector<unsigned char> dib = MakeDib(5, 3);
    DibLayout layout;
    ASSERT_TRUE(ReadPackedDib(dib.data(), dib.size(), layout));
    // The buffer starts as 10 rows of value 7. Three picture rows are copied at row 2, column 4,
    // with the top row first.
    EXPECT_EQ(3, CopyDibIntoBuffer(dib.data(), layout, g_pImageBuffer1, 10, 1));  // 7700x: row 2, column 4
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 12; ++c) {
            const bool inside = r >= 2 && r < 5 && c >= 4 && c < 9;
            ASSERT_EQ(inside ? PictureAt(c - 4, r - 2) : 7, sheet.At(1, r, c)) << r << "," << c;
        }
    }
    // Right-aligned: the last column in column 4090.
    EXPECT_EQ(3, CopyDibIntoBuffer(dib.data(), layout, g_pImageBuffer2, 10, 2));
    EXPECT_EQ(PictureAt(4, 0), sheet.At(2, 2, 4090));
    EXPECT_EQ(PictureAt(0, 2), sheet.At(2, 4, 4086));
    EXPECT_EQ(7, sheet.At(2, 2, 4091));
    EXPECT_EQ(7, sheet.At(2, 2, 4085));
}

TEST(CopyDibIntoBuffer, WhatDoesNotFitIsCut)
{
    const std::vector<unsigned char> dib = MakeDib(5000, 12);
    DibLayout layout;
    ASSERT_TRUE(ReadPackedDib(dib.data(), dib.size(), layout));
    {
        // Too wide and too tall at placement 1: columns 4 to 4095 of rows 2 to 9 hold the picture's start.
        SheetBuffers sheet(10, 7);
        // Only rows 2 to 9 of the 10-row buffer fit, so 8 rows are copied, and columns 4 to 4095
        // take x = 0 to 4091.
        EXPECT_EQ(8, CopyDibIntoBuffer(dib.data(), layout, g_pImageBuffer1, 10, 1));
        EXPECT_EQ(PictureAt(0, 0), sheet.At(1, 2, 4));
        EXPECT_EQ(PictureAt(4091, 7), sheet.At(1, 9, 4095));
        EXPECT_EQ(7, sheet.At(1, 1, 4095));
        EXPECT_EQ(7, sheet.At(1, 2, 3));
    }
    {
        // Right-aligned in the TWAIN family: the picture's left part falls away, column 0 gets x = 4999 − 4094.
        SheetBuffers sheet(10, 7);
        SetFamily(Family::Twain);
        // In TWAIN, placement 2 starts at row 0 and at column 4095 − 5000 = −905. All 10 rows are
        // copied, column 0 takes x = 905, column 4094 takes x = 4999, and column 4095 is left
        // unchanged.
        EXPECT_EQ(10, CopyDibIntoBuffer(dib.data(), layout, g_pImageBuffer1, 10, 2));
        EXPECT_EQ(PictureAt(905, 0), sheet.At(1, 0, 0));
        EXPECT_EQ(PictureAt(4999, 9), sheet.At(1, 9, 4094));
        EXPECT_EQ(7, sheet.At(1, 0, 4095));
    }
    {
        SheetBuffers sheet(10, 7);
        // A zero row count or a null buffer copies nothing and returns 0.
        EXPECT_EQ(0, CopyDibIntoBuffer(dib.data(), layout, g_pImageBuffer1, 0, 1));
        EXPECT_EQ(0, CopyDibIntoBuffer(dib.data(), layout, nullptr, 10, 1));
    }
}
