// Margins and row counts from the scanner link can be anything: the finders fail, the checks count the failure
// as an acquisition error (or the check's own failure), and nothing is read outside the image.
#include <gtest/gtest.h>

#include <limits.h>

#include "ScannerState.h"
#include "SheetFixture.h"

namespace {

SheetMargins g_front, g_back;

int FLXAPI FixedMargins(int, int head, int* trailing, int* leading, int* guide, int* outboard)
{
    const SheetMargins& m = head == 0 ? g_front : g_back;
    *trailing = m.trailing;
    *leading = m.leading;
    *guide = m.guide;
    *outboard = m.outboard;
    return FlxMakeStatusWord(1, 0);
}

}  // namespace

TEST(Robustness, ExtremeMarginsFailAsAcquisitionErrors)
{
    struct Case {
        SheetMargins front, back;
        const char* expected;
    } cases[] = {
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
         {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
         "front:Leading Edge Acquisition Errors=1 back:Leading Edge Acquisition Errors=1"},
        {{0, 0, INT_MIN, INT_MAX},
         {0, 0, INT_MAX, INT_MIN},
         "front:Leading Edge Acquisition Errors=1 back:Leading Edge Acquisition Errors=1"},
        // A band narrower than the filter window (160 in mode 2): 40 columns.
        {{2568, 0, 12, 212},
         {2698, 130, 4083, 3883},
         "front:Leading Edge Acquisition Errors=1 back:Leading Edge Acquisition Errors=1"},
        // Outboard columns far outside the image: the leading-edge band leaves it.
        {{2568, 0, 12, INT_MAX},
         {2698, 130, 4083, INT_MIN},
         "front:Leading Edge Acquisition Errors=1 back:Leading Edge Acquisition Errors=1"},
    };
    for (const Case& c : cases) {
        SheetBench bench;
        bench.Configure(2, 32);
        bench.Render(GoldenSpec(2, 32));
        g_front = c.front;
        g_back = c.back;
        ASSERT_EQ(1, AcquirePageMargins(1, bench.edges, bench.stats, &FixedMargins));
        EXPECT_EQ(0, AnalyzeSheet(1, bench.edges, bench.stats, bench.range));
        EXPECT_EQ(c.expected, NonZeroCounters(bench.stats));
    }
}

TEST(Robustness, Mode3RowCountsOutsideTheBuffer)
{
    for (int rows : {INT_MIN, -1, 0, 5, 990, SHEET_BUFFER_ROWS + 5, INT_MAX}) {
        SheetBench bench;
        bench.Configure(3, 32, 0, true);
        bench.Render(GoldenSpec(3, 32));
        g_anSheetRows[0] = rows;
        EXPECT_EQ(0, bench.Analyze()) << rows;
        EXPECT_EQ("front:Trailing Edge Acquisition Errors=1 back:Trailing Edge Acquisition Errors=1",
                  NonZeroCounters(bench.stats))
            << rows;
    }
}

TEST(Robustness, BuffersWithFewRowsOrNone)
{
    SheetBench bench;
    bench.Configure(2, 32);
    bench.Render(GoldenSpec(2, 32));
    // The buffer now claims only 1000 rows: the trailing search (from row 3020) leaves it.
    g_nBufferHeight = 1000;
    EXPECT_EQ(0, bench.Analyze());
    EXPECT_EQ("front:Trailing Edge Acquisition Errors=1 back:Trailing Edge Acquisition Errors=1",
              NonZeroCounters(bench.stats));
    // No buffer at all.
    SheetBench empty;
    empty.Configure(2, 32);
    empty.Render(GoldenSpec(2, 32));
    g_pImageBuffer1 = nullptr;
    EXPECT_EQ(0, empty.Analyze());
    EXPECT_EQ("front:Leading Edge Acquisition Errors=1 back:Leading Edge Acquisition Errors=1",
              NonZeroCounters(empty.stats));
}
