// The block sampler and the two samplers along the timing-mark rows: block sizes per family, the stride, the
// painting, the bounds, and where each block of a run is taken.
#include <gtest/gtest.h>

#include <string.h>

#include "CalibrationState.h"
#include "Samplers.h"
#include "ScannerState.h"
#include "SheetBuffer.h"

namespace {

// Pixel at (row, column) with the buffer's own stride (g_nBufferWidth).
unsigned char& Strided(int row, int column)
{
    return g_pImageBuffer1[(size_t)row * g_nBufferWidth + column];
}

// Columns as grey values (column % 200): each block's mean then tells its column.
void ColumnGradient(SheetBuffers& sheet)
{
    unsigned char row[4096];
    for (int c = 0; c < 4096; ++c) row[c] = (unsigned char)(c % 200);
    for (int r = 0; r < sheet.rows; ++r) memcpy(&sheet.At(1, r, 0), row, sizeof row);
}

// The mean a block of the gradient at column x has.
int GradientMean(int x, int width)
{
    int sum = 0;
    for (int c = x; c < x + width; ++c) sum += c % 200;
    return sum / width;
}

}  // namespace

TEST(SampleBlock, BlockSizePerFamilyAndTruncatedMean)
{
    struct Case {
        Family family;
        int rows, width;
    };
    for (const Case& c : {Case{Family::Model7700x, 13, 9}, Case{Family::Orbital, 21, 7}, Case{Family::Twain, 21, 7}}) {
        SheetBuffers sheet(400, 50);
        SetFamily(c.family);
        g_nBufferWidth = 3000;  // the block is addressed with the buffer's width, not 4096
        for (int r = 0; r < c.rows; ++r)
            for (int x = 0; x < c.width; ++x) Strided(100 + r, 200 + x) = 100;
        Strided(100, 200) = 101;  // one above: the mean still truncates to 100
        EXPECT_EQ(100, SampleBlock(200, 100));
        // The block, and only the block, is painted 180.
        for (int r = 99; r <= 100 + c.rows; ++r) {
            for (int x = 199; x <= 200 + c.width; ++x) {
                const bool inside = r >= 100 && r < 100 + c.rows && x >= 200 && x < 200 + c.width;
                ASSERT_EQ(inside ? 180 : 50, Strided(r, x)) << r << "," << x;
            }
        }
    }
}

TEST(SampleBlock, RoundsNothingUp)
{
    SheetBuffers sheet(400, 0);
    // 13 × 9 = 117 pixels: 116 of grey 0 and one of 116 give 0.99…, so 0.
    Strided(10, 10) = 116;
    EXPECT_EQ(0, SampleBlock(10, 10));
    SheetBuffers again(400, 0);
    Strided(10, 10) = 117;
    EXPECT_EQ(1, SampleBlock(10, 10));
}

TEST(SampleBlock, ABlockOutsideTheBufferIsNeitherReadNorPainted)
{
    SheetBuffers sheet(400, 50);
    g_nBufferWidth = 4096;
    struct Case {
        int column, row;
        int result;
    };
    const Case cases[] = {
        {4096 - 9, 400 - 13, 50}, {4096 - 8, 0, -1}, {0, 400 - 12, -1}, {-1, 0, -1}, {0, -1, -1}, {INT32_MAX, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, SampleBlock(c.column, c.row)) << c.column << "," << c.row;
    g_nBufferHeight = 0;
    EXPECT_EQ(-1, SampleBlock(0, 0));
    g_nBufferHeight = 400;
    g_pImageBuffer1 = nullptr;
    EXPECT_EQ(-1, SampleBlock(0, 0));
}

TEST(SampleAlongMark, Head0On7700xSpansToTheMiddleLessHalfTheWidth)
{
    SheetBuffers sheet;
    ColumnGradient(sheet);
    g_TimingMarkTables.topColumns[2] = 92;
    g_TimingMarkTables.topRows[2] = 600;
    // x0 = 102; span = (2048 − 897) − 102 = 1049: step 10, rest 50 → 102, 112, 123, 133, 144 …
    const int last = SampleAlongMark(0, 1794, 3);
    const int expected[] = {102, 112, 123, 133, 144};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GradientMean(expected[i], 9), g_aMarkSamples[0][i]) << i;
    EXPECT_EQ(GradientMean(102 + 990 + 49, 9), g_aMarkSamples[0][99]);
    EXPECT_EQ(g_aMarkSamples[0][99], last);
    // The blocks lie on the row 5 above the mark.
    EXPECT_EQ(180, sheet.At(1, 595, 102));
    EXPECT_NE(180, sheet.At(1, 594, 102));
    EXPECT_NE(180, sheet.At(1, 595 + 13, 102));
    EXPECT_EQ(0, g_aMarkSamples[1][0]);
}

