// The outboard edge finders: the rows they walk, the column range per mode and side, and the failing row.
#include <gtest/gtest.h>

#include "ScannerState.h"
#include "SheetBuffer.h"
#include "SpareFinders.h"

namespace {

struct Profiles {
    int raw[PROFILE_LENGTH] = {};
    int filtered[PROFILE_LENGTH] = {};
};

// Background (20) everywhere, paper (230) on both sides up to the given outboard columns.
void DrawSides(SheetBuffers& sheet, int frontOutboard, int backOutboard)
{
    sheet.Fill(1, 0, 0, frontOutboard + 1, sheet.rows, 230);
    sheet.Fill(1, backOutboard, 0, 4096 - backOutboard, sheet.rows, 230);
}

}  // namespace

TEST(OutboardEdges, ColumnRangesPerModeIncludeBothEnds)
{
    struct Case {
        int mode;
        int frontFirst, frontLast, backFirst, backLast;
    };
    for (const Case& c : {Case{1, 2047, 1901, 2049, 2199}, Case{2, 2047, 1901, 2049, 2199},
                          Case{3, 1727, 1651, 2368, 2444}, Case{4, 1727, 1651, 2368, 2444}}) {
        for (int at : {0, 1}) {
            // The edge exactly at the range's first or last column is found.
            const int front = at == 0 ? c.frontFirst : c.frontLast;
            const int back = at == 0 ? c.backFirst : c.backLast;
            SheetBuffers sheet(3120, 20);
            g_nScannerMode = c.mode;
            DrawSides(sheet, front, back);
            Profiles p;
            ProfileStats stats;
            int position = -1;
            EXPECT_EQ(1, FindFrontOutboardEdge(1, stats, 100, 2900, position, p.raw, p.filtered)) << c.mode;
            EXPECT_EQ(front, position) << c.mode;
            EXPECT_EQ(1, FindBackOutboardEdge(1, stats, 100, 2900, position, p.raw, p.filtered)) << c.mode;
            EXPECT_EQ(back, position) << c.mode;
        }
        // One column beyond the range: no paper on any row, the first row fails.
        SheetBuffers sheet(3120, 20);
        g_nScannerMode = c.mode;
        DrawSides(sheet, c.frontLast - 1, c.backLast + 1);
        Profiles p;
        ProfileStats stats;
        int position = -1;
        const int inset = c.mode == 1 ? 160 : c.mode == 2 ? 320 : 268;
        EXPECT_EQ(0, FindFrontOutboardEdge(1, stats, 100, 2900, position, p.raw, p.filtered));
        EXPECT_EQ(100 + inset, position);
        EXPECT_EQ(0, FindBackOutboardEdge(1, stats, 100, 2900, position, p.raw, p.filtered));
        EXPECT_EQ(100 + inset, position);
    }
}

TEST(OutboardEdges, RowsFromTopPlusInsetToBottomLessInsetAndTheFailingRow)
{
    SheetBuffers sheet(3120, 20);
    g_nScannerMode = SCANNER_MODE_OMR;  // inset 160
    DrawSides(sheet, 1950, 2100);
    // Rows just outside the band have no paper at all; they are not walked.
    sheet.Fill(1, 0, 259, 4096, 1, 20);
    sheet.Fill(1, 0, 1340, 4096, 1, 20);
    Profiles p;
    ProfileStats stats;
    int position = -1;
    ASSERT_EQ(1, FindFrontOutboardEdge(1, stats, 100, 1500, position, p.raw, p.filtered));
    EXPECT_EQ(1950, position);
    EXPECT_EQ(1950, stats.smallest);
    EXPECT_EQ(1950, p.filtered[260]);
    EXPECT_EQ(1950, p.filtered[1339]);
    // A row inside the band without paper (a pixel of exactly 100 is not paper) fails there.
    sheet.Fill(1, 1901, 700, 147, 1, 100);
    EXPECT_EQ(0, FindFrontOutboardEdge(1, stats, 100, 1500, position, p.raw, p.filtered));
    EXPECT_EQ(700, position);
    // The other buffer is searched when asked for.
    EXPECT_EQ(0, FindBackOutboardEdge(2, stats, 100, 1500, position, p.raw, p.filtered));
    EXPECT_EQ(260, position);
}

TEST(OutboardEdges, BandsOutsideTheImageOrShorterThanTheWindowFail)
{
    SheetBuffers sheet(3120, 230);
    g_nScannerMode = SCANNER_MODE_IMAGE;  // inset 320, window 160
    Profiles p;
    ProfileStats stats;
    int position = 0;
    EXPECT_EQ(0, FindFrontOutboardEdge(1, stats, 2500, 3600, position, p.raw, p.filtered));
    EXPECT_EQ(2820, position);
    EXPECT_EQ(0, FindFrontOutboardEdge(1, stats, 0, 799, position, p.raw, p.filtered));  // 159 rows
    EXPECT_EQ(1, FindFrontOutboardEdge(1, stats, 0, 800, position, p.raw, p.filtered));  // 160 rows
    EXPECT_EQ(0, FindBackOutboardEdge(1, stats, -400, 1000, position, p.raw, p.filtered));
    EXPECT_EQ(-80, position);
}
