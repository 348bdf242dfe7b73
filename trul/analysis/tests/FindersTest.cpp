// The finders on small hand-drawn images: thresholds, the darkest-of-three step, misses, failing scan lines,
// the stretch ladder and the rectangle mean.
#include <gtest/gtest.h>

#include "Finders.h"
#include "ImageFixture.h"
#include "ScanWalk.h"
#include "ScannerState.h"

namespace {

ProfilePair g_pair;

}  // namespace

TEST(Finders, GreyThresholdsAreStrict)
{
    // Per mode: horizontal line below 150, 140 in mode 2 only (the pixels themselves are tested below).
    struct Case {
        int mode, hline;
    } cases[] = {{1, 150}, {2, 140}, {3, 150}, {4, 150}, {0, 150}};
    for (const Case& c : cases) {
        g_nScannerMode = c.mode;
        EXPECT_EQ(c.hline, HLineThreshold()) << c.mode;
    }
    g_nScannerMode = 0;
}

TEST(Finders, WindowSizesPerMode)
{
    struct Case {
        int mode, window, vlineWindow;
    } cases[] = {{1, 80, 80}, {2, 160, 160}, {3, 133, 160}, {4, 133, 160}, {-9, 133, 160}, {0, 133, 160}};
    for (const Case& c : cases) {
        g_nScannerMode = c.mode;
        EXPECT_EQ(c.window, FilterWindow()) << c.mode;
        EXPECT_EQ(c.vlineWindow, VLineFilterWindow()) << c.mode;
    }
    g_nScannerMode = 0;
}

