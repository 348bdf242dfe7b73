// Every tolerance of the per-side checks, through the renderer's knobs: the value just inside its window passes,
// the value just outside fails exactly the counter the check names, on the front and on the back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScannerState.h"
#include "SheetFixture.h"

namespace {

const int kNone = -99999;  // no value for this side (the case has no inside value, or leaves the side alone)

struct KnobCase {
    const char* name;
    SheetFeature feature;
    int FeatureKnobs::*field;
    int frontIn, frontOut;  // kNone: leave the front alone / no inside run
    int backIn, backOut;
    int SheetStats::*frontCounter;
    int SheetStats::*backCounter;
};

struct ModeConfig {
    int mode;
    int spectrum;
    int headMode;
    std::vector<KnobCase> cases;
};

#define C(field) &SheetStats::fs_##field, &SheetStats::bs_##field
#define K(field) &FeatureKnobs::field

// Applies one side's knob value; kNone leaves the side golden.
void Apply(SheetSpec& spec, const KnobCase& c, int front, int back)
{
    if (front != kNone) spec.front[c.feature].*c.field = front;
    if (back != kNone) spec.back[c.feature].*c.field = back;
}

void RunCase(const ModeConfig& config, const KnobCase& c)
{
    SheetBench bench;
    bench.Configure(config.mode, config.spectrum, config.headMode, config.mode == 3);
    const bool backChecked = !(config.mode == 3 && config.headMode == 2);
    if (!backChecked && c.frontOut == kNone && c.feature != FEATURE_BACKGROUND) return;  // a back-only case

    if (c.frontIn != kNone || c.backIn != kNone) {
        SheetSpec spec = GoldenSpec(config.mode, config.spectrum, config.headMode);
        Apply(spec, c, c.frontIn, c.backIn);
        bench.Render(spec);
        EXPECT_EQ(1, bench.Analyze()) << "inside: " << NonZeroCounters(bench.stats);
    }

    SheetBench failing;
    failing.Configure(config.mode, config.spectrum, config.headMode, config.mode == 3);
    SheetSpec spec = GoldenSpec(config.mode, config.spectrum, config.headMode);
    Apply(spec, c, c.frontOut, c.backOut);
    failing.Render(spec);
    EXPECT_EQ(0, failing.Analyze());

    // Exactly the named counters, once each.
    SheetStats expected;
    ClearSheetStats(expected);
    if (c.frontOut != kNone || c.feature == FEATURE_BACKGROUND) expected.*c.frontCounter = 1;
    if (backChecked && (c.backOut != kNone || c.feature == FEATURE_BACKGROUND)) expected.*c.backCounter = 1;
    EXPECT_EQ(NonZeroCounters(expected), NonZeroCounters(failing.stats));
}

// Cases every mode has, with the mode's limits.
struct ModeLimits {
    int leadSkew, trailSkew, hlineSkew, guideSpread, rightVSkew;
    int hlineThreshold;
    int distHalf;   // half the horizontal line distance window
    int pitchHalf;  // half the stretch pitch window
    int whiteLow, whiteHigh;
    int vposHalf;  // half the left line window (mode 3: around guide + 101)
    int spacingHalf;
    int guideLow, guideHigh;  // front guide window minus nominal
};

std::vector<KnobCase> CommonCases(const SheetGeometry& g, int mode, const ModeLimits& m, int backLeadSkewIn)
{
    // Row limits of the leading-edge search and stop rows of the trailing-edge search.
    const int frontLeadLimit = mode == 1 ? 100 : mode == 2 ? 200 : 500;
    const int backLeadLimit = mode == 1 ? 300 : mode == 2 ? 600 : 167;
    const int frontTrailStop = mode == 1 ? 500 : mode == 2 ? 1000 : 985;
    const int backTrailStop = mode == 1 ? 560 : mode == 2 ? 1120 : 770;
    const int frontTrail = g.frontLeadRow + g.hlineOffset + g.hlineDistance + g.trailMargin;
    const int backTrail = g.backLeadRow + g.hlineOffset + g.hlineDistance + g.trailMargin;
    const int guideGone = 101 - g.guideColumn;  // no paper in the first 100 columns

    std::vector<KnobCase> cases = {
        {"leading edge acquisition", FEATURE_LEADING_EDGE, K(move), kNone, frontLeadLimit - g.frontLeadRow, kNone,
         backLeadLimit - g.backLeadRow, C(lead_acq)},
        {"leading edge skew", FEATURE_LEADING_EDGE, K(skew), m.leadSkew, m.leadSkew + 1, backLeadSkewIn, m.leadSkew + 1,
         C(lead_skew)},
        {"trailing edge acquisition", FEATURE_TRAILING_EDGE, K(move), kNone, frontTrailStop - frontTrail, kNone,
         backTrailStop - backTrail, C(trail_acq)},
        {"trailing edge skew", FEATURE_TRAILING_EDGE, K(skew), m.trailSkew, m.trailSkew + 1, m.trailSkew,
         m.trailSkew + 1, C(trail_skew)},
        {"guide edge acquisition", FEATURE_GUIDE_EDGE, K(move), kNone, guideGone, kNone, guideGone, C(guide_acq)},
        {"guide edge skew", FEATURE_GUIDE_EDGE, K(skew), m.guideSpread, m.guideSpread + 1, m.guideSpread,
         m.guideSpread + 1, C(guide_skew)},
        {"guide edge position, far end", FEATURE_GUIDE_EDGE, K(move), m.guideHigh, m.guideHigh + 1, kNone, kNone,
         C(guide_pos)},
        {"guide edge position, near end", FEATURE_GUIDE_EDGE, K(move), m.guideLow, m.guideLow - 1, kNone, kNone,
         C(guide_pos)},
        {"leading line acquisition (too light)", FEATURE_LEADING_HLINE, K(grey), m.hlineThreshold - 1, m.hlineThreshold,
         m.hlineThreshold - 1, m.hlineThreshold, C(lead_hline_acq)},
        {"leading line skew", FEATURE_LEADING_HLINE, K(skew), m.hlineSkew, m.hlineSkew + 1, m.hlineSkew,
         m.hlineSkew + 1, C(lead_hline_skew)},
        {"trailing line acquisition (removed)", FEATURE_TRAILING_HLINE, K(remove), kNone, 1, kNone, 1,
         C(trail_hline_acq)},
        {"trailing line skew", FEATURE_TRAILING_HLINE, K(skew), m.hlineSkew, m.hlineSkew + 1, m.hlineSkew,
         m.hlineSkew + 1, C(trail_hline_skew)},
        {"line distance, long", FEATURE_TRAILING_HLINE, K(move), m.distHalf, m.distHalf + 1, m.distHalf, m.distHalf + 1,
         C(hline_dist)},
        {"line distance, short", FEATURE_TRAILING_HLINE, K(move), -m.distHalf, -m.distHalf - 1, -m.distHalf,
         -m.distHalf - 1, C(hline_dist)},
        // The back's left line is the one next to its outboard edge, its right line the one next to its guide.
        {"left vertical line acquisition", FEATURE_GUIDE_VLINE, K(remove), kNone, 1, kNone, kNone, C(left_vline_acq)},
        {"left vertical line acquisition, back", FEATURE_OUTBOARD_VLINE, K(remove), kNone, kNone, kNone, 1,
         C(left_vline_acq)},
        {"middle vertical line acquisition (too light)", FEATURE_MIDDLE_VLINE, K(grey), 124, 125, 124, 125,
         C(mid_vline_acq)},
        {"right vertical line acquisition", FEATURE_OUTBOARD_VLINE, K(remove), kNone, 1, kNone, kNone,
         C(right_vline_acq)},
        {"right vertical line acquisition, back", FEATURE_GUIDE_VLINE, K(remove), kNone, kNone, kNone, 1,
         C(right_vline_acq)},
        {"right vertical line skew", FEATURE_OUTBOARD_VLINE, K(skew), m.rightVSkew, m.rightVSkew + 1, kNone, kNone,
         C(right_vline_skew)},
        {"right vertical line skew, back", FEATURE_GUIDE_VLINE, K(skew), kNone, kNone, m.rightVSkew, m.rightVSkew + 1,
         C(right_vline_skew)},
        {"black rectangles", FEATURE_BLACK_RECTS, K(grey), 85, 86, 85, 86, C(black_rect)},
        {"vertical line position, far", FEATURE_GUIDE_VLINE, K(move), m.vposHalf, m.vposHalf + 1, m.vposHalf,
         m.vposHalf + 1, C(vline_pos)},
        {"vertical line position, near", FEATURE_GUIDE_VLINE, K(move), -m.vposHalf, -m.vposHalf - 1, -m.vposHalf,
         -m.vposHalf - 1, C(vline_pos)},
        {"vertical line spacing, wide", FEATURE_OUTBOARD_VLINE, K(move), m.spacingHalf, m.spacingHalf + 1,
         m.spacingHalf, m.spacingHalf + 1, C(vline_pos)},
        {"vertical line spacing, narrow", FEATURE_OUTBOARD_VLINE, K(move), -m.spacingHalf, -m.spacingHalf - 1,
         -m.spacingHalf, -m.spacingHalf - 1, C(vline_pos)},
        {"white space too light", FEATURE_PAPER, K(grey), m.whiteHigh, m.whiteHigh + 1, m.whiteHigh, m.whiteHigh + 1,
         C(white_light)},
        {"white space too dark", FEATURE_PAPER, K(grey), m.whiteLow, m.whiteLow - 1, m.whiteLow, m.whiteLow - 1,
         C(white_dark)},
        // The background rectangle lies in the front half; both sides count it.
        {"background too light", FEATURE_BACKGROUND, K(grey), 60, 61, kNone, kNone, C(background_light)},
    };
    if (mode != 3) {
        cases.push_back(
            {"stretch ladder acquisition", FEATURE_STRETCH_LADDER, K(remove), kNone, 1, kNone, 1, C(stretch_acq)});
        cases.push_back({"stretch pitch, long", FEATURE_STRETCH_LADDER, K(stretch), m.pitchHalf, m.pitchHalf + 1,
                         m.pitchHalf, m.pitchHalf + 1, C(stretch_pos)});
        cases.push_back({"stretch pitch, short", FEATURE_STRETCH_LADDER, K(stretch), -m.pitchHalf, -m.pitchHalf - 1,
                         -m.pitchHalf, -m.pitchHalf - 1, C(stretch_pos)});
    }
    return cases;
}

const ModeLimits kMode1Red = {3, 3, 3, 6, 5, 150, 10, 4, 200, 250, 8, 10, -5, 5};
const ModeLimits kMode1IR = {3, 3, 3, 6, 5, 150, 10, 4, 200, 250, 6, 10, -3, 3};
const ModeLimits kMode2Red = {6, 6, 6, 6, 5, 140, 20, 8, 200, 250, 8, 10, -5, 5};
const ModeLimits kMode2IR = {6, 6, 6, 6, 5, 140, 20, 8, 200, 250, 6, 10, -3, 3};
const ModeLimits kMode3 = {7, 7, 7, 5, 4, 150, 25, 7, 195, 240, 4, 5, -4, 5};

// full: every check; otherwise only those whose windows depend on the spectrum or the heads (edge positions,
// guide spread, vertical line position and spacing), to keep the table quick.
ModeConfig Config(int mode, int spectrum, int headMode, const ModeLimits& limits, bool full)
{
    const SheetGeometry g = SheetGeometryFor(mode, spectrum, headMode);
    // In mode 3 the back's leading edge window is 0 to 3: a skew of 7 moves its position to 4, so the largest
    // skew a back edge at row 0 can pass with is 6.
    const int backLeadSkewIn = mode == 3 ? 6 : limits.leadSkew;
    ModeConfig config{mode, spectrum, headMode, CommonCases(g, mode, limits, backLeadSkewIn)};

    // Leading edge position windows, per side.
    int SheetStats::*lf = &SheetStats::fs_lead_pos;
    int SheetStats::*lb = &SheetStats::bs_lead_pos;
    auto& cases = config.cases;
    if (mode == 1) {
        cases.push_back({"leading edge position", FEATURE_LEADING_EDGE, K(move), 2, 3, 15, 16, lf, lb});
        cases.push_back(
            {"back leading edge position, early", FEATURE_LEADING_EDGE, K(move), kNone, kNone, -15, -16, lf, lb});
    } else if (mode == 2) {
        cases.push_back({"leading edge position", FEATURE_LEADING_EDGE, K(move), 4, 5, 30, 31, lf, lb});
        cases.push_back(
            {"back leading edge position, early", FEATURE_LEADING_EDGE, K(move), kNone, kNone, -30, -31, lf, lb});
    } else {
        cases.push_back({"leading edge position", FEATURE_LEADING_EDGE, K(move), 20, 21, 3, 4, lf, lb});
        if (headMode == 0)
            cases.push_back(
                {"front leading edge position, early", FEATURE_LEADING_EDGE, K(move), -20, -21, kNone, kNone, lf, lb});
    }
    // Back guide position: the window mirrored, in sheet columns.
    int SheetStats::*gb = &SheetStats::bs_guide_pos;
    if (mode == 3) {
        // 4085 to 4093 around 4089.
        cases.push_back({"back guide position, inner", FEATURE_GUIDE_EDGE, K(move), kNone, kNone, 4, 5, gb, gb});
        cases.push_back({"back guide position, outer", FEATURE_GUIDE_EDGE, K(move), kNone, kNone, -4, -5, gb, gb});
    } else {
        const int half = spectrum == 32 ? 5 : 3;
        cases.push_back(
            {"back guide position, inner", FEATURE_GUIDE_EDGE, K(move), kNone, kNone, half, half + 1, gb, gb});
        cases.push_back(
            {"back guide position, outer", FEATURE_GUIDE_EDGE, K(move), kNone, kNone, -half, -half - 1, gb, gb});
    }
    if (!full) {
        std::vector<KnobCase> kept;
        for (const KnobCase& c : cases) {
            const std::string name = c.name;
            if (name.find("position") != std::string::npos || name.find("spacing") != std::string::npos ||
                name == "guide edge skew")
                kept.push_back(c);
        }
        cases = kept;
    }
    return config;
}

class ToleranceTable : public ::testing::TestWithParam<ModeConfig> {};

TEST_P(ToleranceTable, JustInsidePassesJustOutsideFailsItsCounter)
{
    const ModeConfig& config = GetParam();
    for (const KnobCase& c : config.cases) {
        SCOPED_TRACE(c.name);
        RunCase(config, c);
    }
}

std::string ConfigName(const ::testing::TestParamInfo<ModeConfig>& info)
{
    return "mode" + std::to_string(info.param.mode) + (info.param.spectrum == 32 ? "_red" : "_ir") +
           (info.param.headMode == 2 ? "_onehead" : "");
}

INSTANTIATE_TEST_SUITE_P(Modes, ToleranceTable,
                         ::testing::Values(Config(1, 32, 0, kMode1Red, true), Config(1, 16, 0, kMode1IR, false),
                                           Config(2, 32, 0, kMode2Red, true), Config(2, 16, 0, kMode2IR, false),
                                           Config(3, 32, 0, kMode3, true), Config(3, 16, 2, kMode3, false)),
                         ConfigName);

// Mode 3 ladder limits (193 to 207 rows per ten lines) for a scanner that is not of the serial family.
TEST(ToleranceTableMode3, StretchPitchWhenTheLadderIsChecked)
{
    for (int stretch : {7, -7, 8, -8}) {
        SCOPED_TRACE(stretch);
        SheetBench bench;
        bench.Configure(3, 32, 0, false);
        SheetSpec spec = GoldenSpec(3, 32);
        spec.front[FEATURE_STRETCH_LADDER].stretch = stretch;
        bench.Render(spec);
        const bool inside = stretch == 7 || stretch == -7;
        EXPECT_EQ(inside ? 1 : 0, bench.Analyze());
        EXPECT_EQ(inside ? 0 : 1, bench.stats.fs_stretch_pos);
    }
}

}  // namespace
