// The renderer's golden sheet passes every check in every mode and spectrum, with and without noise.
#include <gtest/gtest.h>

#include "ScannerState.h"
#include "SheetFixture.h"

struct GoldenCase {
    int mode;
    int spectrum;
    int headMode;
    int noise;
};

class GoldenSheet : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenSheet, PassesEveryCheck)
{
    const GoldenCase c = GetParam();
    SheetBench bench;
    bench.Configure(c.mode, c.spectrum, c.headMode, c.mode == 3);
    SheetSpec spec = GoldenSpec(c.mode, c.spectrum, c.headMode);
    spec.noise = c.noise;
    spec.seed = 7u + (uint32_t)c.mode;
    for (int buffer = 1; buffer <= 2; ++buffer) {
        bench.Render(spec, buffer);
        EXPECT_EQ(1, bench.Analyze(buffer)) << NonZeroCounters(bench.stats);
    }
    EXPECT_EQ("", NonZeroCounters(bench.stats));
    EXPECT_EQ(2, bench.stats.sheets_scanned);
}

INSTANTIATE_TEST_SUITE_P(AllModes, GoldenSheet,
                         ::testing::Values(GoldenCase{1, 32, 0, 0}, GoldenCase{1, 16, 0, 0}, GoldenCase{2, 32, 0, 0},
                                           GoldenCase{2, 16, 0, 0}, GoldenCase{3, 32, 0, 0}, GoldenCase{3, 16, 0, 0},
                                           GoldenCase{3, 32, 2, 0}, GoldenCase{1, 32, 0, 6}, GoldenCase{1, 16, 0, 6},
                                           GoldenCase{2, 32, 0, 6}, GoldenCase{2, 16, 0, 6}, GoldenCase{3, 32, 0, 6},
                                           GoldenCase{3, 16, 2, 6}));

// The serial family skips the ladder; the same sheet in mode 3 also passes the ladder when it is checked.
TEST(GoldenSheetMode3, PassesTheLadderWhenChecked)
{
    SheetBench bench;
    bench.Configure(3, 32, 0, false);
    bench.Render(GoldenSpec(3, 32));
    EXPECT_EQ(1, bench.Analyze()) << NonZeroCounters(bench.stats);
}