TEST(SampleAlongMark, Head1On7700xStartsAtTheMiddlePlusHalfTheWidth)
{
    SheetBuffers sheet;
    ColumnGradient(sheet);
    g_TimingMarkTables.bottomColumns[0] = 4003;
    g_TimingMarkTables.bottomRows[0] = 800;
    // x0 = 2048 + 900 = 2948; span = 3993 − 2948 = 1045 → step 10, rest 46.
    SampleAlongMark(1, 1800, 1);
    EXPECT_EQ(GradientMean(2948, 9), g_aMarkSamples[1][0]);
    EXPECT_EQ(GradientMean(2958, 9), g_aMarkSamples[1][1]);
    EXPECT_EQ(GradientMean(2968, 9), g_aMarkSamples[1][2]);
    EXPECT_EQ(GradientMean(2979, 9), g_aMarkSamples[1][3]);  // the rest reached 100 after the third block
    EXPECT_EQ(180, sheet.At(1, 795, 2948));
}

TEST(SampleAlongMark, On7700xTheMiddleIsHalfTheBuffersOwnWidth)
{
    SheetBuffers sheet;
    g_nBufferWidth = 3000;  // the middle is column 1500, not 2048
    for (int r = 0; r < sheet.rows; ++r)
        for (int c = 0; c < 3000; ++c) Strided(r, c) = (unsigned char)(c % 200);
    // Head 0: x0 = 92 + 10 = 102; span = (1500 − 399) − 102 = 999 → step 10, rest 0: blocks at 102, 112 … 1092.
    g_TimingMarkTables.topColumns[0] = 92;
    g_TimingMarkTables.topRows[0] = 600;
    SampleAlongMark(0, 798, 1);
    EXPECT_EQ(GradientMean(112, 9), g_aMarkSamples[0][1]);
    EXPECT_EQ(GradientMean(1092, 9), g_aMarkSamples[0][99]);
    EXPECT_EQ(180, Strided(595, 1092));
    // Head 1: x0 = 1500 + 399 = 1899; span = (2908 − 10) − 1899 = 999: blocks at 1899, 1909 … 2889.
    g_TimingMarkTables.bottomColumns[0] = 2908;
    g_TimingMarkTables.bottomRows[0] = 800;
    SampleAlongMark(1, 798, 1);
    EXPECT_EQ(GradientMean(1899, 9), g_aMarkSamples[1][0]);
    EXPECT_EQ(GradientMean(1909, 9), g_aMarkSamples[1][1]);
    EXPECT_EQ(GradientMean(2889, 9), g_aMarkSamples[1][99]);
    EXPECT_EQ(180, Strided(795, 1899));
}

