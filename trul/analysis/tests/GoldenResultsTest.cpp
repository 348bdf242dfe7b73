// Every result of the analysis, recorded: for golden sheets of each mode, spectrum and head mode, sheets read in
// the other scanner modes, and a table of knob settings on both sides, the digest of the counters, the edges,
// the line-distance range, every working profile, and of each single check's lines, columns and stretch table
// must equal the recorded one. A change in the measurements' code must not change a single value.
//   TRUL_RECORD_RESULTS=1 prints the table of the current code's digests instead of comparing.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "Finders.h"
#include "ResultsDigest.h"
#include "ScannerState.h"
#include "SheetFixture.h"

namespace {

struct RecordedDigest {
    const char* name;
    uint64_t digest;
};

const RecordedDigest kRecorded[] = {
#include "GoldenResults.inc"
};

struct ResultCase {
    std::string name;
    int scannerMode;  // g_nScannerMode; the sheet is drawn for spec.mode
    bool orbital;
    int buffer;
    SheetSpec spec;
};

// The single checks of one side in their order, each digested after it ran; stops where the side stops.
void DigestSide(ResultsDigest& d, int side, int buffer, SheetEdges& edges, SheetStats& stats, LineDistRange& range)
{
    SheetHLines h;
    SheetVLines v;
    const bool front = side == 0;
    int ok = front ? CheckFrontEdges(buffer, edges, stats) : CheckBackEdges(buffer, edges, stats);
    d.Add(ok);
    d.AddRecords(edges, range);
    d.AddWorkingProfiles();
    if (!ok) return;
    ok = front ? CheckFrontHLines(buffer, edges, h, stats, range) : CheckBackHLines(buffer, edges, h, stats, range);
    d.Add(ok);
    const int hvalues[] = {h.fs_lead_hline, h.fs_trail_hline, h.bs_lead_hline, h.bs_trail_hline};
    d.Add(hvalues, 4);
    d.AddRecords(edges, range);
    d.AddWorkingProfiles();
    if (!ok) return;
    ok = front ? CheckFrontVLines(buffer, edges, h, v, stats) : CheckBackVLines(buffer, edges, h, v, stats);
    d.Add(ok);
    const int vvalues[] = {v.fs_left_vline, v.fs_mid_vline, v.fs_right_vline,
                           v.bs_left_vline, v.bs_mid_vline, v.bs_right_vline};
    d.Add(vvalues, 6);
    d.AddWorkingProfiles();
    if (!ok) return;
    d.Add(front ? CheckFrontVLinePosition(v, edges, stats) : CheckBackVLinePosition(v, edges, stats));
    int table[STRETCH_TABLE_SIZE] = {};
    d.Add(FindStretchLadder(buffer, side, h, v, table));
    d.Add(table, STRETCH_TABLE_SIZE);
    d.Add(front ? CheckFrontStretch(buffer, h, v, stats) : CheckBackStretch(buffer, h, v, stats));
    d.Add(front ? CheckFrontWhiteSpace(buffer, edges, stats) : CheckBackWhiteSpace(buffer, edges, stats));
    d.Add(front ? CheckFrontBackground(buffer, stats) : CheckBackBackground(buffer, stats));
    d.AddCounters(stats);
}

std::string DigestOf(const ResultCase& c)
{
    SheetBench bench;
    bench.Configure(c.scannerMode, c.spec.spectrum, c.spec.headMode, c.orbital);
    bench.Render(c.spec, c.buffer);
    ResultsDigest d;

    FillWorkingProfiles(17);
    d.Add(bench.Analyze(c.buffer));
    d.AddCounters(bench.stats);
    d.AddRecords(bench.edges, bench.range);
    d.AddWorkingProfiles();

    for (int side = 0; side < 2; ++side) {
        SheetBench steps;
        steps.Configure(c.scannerMode, c.spec.spectrum, c.spec.headMode, c.orbital);
        FillWorkingProfiles(23 + side);
        if (AcquirePageMargins(c.buffer, steps.edges, steps.stats, &SheetBench::FakeGetPageMargins))
            DigestSide(d, side, c.buffer, steps.edges, steps.stats, steps.range);
    }
    return d.Hex();
}

std::vector<ResultCase> Cases()
{
    std::vector<ResultCase> cases;
    auto add = [&](const std::string& name, int scannerMode, bool orbital, int buffer, const SheetSpec& spec) {
        cases.push_back({name, scannerMode, orbital, buffer, spec});
    };

    // Golden sheets.
    for (int mode = 1; mode <= 3; ++mode)
        for (int spectrum : {32, 16})
            for (int headMode : {0, 2}) {
                if (headMode == 2 && mode != 3) continue;
                for (int noise : {0, 5}) {
                    SheetSpec spec = GoldenSpec(mode, spectrum, headMode);
                    spec.noise = noise;
                    spec.seed = 11u + (uint32_t)mode;
                    const std::string name = "golden m" + std::to_string(mode) + " s" + std::to_string(spectrum) +
                                             " h" + std::to_string(headMode) + " n" + std::to_string(noise);
                    add(name, mode, mode == 3, noise ? 2 : 1, spec);
                    if (mode == 3 && headMode == 0) add(name + " ladder", mode, false, 1, spec);
                }
            }

    // Sheets read in the other scanner modes.
    for (int scannerMode : {4, -9, 0})
        for (int drawn : {2, 3})
            for (int spectrum : {32, 16}) {
                SheetSpec spec = GoldenSpec(drawn, spectrum);
                spec.noise = 3;
                add("other m" + std::to_string(scannerMode) + " drawn" + std::to_string(drawn) + " s" +
                        std::to_string(spectrum),
                    scannerMode, false, 1, spec);
            }

    // Knob settings, a different one on each side.
    struct Variant {
        const char* name;
        int FeatureKnobs::*field;
        int front, back;
    };
    const Variant variants[] = {
        {"move", &FeatureKnobs::move, 3, -5},       {"skew", &FeatureKnobs::skew, 4, 9},
        {"grey", &FeatureKnobs::grey, 130, 90},     {"remove", &FeatureKnobs::remove, 1, 0},
        {"stretch", &FeatureKnobs::stretch, -3, 6}, {"far", &FeatureKnobs::move, -40, 60},
    };
    for (int mode = 1; mode <= 3; ++mode)
        for (int feature = 0; feature < SHEET_FEATURE_COUNT; ++feature)
            for (const Variant& v : variants) {
                if ((v.field == &FeatureKnobs::stretch) != (feature == FEATURE_STRETCH_LADDER)) continue;
                SheetSpec spec = GoldenSpec(mode, mode == 2 ? 16 : 32);
                spec.front[(SheetFeature)feature].*v.field = v.front;
                spec.back[(SheetFeature)feature].*v.field = v.back;
                spec.noise = feature % 3;
                spec.seed = 5u + (uint32_t)feature;
                add("knob m" + std::to_string(mode) + " f" + std::to_string(feature) + " " + v.name, mode, false, 1,
                    spec);
            }
    return cases;
}

}  // namespace

TEST(GoldenResults, EveryValueAsRecorded)
{
    const bool record = getenv("TRUL_RECORD_RESULTS") != nullptr;
    std::map<std::string, uint64_t> recorded;
    for (const RecordedDigest& r : kRecorded) recorded[r.name] = r.digest;

    for (const ResultCase& c : Cases()) {
        const std::string digest = DigestOf(c);
        if (record) {
            printf("    {\"%s\", 0x%sull},\n", c.name.c_str(), digest.c_str());
            continue;
        }
        ASSERT_TRUE(recorded.count(c.name)) << c.name;
        char expected[24];
        snprintf(expected, sizeof(expected), "%016llx", (unsigned long long)recorded[c.name]);
        EXPECT_EQ(expected, digest) << c.name;
    }
}
