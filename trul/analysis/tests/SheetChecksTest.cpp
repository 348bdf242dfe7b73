// The order of the checks, the line-distance range and the page-margins requests.
#include <gtest/gtest.h>

#include "ScannerState.h"
#include "SheetFixture.h"

// Each side stops at its first failing check, so the front's later paper grey is never counted and
// the sheet result is 0; exactly one counter per side is expected.
TEST(SheetChecks, FrontAndBackEachCountTheirFirstFailure)
{
    SheetBench bench;
    bench.Configure(1, 32);
    SheetSpec spec = GoldenSpec(1, 32);
    spec.front[FEATURE_LEADING_EDGE].skew = 4;  // front fails first at the leading edge skew ...
    spec.front[FEATURE_PAPER].grey = 150;       // ... and would fail its white space later
    spec.front[FEATURE_BACKGROUND].grey = 70;   // the background rectangle: only the back gets that far
    bench.Render(spec);
    EXPECT_EQ(0, bench.Analyze());
    EXPECT_EQ(1, bench.stats.sheets_scanned);
    EXPECT_EQ("front:Leading Edge Skew Errors=1 back:Background Too Light Errors=1", NonZeroCounters(bench.stats));
}

// Only the back's middle vertical line is removed, so the single non-zero counter belongs to the
// back and the sheet still fails.
TEST(SheetChecks, BackRunsAfterAFailedFrontAndFailsAlone)
{
    SheetBench bench;
    bench.Configure(2, 16);
    SheetSpec spec = GoldenSpec(2, 16);
    spec.back[FEATURE_MIDDLE_VLINE].remove = 1;
    bench.Render(spec);
    EXPECT_EQ(0, bench.Analyze());
    EXPECT_EQ("back:Middle Vertical Line Acquisition Errors=1", NonZeroCounters(bench.stats));
}

TEST(SheetChecks, SerialFamilyWithOneHeadChecksTheFrontOnly)
{
    SheetSpec spec = GoldenSpec(3, 32, 2);
    spec.back[FEATURE_TRAILING_HLINE].remove = 1;
    {
        SheetBench bench;
        // Head mode 2 makes Configure set g_bSingleHead, so only head 0 is queried and the back's
        // missing trailing line goes unseen, letting the sheet pass.
        bench.Configure(3, 32, 2, true);
        bench.Render(spec);
        EXPECT_EQ(1, bench.Analyze());
        EXPECT_EQ(std::vector<int>{0}, SheetBench::s_headsAsked);  // single head: top head's margins only
        EXPECT_EQ("", NonZeroCounters(bench.stats));
    }
    {
        // With head mode 0 the back is checked (the front's leading edge is then expected at 210, not 0).
        SheetBench bench;
        // The spec still renders for head mode 2 while the bench expects head mode 0, so both
        // heads are asked and the front fails on position as well as the back on its missing line.
        bench.Configure(3, 32, 0, true);
        bench.Render(spec);
        EXPECT_EQ(0, bench.Analyze());
        EXPECT_EQ((std::vector<int>{0, 1}), SheetBench::s_headsAsked);
        EXPECT_EQ("front:Leading Edge Position Errors=1 back:Trailing Horizontal Line Acquisition Errors=1",
                  NonZeroCounters(bench.stats));
    }
}

TEST(SheetChecks, LadderIsSkippedForTheSerialFamily)
{
    SheetSpec spec = GoldenSpec(3, 32);
    spec.front[FEATURE_STRETCH_LADDER].remove = 1;
    spec.back[FEATURE_STRETCH_LADDER].remove = 1;
    SheetBench serial;
    // With the orbital flag set, the missing ladders on both sides do not fail the sheet; with the
    // 7700x flags each side counts one ladder error.
    serial.Configure(3, 32, 0, true);
    serial.Render(spec);
    EXPECT_EQ(1, serial.Analyze());

    SheetBench other;
    other.Configure(3, 32, 0, false);
    other.Render(spec);
    EXPECT_EQ(0, other.Analyze());
    EXPECT_EQ("front:Horizontal Stretch Line Acquisition Errors=1 back:Horizontal Stretch Line Acquisition Errors=1",
              NonZeroCounters(other.stats));
}

