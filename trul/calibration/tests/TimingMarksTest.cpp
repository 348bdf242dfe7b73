// The exchange sort, the timing-mark filter, the skew and the identification windows.
#include <gtest/gtest.h>

#include <vector>

#include "ScannerState.h"
#include "SheetBuffer.h"
#include "TimingMarks.h"

TEST(SortAscending, SortsUnsignedValuesAndLeavesShortTablesAlone)
{
    struct Case {
        std::vector<uint32_t> values;
        int count;
        std::vector<uint32_t> expected;
    };
    const Case cases[] = {
        {{5, 3, 9, 1, 3}, 5, {1, 3, 3, 5, 9}},
        {{0xFFFFFFFFu, 0x80000000u, 7}, 3, {7, 0x80000000u, 0xFFFFFFFFu}},  // unsigned, not signed order
        {{9, 8, 7, 6}, 2, {8, 9, 7, 6}},                                    // only the first count values
        {{4, 1}, 1, {4, 1}},
        {{4, 1}, 0, {4, 1}},
        {{4, 1}, -3, {4, 1}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> v = c.values;
        SortAscending(v.data(), c.count);
        EXPECT_EQ(c.expected, v) << "count " << c.count;
    }
    SortAscending(nullptr, 5);
}

namespace {

// A mark whose dark run, from its column + 2·s outwards, is `run` pixels long (grey 20 on paper 230).
FLXTMPOS DrawMark(SheetBuffers& sheet, int head, int row, int column, int run, unsigned char grey = 20)
{
    const int s = head == 0 ? -1 : 1;
    for (int k = 0; k < run; ++k) sheet.At(1, row, column + 2 * s + k * s) = grey;
    return FLXTMPOS{row, column};
}

std::vector<int> Columns(int count)
{
    std::vector<int> columns;
    for (int i = 0; i < count; ++i) columns.push_back(g_aTMPositions[i].nColumn);
    return columns;
}

}  // namespace

TEST(FilterTimingMarks, KeepsRunsOf25To100PixelsTowardsTheGuideEdge)
{
    for (int head : {0, 1}) {
        SheetBuffers sheet;
        const int base = head == 0 ? 300 : 3700;
        const int runs[] = {24, 25, 100, 150, 0, 40};
        std::vector<FLXTMPOS> marks;
        for (int i = 0; i < 6; ++i) marks.push_back(DrawMark(sheet, head, 100 + 50 * i, base + i, runs[i]));
        ScriptMarks(head, marks);
        for (size_t i = 0; i < marks.size(); ++i) g_aTMPositions[i] = marks[i];
        int count = 6;
        FilterTimingMarks(0, head, count);
        EXPECT_EQ(4, count) << "head " << head;
        EXPECT_EQ((std::vector<int>{base + 1, base + 2, base + 3, base + 5}), Columns(count)) << "head " << head;
        EXPECT_EQ(1, g_fakeLink.thresholdCalls);
    }
}

TEST(FilterTimingMarks, CountsFromTwoColumnsInAndStopsAtTheFirstLightPixel)
{
    SheetBuffers sheet;
    // Dark at the mark's own column and the next one do not count; the run starts at column − 2.
    sheet.Fill(1, 470, 200, 31, 1, 20);   // columns 470 .. 500
    sheet.At(1, 200, 498) = 230;          // column − 2 is light: run 0
    sheet.Fill(1, 560, 300, 30, 1, 20);   // 560 .. 589, mark at 600: run from 598 is ...
    sheet.Fill(1, 590, 300, 9, 1, 20);    // ... 598 down to 560 = 39 pixels
    sheet.At(1, 300, 575) = 91;           // one above the threshold ends the run after 23 pixels
    sheet.Fill(1, 650, 400, 40, 1, 90);   // exactly the threshold: dark
    sheet.Fill(1, 700, 500, 40, 1, 200);  // exactly 200 counts as dark too
    sheet.Fill(1, 750, 600, 40, 1, 199);  // 199 is neither
    std::vector<FLXTMPOS> marks = {{200, 500}, {300, 600}, {400, 691}, {500, 741}, {600, 791}};
    ScriptMarks(0, marks);
    for (size_t i = 0; i < marks.size(); ++i) g_aTMPositions[i] = marks[i];
    int count = 5;
    FilterTimingMarks(0, 0, count);
    EXPECT_EQ((std::vector<int>{691, 741}), Columns(count));
}

TEST(FilterTimingMarks, MarkIUsesThresholdEntryIPlusOneAndRemovedMarksMoveUp)
{
    SheetBuffers sheet;
    const unsigned char greys[] = {50, 60, 55, 50};
    std::vector<FLXTMPOS> marks;
    for (int i = 0; i < 4; ++i) marks.push_back(DrawMark(sheet, 0, 100 + 100 * i, 300, 40, greys[i]));
    ScriptMarks(0, marks);
    // Index 1 (grey 60) fails entry 2 (58). The mark that moves up into index 1 (grey 55) is judged by entry 2
    // and stays; the one that moves into index 2 (grey 50) is judged by entry 3 (40) and goes.
    g_fakeLink.thresholds[0] = {0, 90, 58, 40, 90};
    g_fakeLink.marksBuffer = 1;
    for (size_t i = 0; i < marks.size(); ++i) g_aTMPositions[i] = marks[i];
    int count = 4;
    FilterTimingMarks(1, 0, count);
    ASSERT_EQ(2, count);
    EXPECT_EQ(100, g_aTMPositions[0].nRow);
    EXPECT_EQ(300, g_aTMPositions[1].nRow);
    EXPECT_EQ(1, g_fakeLink.lastThresholdIndex);
}

TEST(FilterTimingMarks, ConsecutiveShortMarksAreAllRemoved)
{
    SheetBuffers sheet;
    std::vector<FLXTMPOS> marks;
    const int runs[] = {40, 10, 10, 10, 40};
    for (int i = 0; i < 5; ++i) marks.push_back(DrawMark(sheet, 1, 100 + 100 * i, 3800, runs[i]));
    ScriptMarks(1, marks);
    for (size_t i = 0; i < marks.size(); ++i) g_aTMPositions[i] = marks[i];
    int count = 5;
    FilterTimingMarks(0, 1, count);
    ASSERT_EQ(2, count);
    EXPECT_EQ(100, g_aTMPositions[0].nRow);
    EXPECT_EQ(500, g_aTMPositions[1].nRow);
}

TEST(FilterTimingMarks, StaysInsideTheImageAndTheTable)
{
    SheetBuffers sheet(400, 20);  // all dark
    ScriptMarks(0, {});
    g_fakeLink.thresholds[0].assign(251, 90);
    // A mark at the buffer's left border has only its columns down to 0; rows outside the buffer have none.
    g_aTMPositions[0] = FLXTMPOS{10, 20};   // run 19: removed
    g_aTMPositions[1] = FLXTMPOS{10, 40};   // run 39: kept
    g_aTMPositions[2] = FLXTMPOS{-1, 300};  // outside: removed
    g_aTMPositions[3] = FLXTMPOS{400, 300};
    g_aTMPositions[4] = FLXTMPOS{399, 4093};  // head 0 walks left from 4091: kept
    int count = 5;
    FilterTimingMarks(0, 0, count);
    EXPECT_EQ((std::vector<int>{40, 4093}), Columns(count));

    for (int i = 0; i < TM_POSITION_COUNT; ++i) g_aTMPositions[i] = FLXTMPOS{100, 2000};
    g_fakeLink.thresholds[1].assign(251, 90);
    count = 500;  // more than the table holds
    FilterTimingMarks(0, 1, count);
    EXPECT_EQ(TM_POSITION_COUNT, count);
    count = -4;
    FilterTimingMarks(0, 1, count);
    EXPECT_EQ(0, count);
}

TEST(TimingMarkSkew, IsTheWidestColumnSpread)
{
    SheetBuffers sheet;
    const int columns[] = {72, 70, 76, 71, 73, 75, 74, 70, 71, 72, 73};
    for (int i = 0; i < 11; ++i) g_aTMPositions[i] = FLXTMPOS{100 * i, columns[i]};
    EXPECT_EQ(6, TimingMarkSkew(11));
    g_aTMPositions[2].nColumn = 75;
    EXPECT_EQ(5, TimingMarkSkew(11));
    EXPECT_EQ(2, TimingMarkSkew(2));
    EXPECT_EQ(0, TimingMarkSkew(1));
    g_aTMPositions[0].nColumn = INT32_MIN;
    g_aTMPositions[1].nColumn = INT32_MAX;
    EXPECT_EQ((int64_t)UINT32_MAX, TimingMarkSkew(2));
}

namespace {

struct WindowCase {
    Family family;
    int mode;
    int head;
    int firstRow[2], firstColumn[2], lastRow[2], lastColumn[2];
};

const WindowCase kWindows[] = {
    {Family::Orbital, 3, 0, {600, 690}, {60, 90}, {1800, 1940}, {60, 90}},
    {Family::Model7700x, 1, 0, {245, 275}, {62, 122}, {979, 1019}, {62, 122}},
    {Family::Model7700x, 2, 0, {480, 550}, {62, 122}, {1963, 2033}, {62, 122}},
    {Family::Model7700x, 3, 0, {480, 550}, {62, 122}, {1963, 2033}, {62, 122}},
    {Family::Twain, 2, 0, {410, 510}, {65, 115}, {1650, 1750}, {65, 115}},
    {Family::Orbital, 3, 1, {485, 575}, {4005, 4035}, {1690, 1830}, {4005, 4035}},
    {Family::Model7700x, 1, 1, {360, 395}, {3973, 4033}, {1100, 1135}, {3973, 4033}},
    {Family::Model7700x, 2, 1, {720, 790}, {3973, 4033}, {2200, 2270}, {3973, 4033}},
    {Family::Twain, 1, 1, {510, 610}, {3985, 4035}, {1750, 1850}, {3985, 4035}},
};

void PlaceFirstAndEleventh(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    g_aTMPositions[0] = FLXTMPOS{firstRow, firstColumn};
    g_aTMPositions[10] = FLXTMPOS{lastRow, lastColumn};
}

}  // namespace

TEST(IdentificationWindows, BothEndsPassAndOneBeyondFailsForEveryFamilyModeAndSide)
{
    SheetBuffers sheet;
    for (const WindowCase& w : kWindows) {
        SetFamily(w.family);
        g_nScannerMode = w.mode;
        const std::string where = "family " + std::to_string((int)w.family) + " mode " + std::to_string(w.mode) +
                                  " head " + std::to_string(w.head);
        for (int end = 0; end < 2; ++end) {
            PlaceFirstAndEleventh(w.firstRow[end], w.firstColumn[end], w.lastRow[end], w.lastColumn[end]);
            EXPECT_TRUE(MarksIdentified(w.head)) << where << " end " << end;
            const int out = end == 0 ? -1 : 1;
            for (int coordinate = 0; coordinate < 4; ++coordinate) {
                int v[4] = {w.firstRow[end], w.firstColumn[end], w.lastRow[end], w.lastColumn[end]};
                v[coordinate] += out;
                PlaceFirstAndEleventh(v[0], v[1], v[2], v[3]);
                EXPECT_FALSE(MarksIdentified(w.head)) << where << " end " << end << " coordinate " << coordinate;
            }
        }
    }
}

TEST(IdentificationWindows, SerialFamilyIsTestedBeforeThe7700xAndValuesAreUnsigned)
{
    SheetBuffers sheet;
    g_b7700xFamily = 1;
    g_bOrbitalFamily = 1;  // both flags: the serial family's windows hold
    g_nScannerMode = 1;
    PlaceFirstAndEleventh(600, 60, 1800, 60);
    EXPECT_TRUE(MarksIdentified(0));
    // A negative row is a huge unsigned number, outside every window.
    SetFamily(Family::Twain);
    PlaceFirstAndEleventh(-410, 65, 1650, 65);
    EXPECT_FALSE(MarksIdentified(0));
    // No family flag at all: the TWAIN windows.
    g_bTwainFamily = 0;
    PlaceFirstAndEleventh(410, 65, 1650, 65);
    EXPECT_TRUE(MarksIdentified(0));
}
