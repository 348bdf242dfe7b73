// Golden sheets digitized through Feedlink.dll pass the program's own page-margin acquisition and sheet
// analysis in every mode and spectrum; a sheet whose knob is moved past a tolerance fails exactly that check.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "FeedlinkTestSupport.h"
#include "ScannerState.h"
#include "SheetChecks.h"

namespace {

struct ScanSetup {
    const char* family;  // 7700x or orbital or twain
    int type;            // 1 OMR, 2 Image (7700x); 3 Orbital; 4 TWAIN buffers only
    int spectrum;
    int headMode = 0;  // Orbital: 2 reads with the top head only
};

// Selects the scanner as the program does, leaves the program's scanner state as a selection does, and reads
// one sheet into image buffer 1. False (with a test failure) when a step fails.
bool DigitizeOneSheet(const ScanSetup& s, const std::string& sheet)
{
    std::string scenario = std::string("family ") + s.family + "\n" + sheet + "\n";
    if (!UseScenario(scenario)) {
        ADD_FAILURE() << LastScenarioError();
        return false;
    }
    ResetScannerState();
    FLXDATA* data = nullptr;
    if (s.type == 3) {
        if (SelectOrbital(&data) != 0) return false;
        g_bOrbitalFamily = 1;
    } else if (s.type == 4) {
        if (OpenTwain(&data) != 0 || SelectTwainBuffers(&g_pImageBuffer1, &g_pImageBuffer2) != 0) return false;
        g_bTwainFamily = 1;
    } else {
        if (Select7700x(s.type, &data) != 0) return false;
        g_b7700xFamily = 1;
    }
    g_pFlxData = data;
    g_nScannerMode = s.type;
    if (s.type != 4) {
        g_pImageBuffer1 = data->pBufferInfo->pImage1;
        g_pImageBuffer2 = data->pBufferInfo->pImage2;
    }
    g_nBufferWidth = GetScannerMetrics(3);
    g_nBufferHeight = GetScannerMetrics(4);
    g_nSpectrum = s.spectrum;
    g_nHeadMode = s.headMode;
    g_bSingleHead = s.headMode == 2;
    EXPECT_EQ(0, FlxSetTuneParams(0, 30, s.headMode));
    EXPECT_EQ(0, FlxSetTuneParams(0, 5, 90));
    EXPECT_NE(0, SelectSpectra(s.spectrum));
    if (s.type == 3) {
        data->pBufferInfo->nOrbitalBuffer = 1;
        FlxPick(0, 1);
        DrlRead(0, 0, 0);
    } else {
        EXPECT_EQ(0x10000, Digitize(0));
    }
    EXPECT_EQ(0x10000, WaitDigitizeEOP(0));
    if (s.type == 3) FlxGetTuneParams(g_pFlxData, 33, &g_anSheetRows[0], 0, 0);
    return true;
}

// The counters that differ from the expected record, by their offset in the record (for failure messages).
std::string Differences(const SheetStats& expected, const SheetStats& got)
{
    std::string text;
    const int* a = reinterpret_cast<const int*>(&expected);
    const int* b = reinterpret_cast<const int*>(&got);
    for (size_t i = 0; i < sizeof(SheetStats) / sizeof(int); ++i)
        if (a[i] != b[i]) text += " [int " + std::to_string(i) + ": " + std::to_string(b[i]) + "]";
    return text;
}

std::string Name(const ScanSetup& s)
{
    return std::string(s.family) + " mode " + std::to_string(s.type) + " spectrum " + std::to_string(s.spectrum) +
           " head mode " + std::to_string(s.headMode);
}

// The TWAIN family's buffers-only mode 4 is measured with the "other mode" search windows, whose trailing-edge
// start row (2516) lies above an Image-mode sheet's trailing edge; its sheets are checked for their margins only
// (TwainSheetDeliversItsMargins).
const ScanSetup kSetups[] = {
    {"7700x", 1, 32},   {"7700x", 1, 16},   {"7700x", 2, 32},      {"7700x", 2, 16},
    {"orbital", 3, 32}, {"orbital", 3, 16}, {"orbital", 3, 32, 2}, {"orbital", 3, 16, 2},
};

}  // namespace

class GoldenAnalysis : public ::testing::Test {
protected:
    void TearDown() override
    {
        ResetScannerState();
        UseDefaultScenario();
    }
};

