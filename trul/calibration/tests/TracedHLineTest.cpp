// The traced horizontal-line finder: the caller's band, threshold and window, the trace it paints, its misses.
#include <gtest/gtest.h>

#include "ScannerState.h"
#include "SheetBuffer.h"
#include "SpareFinders.h"

namespace {

struct Profiles {
    int raw[PROFILE_LENGTH] = {};
    int filtered[PROFILE_LENGTH] = {};
};

}  // namespace

TEST(FindTracedHLine, FindsTheLineAndPaintsItsTrace)
{
    SheetBuffers sheet(1000, 230);
    // A line at row 400 over columns 100-419 (the band is 100-399): grey 100, then 90 below it (the step moves on),
    // then 95.
    sheet.Fill(2, 100, 400, 320, 1, 100);
    sheet.Fill(2, 100, 401, 320, 1, 90);
    sheet.Fill(2, 100, 402, 320, 1, 95);
    Profiles p;
    ProfileStats stats;
    int position = 0;
    ASSERT_EQ(1, FindTracedHLine(1, stats, 100, 400, 350, 500, position, 120, 50, p.raw, p.filtered));
    EXPECT_EQ(401, position);
    EXPECT_EQ(401, p.raw[100]);
    EXPECT_EQ(401, p.filtered[399]);
    // The hit and the pixel the step moved on to are 180; the darkest-but-not-stepped-to stays.
    EXPECT_EQ(180, sheet.At(2, 400, 100));
    EXPECT_EQ(180, sheet.At(2, 401, 100));
    EXPECT_EQ(95, sheet.At(2, 402, 100));
    EXPECT_EQ(230, sheet.At(2, 500, 100));
    EXPECT_EQ(100, sheet.At(2, 400, 400));  // outside the band
    // Buffer flag 0 is image buffer 1, which has no line.
    EXPECT_EQ(0, FindTracedHLine(0, stats, 100, 400, 350, 500, position, 120, 50, p.raw, p.filtered));
}

TEST(FindTracedHLine, ThresholdIsStrictAndTheStepTwoOnIsNotPainted)
{
    SheetBuffers sheet(1000, 230);
    sheet.Fill(1, 0, 300, 100, 1, 120);  // exactly the threshold: not a line pixel
    sheet.Fill(1, 0, 310, 100, 1, 110);
    sheet.Fill(1, 0, 311, 100, 1, 110);  // ties move on
    sheet.Fill(1, 0, 312, 100, 1, 105);
    Profiles p;
    ProfileStats stats;
    int position = 0;
    ASSERT_EQ(1, FindTracedHLine(0, stats, 0, 100, 290, 400, position, 120, 80, p.raw, p.filtered));
    EXPECT_EQ(312, position);
    EXPECT_EQ(180, sheet.At(1, 310, 50));
    EXPECT_EQ(180, sheet.At(1, 311, 50));
    EXPECT_EQ(105, sheet.At(1, 312, 50));
    EXPECT_EQ(120, sheet.At(1, 300, 50));
}

TEST(FindTracedHLine, MissesAreMarkedAtTheRowLimitAndTheEleventhFails)
{
    for (int gap : {10, 11}) {
        SheetBuffers sheet(1000, 230);
        sheet.Fill(1, 0, 400, 200, 1, 50);
        sheet.Fill(1, 60, 400, gap, 1, 230);  // columns 60 .. 60 + gap − 1 without the line
        Profiles p;
        ProfileStats stats;
        int position = 0;
        const int result = FindTracedHLine(0, stats, 0, 200, 380, 420, position, 100, 40, p.raw, p.filtered);
        EXPECT_EQ(gap == 10 ? 1 : 0, result) << gap;
        EXPECT_EQ(0, sheet.At(1, 420, 60)) << gap;
        EXPECT_EQ(230, sheet.At(1, 419, 60)) << gap;
        EXPECT_EQ(230, sheet.At(1, 420, 59)) << gap;
        if (gap == 10) {
            EXPECT_EQ(400, p.raw[69]);  // a miss copies the previous column's sample
            EXPECT_EQ(400, position);
        } else {
            EXPECT_EQ(70, position);
        }
    }
}

TEST(FindTracedHLine, AMissOnTheFirstColumnDoesNotFail)
{
    SheetBuffers sheet(1000, 230);
    sheet.Fill(1, 1, 400, 199, 1, 50);  // column 0 misses
    Profiles p;
    ProfileStats stats;
    int position = 0;
    ASSERT_EQ(1, FindTracedHLine(0, stats, 0, 200, 380, 420, position, 100, 40, p.raw, p.filtered));
    EXPECT_EQ(420, p.raw[0]);  // the row limit stands in for the missing first sample
    EXPECT_EQ(400, p.raw[1]);
    EXPECT_EQ(0, sheet.At(1, 420, 0));
    EXPECT_EQ(400, position);  // the filter keeps the line
}

TEST(FindTracedHLine, BandsTheImageCannotHoldFail)
{
    SheetBuffers sheet(500, 50);
    Profiles p;
    ProfileStats stats;
    int position = 0;
    EXPECT_EQ(0, FindTracedHLine(0, stats, 4000, 4100, 0, 100, position, 100, 40, p.raw, p.filtered));
    EXPECT_EQ(4000, position);
    EXPECT_EQ(0, FindTracedHLine(0, stats, 0, 100, 450, 501, position, 100, 40, p.raw, p.filtered));
    EXPECT_EQ(0, FindTracedHLine(0, stats, 0, 100, 0, 100, position, 100, 0, p.raw, p.filtered));
    EXPECT_EQ(0, FindTracedHLine(0, stats, 0, 100, 0, 100, position, 100, 101, p.raw, p.filtered));
    // The row limit at the image's end: misses leave no mark outside the buffer.
    SheetBuffers light(500, 230);
    light.Fill(1, 0, 480, 100, 1, 50);
    light.Fill(1, 40, 480, 5, 1, 230);
    EXPECT_EQ(1, FindTracedHLine(0, stats, 0, 100, 400, 500, position, 100, 40, p.raw, p.filtered));
    EXPECT_EQ(480, position);
}