TEST(Finders, LeadingEdgePaperIsAbove100AndTheFailingColumnIsReported)
{
    SmallImage image(400, 20);
    g_nScannerMode = 1;
    // Paper from row 5 in columns 0..499; a pixel of exactly 100 above it is not paper.
    image.FillRect(5, 0, 300, 500, 200);
    for (int c = 0; c < 500; ++c) image.Set(4, c, 100);
    ProfileStats s;
    int position = -1;
    // Front band: guide + 80 to outboard - 80.
    ASSERT_EQ(1, FindLeadingEdge(1, 0, 0, 400, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(5, position);
    EXPECT_EQ(5, s.smallest);
    EXPECT_EQ(5, s.largest);

    // A column whose paper starts at row 100 or later fails mode 1's front search (rows 0 to 99).
    image.FillRect(5, 200, 95, 1, 20);  // column 200: paper from row 100
    position = -1;
    EXPECT_EQ(0, FindLeadingEdge(1, 0, 0, 400, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(200, position);
    image.Set(99, 200, 101);  // one paper pixel at row 99 is found
    EXPECT_EQ(1, FindLeadingEdge(1, 0, 0, 400, s, position, g_pair.raw, g_pair.filtered));
}

TEST(Finders, Mode3TrailingEdgeStartsFiveRowsAboveTheRowCount)
{
    SmallImage image(3000, 20);
    g_nScannerMode = 3;
    g_anSheetRows[0] = 2000;
    // Paper rows 0..1500, and a stray paper band in the last four rows of the image (1996..1999).
    image.FillRect(0, 0, 1501, 400, 200);
    image.FillRect(1996, 0, 4, 400, 200);
    ProfileStats s;
    int position = -1;
    ASSERT_EQ(1, FindTrailingEdge(1, 0, 0, 400, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(1500, position);
    // One more row of the stray band (row 1995) is the first paper met going up.
    image.FillRect(1995, 0, 1, 400, 200);
    ASSERT_EQ(1, FindTrailingEdge(1, 0, 0, 400, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(1995, position);
}

TEST(Finders, GuideEdgesFromTheOuterEnds)
{
    SmallImage image(1200, 20);
    g_nScannerMode = 1;
    image.FillRect(0, 12, 1200, 1000, 200);
    image.FillRect(0, 3000, 1200, 1084, 200);  // back paper up to column 4083
    ProfileStats s;
    int position = -1;
    ASSERT_EQ(1, FindFrontGuideEdge(1, 0, 1000, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(12, position);
    ASSERT_EQ(1, FindBackGuideEdge(1, 0, 1000, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(4083, position);
    // A row without paper in the first 100 columns fails at that row.
    image.FillRect(500, 0, 1, 101, 20);
    EXPECT_EQ(0, FindFrontGuideEdge(1, 0, 1000, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(500, position);
}

TEST(Finders, DarkestOfThreeStepsOnTiesAndStops)
{
    SmallImage image(50, 200);
    // Column walk, rows increasing from a hit at row 10.
    struct Case {
        int p11, p12, expected;
    } cases[] = {
        {200, 200, 10},  // lighter next pixel: stays
        {50, 200, 11},   // darker next, lighter after: one step
        {60, 60, 12},    // ties move on
        {40, 30, 12},    // darker twice: two steps, never a third
    };
    for (const Case& c : cases) {
        image.Set(10, 7, 60);
        image.Set(11, 7, (unsigned char)c.p11);
        image.Set(12, 7, (unsigned char)c.p12);
        image.Set(13, 7, 0);
        EXPECT_EQ(c.expected, StepToDarkest(GetSheetImage(1), true, 7, 10, +1)) << c.p11 << "," << c.p12;
    }
    // Walking up (trailing line) steps to lower rows; the image's first row ends the step.
    image.Set(1, 9, 50);
    image.Set(0, 9, 50);
    EXPECT_EQ(0, StepToDarkest(GetSheetImage(1), true, 9, 1, -1));
}

TEST(Finders, HorizontalLineSampleAndMisses)
{
    SmallImage image(400, 220);
    g_nScannerMode = 1;
    // Leading edge at row 0; a line with its first dark pixel at row 30 followed by two of the same value.
    image.FillRect(30, 180, 3, 1680, 100);
    ProfileStats s;
    int position = -1;
    ASSERT_EQ(1, FindLeadingHLine(1, 0, 0, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(32, position);
    // Exactly 150 is no line pixel in mode 1.
    image.FillRect(30, 180, 3, 1680, 150);
    EXPECT_EQ(0, FindLeadingHLine(1, 0, 0, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(180, position);  // the first column is a miss: the finder fails there at once

    // Ten missing columns after a hit are bridged; the eleventh fails.
    image.FillRect(30, 180, 3, 1680, 100);
    image.FillRect(30, 500, 3, 10, 220);
    ASSERT_EQ(1, FindLeadingHLine(1, 0, 0, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(32, g_pair.raw[505]);  // a miss copies the previous sample
    image.FillRect(30, 510, 3, 1, 220);
    EXPECT_EQ(0, FindLeadingHLine(1, 0, 0, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(510, position);

    // A first-column miss fails even when every later column hits.
    image.FillRect(30, 180, 3, 1680, 100);
    image.FillRect(30, 180, 3, 1, 220);
    EXPECT_EQ(0, FindLeadingHLine(1, 0, 0, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(180, position);
}

TEST(Finders, TrailingLineWalksUpAndLeavesTheFailingColumn)
{
    SmallImage image(400, 220);
    g_nScannerMode = 2;
    // Trailing edge at row 300: search rows 270 up to 156. Line rows 200..202, found at its top row.
    image.FillRect(200, 180, 3, 1680, 120);
    ProfileStats s;
    int position = -1;
    ASSERT_EQ(1, FindTrailingHLine(1, 0, 300, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(200, position);
    // 140 is no line pixel in mode 2.
    image.FillRect(200, 180, 3, 1680, 140);
    EXPECT_EQ(0, FindTrailingHLine(1, 0, 300, s, position, g_pair.raw, g_pair.filtered));
}

TEST(Finders, VerticalLineBelow125)
{
    SmallImage image(600, 220);
    g_nScannerMode = 1;
    image.FillRect(0, 128, 600, 2, 124);
    ProfileStats s;
    ASSERT_EQ(1, FindEdgePerRow(1, 100, 500, 50, 240, s, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(129, s.firstMean);
    EXPECT_EQ(129, s.lastMean);
    image.FillRect(0, 128, 600, 2, 125);
    EXPECT_EQ(0, FindEdgePerRow(1, 100, 500, 50, 240, s, g_pair.raw, g_pair.filtered));
}

TEST(Finders, BandsOutsideTheImageOrTooShortFailAtTheirFirstLine)
{
    SmallImage image(300, 200);
    ProfileStats s;
    int position = 0;
    g_nScannerMode = 2;  // window 160
    // 100 scan lines are fewer than the window.
    EXPECT_EQ(0, FindLeadingEdge(1, 0, 0, 260, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(80, position);
    g_nScannerMode = 1;
    // Mode 1's trailing search starts at row 1510, beyond this 300-row image.
    EXPECT_EQ(0, FindTrailingEdge(1, 0, 0, 2000, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(80, position);
    // Columns past 4095.
    EXPECT_EQ(0, FindLeadingEdge(1, 0, 4000, 2147483647, s, position, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(0, FindEdgePerRow(1, 0, 300, -5, 10, s, g_pair.raw, g_pair.filtered));
    // Rows beyond the image; 15 lines are fewer than 16.
    EXPECT_EQ(0, FindEdgePerRow(1, 250, 400, 0, 10, s, g_pair.raw, g_pair.filtered));
    EXPECT_EQ(0, FindFrontGuideEdge(1, -200, 215, s, position, g_pair.raw, g_pair.filtered));
    // No image at all.
    g_pImageBuffer2 = nullptr;
    EXPECT_EQ(0, FindEdgePerRow(2, 0, 200, 0, 10, s, g_pair.raw, g_pair.filtered));
}

TEST(Finders, StretchLineRowRoundsTheColumnMean)
{
    SmallImage image(200, 220);
    // Four columns: rows 10, 10, 11, 12 after the step; (43 + 2) / 4 = 11.
    image.FillRect(10, 100, 1, 2, 100);
    image.Set(11, 102, 100);
    image.Set(12, 103, 100);
    int row = -1;
    ASSERT_EQ(1, FindStretchLineRow(1, 100, 104, 0, 150, row));
    EXPECT_EQ(11, row);
    // A column without a pixel below 140 fails the line.
    image.Set(12, 103, 140);
    EXPECT_EQ(0, FindStretchLineRow(1, 100, 104, 0, 150, row));
}

TEST(Finders, StretchLadderTableAndOneEmptyColumn)
{
    SmallImage image(1400, 220);
    g_nScannerMode = 1;
    SheetHLines h;
    h.fs_lead_hline = 20;
    h.fs_trail_hline = 1244;
    SheetVLines v;
    v.fs_left_vline = 100;
    // Lines three rows thick, 12 rows apart, from row 30: each found at its bottom row.
    for (int k = 0; k < 100; ++k) image.FillRect(30 + 12 * k, 290, 3, 80, 30);
    int table[STRETCH_TABLE_SIZE] = {};
    ASSERT_EQ(1, FindStretchLadder(1, 0, h, v, table));
    for (int g = 0; g < STRETCH_TABLE_SIZE; ++g) EXPECT_EQ(32 + 12 * (10 * g + 9), table[g]) << g;

    // One column of the ladder (V + 197 .. V + 256) without a dark pixel fails the whole ladder.
    image.FillRect(0, 330, 1400, 1, 220);
    EXPECT_EQ(0, FindStretchLadder(1, 0, h, v, table));
}

TEST(Finders, RectMeanTruncatesAndRefusesRectanglesOutsideTheImage)
{
    SmallImage image(100, 80);
    image.Set(25, 44, 200);
    // 9 x 11 patch, 98 pixels at 80 and one at 200: (98 * 80 + 200) / 99 = 81.
    EXPECT_EQ(81, RectMean(1, 40, 9, 20, 11));
    EXPECT_EQ(-1, RectMean(1, 4090, 9, 20, 11));
    EXPECT_EQ(-1, RectMean(1, 0, 9, 95, 11));
    EXPECT_EQ(-1, RectMean(1, 0, 0, 0, 11));
    EXPECT_EQ(-1, RectMean(1, -1, 9, 0, 11));
    EXPECT_EQ(-1, RectMean(1, 2147483640, 100, 0, 1));
}