TEST(SampleAlongMark, OtherFamiliesSpanAFixedShareOfTheWidth)
{
    SheetBuffers sheet;
    SetFamily(Family::Twain);
    ColumnGradient(sheet);
    g_TimingMarkTables.topColumns[0] = 90;
    g_TimingMarkTables.topRows[0] = 500;
    // Head 0: x0 = 100, span = 1000 × 775 / 100 = 7750 → step 77, rest 51 (blocks 7 wide: mean column + 3).
    SampleAlongMark(0, 1000, 1);
    EXPECT_EQ(GradientMean(100, 7), g_aMarkSamples[0][0]);
    EXPECT_EQ(GradientMean(177, 7), g_aMarkSamples[0][1]);
    EXPECT_EQ(GradientMean(255, 7), g_aMarkSamples[0][2]);
    // Head 1: x0 = 4010 − 1000 × 770 / 100 = −3690: blocks left of the buffer read nothing.
    g_TimingMarkTables.bottomColumns[0] = 4010;
    g_TimingMarkTables.bottomRows[0] = 700;
    SampleAlongMark(1, 1000, 1);
    EXPECT_EQ(-1, g_aMarkSamples[1][0]);
    // 500 wide: x0 = 4010 − 3850 = 160, span = 4000 − 160 = 3840 → step 38, rest 41.
    g_TimingMarkTables.bottomRows[0] = 900;
    SampleAlongMark(1, 500, 1);
    EXPECT_EQ(GradientMean(160, 7), g_aMarkSamples[1][0]);
    EXPECT_EQ(GradientMean(198, 7), g_aMarkSamples[1][1]);
    EXPECT_EQ(GradientMean(236, 7), g_aMarkSamples[1][2]);
    EXPECT_EQ(GradientMean(275, 7), g_aMarkSamples[1][3]);  // 41, 82, 123: one more column
}

TEST(SampleAlongMark, OnlyMarksOfTheTable)
{
    SheetBuffers sheet;
    EXPECT_EQ(-1, SampleAlongMark(0, 1000, 0));
    EXPECT_EQ(-1, SampleAlongMark(0, 1000, 102));
    EXPECT_EQ(0, g_aMarkSamples[0][0]);
}

TEST(SampleAlongMarks, TwentyBlocksAlongEachOfFiveMarks)
{
    struct Case {
        Family family;
        int head;
        int offset, rowOffset;
        int x[4];   // blocks 0, 9, 10, 19 of a group, relative to its start
        int width;  // of a block
    };
    const Case cases[] = {
        {Family::Model7700x, 0, 845, -5, {0, 90, 100, 190}, 9},
        {Family::Model7700x, 1, -1041, -5, {0, 90, 100, 190}, 9},
        {Family::Orbital, 0, 721, -11, {0, 72, 81, 154}, 7},
        {Family::Orbital, 1, -880, -9, {0, 72, 81, 154}, 7},
        {Family::Twain, 0, 708, -11, {0, 72, 81, 154}, 7},
        {Family::Twain, 1, -868, -9, {0, 72, 81, 154}, 7},
    };
    for (const Case& c : cases) {
        SheetBuffers sheet;
        SetFamily(c.family);
        ColumnGradient(sheet);
        int* rows = c.head == 0 ? g_TimingMarkTables.topRows : g_TimingMarkTables.bottomRows;
        int* columns = c.head == 0 ? g_TimingMarkTables.topColumns : g_TimingMarkTables.bottomColumns;
        for (int m = 0; m < 8; ++m) {
            rows[m] = 400 + 100 * m;
            columns[m] = (c.head == 0 ? 90 : 4000) + m;  // each mark a column further: its own group start
        }
        EXPECT_EQ(100, SampleAlongMarks(c.head, 3));
        const int* samples = g_aMarkGroupSamples[c.head == 0 ? 0 : 1];
        for (int g = 0; g < 5; ++g) {
            const int start = columns[2 + g] + c.offset;
            const int at[4] = {0, 9, 10, 19};
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(GradientMean(start + c.x[k], c.width), samples[g * 20 + at[k]])
                    << (int)c.family << " head " << c.head << " group " << g << " block " << at[k];
        }
        EXPECT_EQ(180, sheet.At(1, rows[2] + c.rowOffset, columns[2] + c.offset));
        EXPECT_NE(180, sheet.At(1, rows[2] + c.rowOffset - 1, columns[2] + c.offset));
    }
}

TEST(SampleAlongMarks, TheFiveMarksMustBeInTheTable)
{
    SheetBuffers sheet;
    EXPECT_EQ(0, SampleAlongMarks(0, 0));
    EXPECT_EQ(0, SampleAlongMarks(0, 98));
    EXPECT_EQ(0, g_aMarkGroupSamples[0][0]);
    EXPECT_EQ(100, SampleAlongMarks(0, 97));
}
