// Rules of the checks that a misplaced constant would not show but a wrong rule would: the guide's spread
// against its skew, every pitch difference of the ladder, which heads and modes skip the back, the row count of
// buffer 2 in mode 3, and the other scanner modes taking the Image mode's tolerances.
#include <gtest/gtest.h>

#include "ScannerState.h"
#include "SheetFixture.h"
#include "Tolerances.h"

TEST(SheetRules, GuideSkewIsTheSpreadNotTheEndMeans)
{
    // An S-shaped guide edge: paper bulges 7 columns out in the middle rows, first and last rows at column 12.
    SheetBench bench;
    bench.Configure(1, 32);
    SheetSpec spec = GoldenSpec(1, 32);
    spec.marks.push_back({400, 5, 500, 7, GOLDEN_PAPER_GREY});
    bench.Render(spec);
    EXPECT_EQ(0, bench.Analyze());
    EXPECT_EQ("front:Guide Edge Skew Errors=1", NonZeroCounters(bench.stats));
    EXPECT_EQ(12, bench.edges.fs_guide);  // first and last means equal
    EXPECT_EQ(7, bench.edges.fs_guide_spread);
}

TEST(SheetRules, EveryPitchDifferenceOfTheLadderIsChecked)
{
    // The ladder drawn line by line, 12 rows apart; 5 extra rows before line 10k + 15 lengthen only the k-th
    // difference of the table (lines 10k + 10 to 10k + 20) to 125, one beyond the window.
    const SheetGeometry g = SheetGeometryFor(1, 32, 0);
    const int lead = g.frontLeadRow + g.hlineOffset;
    const int left = g.guideVLine;
    for (int k = -1; k < STRETCH_TABLE_SIZE - 1; ++k) {
        SCOPED_TRACE(k);
        SheetBench bench;
        bench.Configure(1, 32);
        SheetSpec spec = GoldenSpec(1, 32);
        spec.front[FEATURE_STRETCH_LADDER].remove = 1;
        for (int line = 0; line < 100; ++line) {
            const int top = lead + g.ladderFirstOffset + line * g.ladderPitch + (k >= 0 && line >= 10 * k + 15 ? 5 : 0);
            spec.marks.push_back({top, left + 185, 3, 84, GOLDEN_LINE_GREY});
        }
        bench.Render(spec);
        EXPECT_EQ(k < 0 ? 1 : 0, bench.Analyze());
        EXPECT_EQ(k < 0 ? "" : "front:Horizontal Stretch Line Position Errors=1", NonZeroCounters(bench.stats));
    }
}

TEST(SheetRules, OnlyTheSerialModeWithOneHeadSkipsTheBack)
{
    struct Case {
        int mode, headMode;
        bool backChecked;
    } cases[] = {{1, 2, true}, {2, 2, true}, {4, 2, true}, {3, 0, true}, {3, 1, true}, {3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.headMode);
        SheetBench bench;
        bench.Configure(c.mode, 32, c.headMode, c.mode == 3);
        g_bSingleHead = 0;  // both heads' margins, so the back can be measured
        SheetSpec spec = GoldenSpec(c.mode == 4 ? 2 : c.mode, 32, c.headMode);
        spec.back[FEATURE_LEADING_EDGE].skew = 12;  // fails the back wherever it is checked
        bench.Render(spec);
        bench.Analyze();
        int backCounts = 0;
        for (const SideCounterRow& row : g_aSideCounterRows) backCounts += bench.stats.*row.back;
        EXPECT_EQ(c.backChecked ? 1 : 0, backCounts);
    }
}

TEST(SheetRules, Mode3ReadsTheRowCountOfTheBufferMeasured)
{
    // The other buffer's row count would start the trailing search inside the paper and put the background
    // rectangle on it.
    for (int buffer = 1; buffer <= 2; ++buffer) {
        SCOPED_TRACE(buffer);
        SheetBench bench;
        bench.Configure(3, 32, 0, true);
        bench.Render(GoldenSpec(3, 32), buffer);
        g_anSheetRows[buffer == 1 ? 1 : 0] = 2300;
        EXPECT_EQ(1, bench.Analyze(buffer)) << NonZeroCounters(bench.stats);
        EXPECT_EQ(2345, bench.edges.fs_trail);
    }
}

TEST(SheetRules, OtherModesTakeTheImageModesTolerances)
{
    auto same = [](const SheetTolerances& a, const SheetTolerances& b) {
        auto w = [](const ToleranceWindow& x, const ToleranceWindow& y) { return x.low == y.low && x.high == y.high; };
        return a.leadSkew == b.leadSkew && w(a.frontLeadPos, b.frontLeadPos) && w(a.backLeadPos, b.backLeadPos) &&
               a.trailSkew == b.trailSkew && a.guideSpread == b.guideSpread && w(a.frontGuidePos, b.frontGuidePos) &&
               w(a.backGuidePos, b.backGuidePos) && a.hlineSkew == b.hlineSkew && w(a.hlineDist, b.hlineDist) &&
               a.rightVLineSkew == b.rightVLineSkew && a.blackRectMax == b.blackRectMax &&
               a.vlinePosFromGuide == b.vlinePosFromGuide && w(a.frontVLinePos, b.frontVLinePos) &&
               w(a.backVLinePos, b.backVLinePos) && w(a.vlineSpacing, b.vlineSpacing) &&
               w(a.stretchPitch, b.stretchPitch) && w(a.whiteSpace, b.whiteSpace) && a.backgroundMax == b.backgroundMax;
    };
    for (int mode : {4, -9, 0})
        for (int spectrum : {32, 16, 0})
            for (int headMode : {0, 2}) {
                SCOPED_TRACE(mode * 1000 + spectrum * 10 + headMode);
                EXPECT_TRUE(same(TolerancesFor(2, spectrum, headMode), TolerancesFor(mode, spectrum, headMode)));
            }
    // Spectrum 0 is infrared, like 16; only 32 is red.
    EXPECT_TRUE(same(TolerancesFor(1, 16, 0), TolerancesFor(1, 0, 0)));
    EXPECT_FALSE(same(TolerancesFor(1, 32, 0), TolerancesFor(1, 0, 0)));
    // Mode 3's own tolerances differ from the others'.
    EXPECT_FALSE(same(TolerancesFor(2, 32, 0), TolerancesFor(3, 32, 0)));
}