TEST(SheetChecks, LineDistanceRangeMovesOnlyForAcceptedDistances)
{
    SheetBench bench;
    bench.Configure(1, 32);
    SheetSpec spec = GoldenSpec(1, 32);
    // The golden trailing line lies at 1224 (the back's move of 0 below), so a move of 6 gives
    // 1230 and a move of 11 gives 1235.
    spec.front[FEATURE_TRAILING_HLINE].move = 6;  // 1230: accepted
    spec.back[FEATURE_TRAILING_HLINE].move = 11;  // 1235: rejected
    bench.Render(spec);
    EXPECT_EQ(0, bench.Analyze());
    EXPECT_EQ(1230, bench.range.fs_dist_min);
    EXPECT_EQ(1230, bench.range.fs_dist_max);
    // The back's only distance was rejected, so its range keeps the reset values: minimum 5000,
    // maximum 0.
    EXPECT_EQ(5000, bench.range.bs_dist_min);
    EXPECT_EQ(0, bench.range.bs_dist_max);

    // A second sheet widens the range on both sides.
    spec.front[FEATURE_TRAILING_HLINE].move = -4;
    spec.back[FEATURE_TRAILING_HLINE].move = 0;
    // Rendering into buffer 2 gives a passing sheet: the front's 1220 lowers only its minimum, and
    // the back's 1224 sets both of its ends.
    bench.Render(spec, 2);
    EXPECT_EQ(1, bench.Analyze(2));
    EXPECT_EQ(1220, bench.range.fs_dist_min);
    EXPECT_EQ(1230, bench.range.fs_dist_max);
    EXPECT_EQ(1224, bench.range.bs_dist_min);
    EXPECT_EQ(1224, bench.range.bs_dist_max);
}

TEST(SheetChecks, EdgeChecksStoreTheirMeasurements)
{
    SheetBench bench;
    bench.Configure(1, 32);
    SheetSpec spec = GoldenSpec(1, 32);
    // A guide-edge skew of 4 still passes, and the two guide readings 12 and 16 are stored as
    // their rounded mean 14 and spread 4.
    spec.front[FEATURE_GUIDE_EDGE].skew = 4;
    bench.Render(spec);
    ASSERT_EQ(1, bench.Analyze());
    EXPECT_EQ(0, bench.edges.fs_lead);
    EXPECT_EQ(1284, bench.edges.fs_trail);
    EXPECT_EQ(14, bench.edges.fs_guide);  // (12 + 16 + 1) / 2
    EXPECT_EQ(4, bench.edges.fs_guide_spread);
    EXPECT_EQ(2000, bench.edges.fs_outboard);
    EXPECT_EQ(65, bench.edges.bs_lead);
    EXPECT_EQ(4083, bench.edges.bs_guide);
    EXPECT_EQ(2095, bench.edges.bs_outboard);
}

TEST(SheetChecks, PageMarginsRequests)
{
    struct Case {
        int singleHead;
        int buffer;
        int frontStatus, backStatus;  // high words the fake answers with (same for both heads here)
        int expectedResult;
        std::vector<int> heads;
        int frontCount, backCount;
    };
    const Case cases[] = {
        {0, 1, 1, 1, 1, {0, 1}, 0, 0}, {1, 2, 1, 1, 1, {0}, 0, 0},
        {0, 1, 0, 0, 0, {0}, 1, 0},                                    // the front fails: the back is not asked
        {1, 1, 0, 0, 0, {0}, 1, 0},    {0, 2, 3, 3, 1, {0, 1}, 0, 0},  // any non-zero high word means delivered
    };
    for (const Case& c : cases) {
        SheetBench bench;
        bench.Configure(1, 32);
        g_bSingleHead = c.singleHead;
        bench.Render(GoldenSpec(1, 32), c.buffer);
        // Only frontStatus builds the word, with low word 5, and the fake answers both heads with
        // it, which is why backStatus always equals frontStatus.
        SheetBench::s_status = FlxMakeStatusWord(c.frontStatus, 5);
        EXPECT_EQ(c.expectedResult,
                  AcquirePageMargins(c.buffer, bench.edges, bench.stats, &SheetBench::FakeGetPageMargins));
        EXPECT_EQ(c.heads, SheetBench::s_headsAsked);
        EXPECT_EQ(c.frontCount, bench.stats.fs_margins_acq);
        EXPECT_EQ(c.backCount, bench.stats.bs_margins_acq);
        if (c.expectedResult) {
            // On success the edges hold the front margins the fake reported for the golden sheet.
            EXPECT_EQ(1284, bench.edges.fs_trail);
        }
    }
}

namespace {
int g_nHeadCalls = 0;
// Head 0 reports delivery with high word 1 and head 1 reports failure with high word 0; all
// outputs are zeroed.
int FLXAPI BackFails(int, int head, int* t, int* l, int* g, int* o)
{
    ++g_nHeadCalls;
    *t = *l = *g = *o = 0;
    return head == 0 ? FlxMakeStatusWord(1, 0) : FlxMakeStatusWord(0, 3);
}
}  // namespace

TEST(SheetChecks, BackMarginsFailureCountsIntoTheBack)
{
    SheetBench bench;
    bench.Configure(1, 32);
    // The front succeeds, so the back is still asked; its failure makes the result 0 and counts
    // only into the back.
    EXPECT_EQ(0, AcquirePageMargins(1, bench.edges, bench.stats, &BackFails));
    EXPECT_EQ(2, g_nHeadCalls);
    EXPECT_EQ(0, bench.stats.fs_margins_acq);
    EXPECT_EQ(1, bench.stats.bs_margins_acq);
}