TEST_F(GoldenAnalysis, GoldenSheetPassesInEveryModeAndSpectrum)
{
    for (const ScanSetup& s : kSetups) {
        ASSERT_TRUE(DigitizeOneSheet(s, "sheet golden")) << Name(s);
        // The after-read checks of the heads in use pass first, as the program runs them.
        EXPECT_EQ(0x10000, CheckDigitization(0)) << Name(s);
        for (int head = 0; head < (g_bSingleHead ? 1 : 2); ++head) {
            EXPECT_EQ(1, FlxStatusOf(PerformLightCheck(0, head))) << Name(s) << " head " << head;
            EXPECT_EQ(1, FlxStatusOf(PerformDarkCheck(0, head))) << Name(s) << " head " << head;
        }
        EXPECT_EQ(0, TestForLedDrift(0, nullptr, 0)) << Name(s);
        SheetEdges edges = {};
        SheetStats stats = {}, expected = {};
        LineDistRange range = {5000, 0, 5000, 0};
        EXPECT_EQ(1, AcquirePageMargins(1, edges, stats, &GetPageMargins)) << Name(s);
        EXPECT_EQ(1, AnalyzeSheet(1, edges, stats, range)) << Name(s);
        expected.sheets_scanned = 1;
        EXPECT_EQ(0, memcmp(&expected, &stats, sizeof stats)) << Name(s) << Differences(expected, stats);
    }
}

TEST_F(GoldenAnalysis, AScenarioWithoutSheetLinesFeedsGoldenSheets)
{
    const ScanSetup s{"7700x", 2, 32};
    ASSERT_TRUE(DigitizeOneSheet(s, "sheet golden"));
    const size_t size = (size_t)g_nBufferWidth * (size_t)g_nBufferHeight;
    ASSERT_GT(size, 0u);
    const std::vector<uint8_t> golden(g_pImageBuffer1, g_pImageBuffer1 + size);

    ASSERT_TRUE(DigitizeOneSheet(s, "hopper 2"));  // no sheet line
    ASSERT_EQ(size, (size_t)g_nBufferWidth * (size_t)g_nBufferHeight);
    EXPECT_EQ(0, memcmp(golden.data(), g_pImageBuffer1, size)) << "the same picture as a golden sheet";
    SheetEdges edges = {};
    SheetStats stats = {}, expected = {};
    LineDistRange range = {5000, 0, 5000, 0};
    ASSERT_EQ(1, AcquirePageMargins(1, edges, stats, &GetPageMargins));
    EXPECT_EQ(1, AnalyzeSheet(1, edges, stats, range));
    expected.sheets_scanned = 1;
    EXPECT_EQ(0, memcmp(&expected, &stats, sizeof stats)) << Differences(expected, stats);
}

TEST_F(GoldenAnalysis, AKnobPastItsToleranceFailsExactlyThatCheck)
{
    struct Case {
        ScanSetup setup;
        const char* knob;
        std::vector<int SheetStats::*> counters;
    };
    const Case cases[] = {
        {{"7700x", 1, 32}, "front.leading-edge.move=3", {&SheetStats::fs_lead_pos}},
        {{"7700x", 1, 32}, "front.leading-edge.move=2", {}},
        {{"7700x", 2, 16}, "back.middle-vline.remove=1", {&SheetStats::bs_mid_vline_acq}},
        {{"7700x", 2, 32}, "front.paper.grey=190", {&SheetStats::fs_white_dark}},
        {{"7700x", 2, 32},
         "both.background.grey=80",
         {&SheetStats::fs_background_light, &SheetStats::bs_background_light}},
        {{"orbital", 3, 32}, "back.guide-vline.remove=1", {&SheetStats::bs_right_vline_acq}},
    };
    for (const Case& c : cases) {
        std::string what = Name(c.setup) + " " + c.knob;
        ASSERT_TRUE(DigitizeOneSheet(c.setup, std::string("sheet golden ") + c.knob)) << what;
        SheetEdges edges = {};
        SheetStats stats = {}, expected = {};
        LineDistRange range = {5000, 0, 5000, 0};
        ASSERT_EQ(1, AcquirePageMargins(1, edges, stats, &GetPageMargins)) << what;
        EXPECT_EQ(c.counters.empty() ? 1 : 0, AnalyzeSheet(1, edges, stats, range)) << what;
        expected.sheets_scanned = 1;
        for (int SheetStats::*counter : c.counters) expected.*counter = 1;
        EXPECT_EQ(0, memcmp(&expected, &stats, sizeof stats)) << what << Differences(expected, stats);
    }
}

TEST_F(GoldenAnalysis, TwainSheetDeliversItsMargins)
{
    for (int spectrum : {32, 16}) {
        ScanSetup s{"twain", 4, spectrum};
        ASSERT_TRUE(DigitizeOneSheet(s, "sheet golden")) << Name(s);
        SheetEdges edges = {};
        SheetStats stats = {}, expected = {};
        EXPECT_EQ(1, AcquirePageMargins(1, edges, stats, &GetPageMargins)) << Name(s);
        EXPECT_EQ(0, memcmp(&expected, &stats, sizeof stats)) << Name(s);
        EXPECT_EQ(0, edges.fs_lead);
        EXPECT_EQ(spectrum == 32 ? 12 : 5, edges.fs_guide);
        EXPECT_EQ(spectrum == 32 ? 4083 : 4090, edges.bs_guide);
    }
}
