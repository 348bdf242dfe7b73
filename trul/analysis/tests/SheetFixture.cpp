/*
 * SheetBench points the scanner globals at two static image buffers, renders synthetic sheets from
 * a SheetSpec into them, and records the margins each rendering should report per head.
 * FakeGetPageMargins replays those recorded margins with a settable status word and logs which
 * heads were asked, so Analyze can run AcquirePageMargins and then AnalyzeSheet without a scanner.
 * Construction resets scanner state, counters, range and edges; Configure should follow it to set
 * the mode and family flags; destruction resets scanner state again. NonZeroCounters flattens the
 * per-side counters into one string for comparisons.
 */
#include "SheetFixture.h"

#include <string>

#include "ScannerState.h"

std::vector<int> SheetBench::s_headsAsked;
SheetMargins SheetBench::s_margins[2][2];
int SheetBench::s_status = FlxMakeStatusWord(1, 0);
std::vector<unsigned char> SheetBench::s_buffers[2];

SheetBench::SheetBench()
{
    ResetScannerState();
    for (auto& b : s_buffers)
        if (b.empty()) b.assign((size_t)SHEET_BUFFER_ROWS * SHEET_BUFFER_COLUMNS, 0);
    g_pImageBuffer1 = s_buffers[0].data();
    g_pImageBuffer2 = s_buffers[1].data();
    g_nBufferWidth = SHEET_BUFFER_COLUMNS;
    g_nBufferHeight = SHEET_BUFFER_ROWS;
    ResetSheetStats(stats, range);
    edges = SheetEdges();
    s_headsAsked.clear();
    s_status = FlxMakeStatusWord(1, 0);
}

SheetBench::~SheetBench()
{
    ResetScannerState();
}

void SheetBench::Configure(int mode, int spectrum, int headMode, bool orbital)
{
    g_nScannerMode = mode;
    g_nSpectrum = spectrum;
    g_nHeadMode = headMode;
    // Head mode 2 is the only one treated as a single head.
    g_bSingleHead = headMode == 2 ? 1 : 0;
    g_b7700xFamily = orbital ? 0 : 1;
    g_bOrbitalFamily = orbital ? 1 : 0;
}

void SheetBench::Render(const SheetSpec& spec, int buffer)
{
    const int index = buffer == 1 ? 0 : 1;
    RenderSheet(spec, s_buffers[index].data(), SHEET_BUFFER_ROWS);
    s_margins[index][0] = RenderedMargins(spec, 0);
    s_margins[index][1] = RenderedMargins(spec, 1);
    g_anSheetRows[index] = SheetGeometryFor(spec.mode, spec.spectrum, spec.headMode).digitizedRows;
}

int FLXAPI SheetBench::FakeGetPageMargins(int buffer, int head, int* trailing, int* leading, int* guide, int* outboard)
{
    s_headsAsked.push_back(head);
    const SheetMargins& m = s_margins[buffer == 0 ? 0 : 1][head == 0 ? 0 : 1];
    *trailing = m.trailing;
    *leading = m.leading;
    *guide = m.guide;
    *outboard = m.outboard;
    return s_status;
}

int SheetBench::Analyze(int buffer)
{
    if (!AcquirePageMargins(buffer, edges, stats, &FakeGetPageMargins)) return 0;
    return AnalyzeSheet(buffer, edges, stats, range);
}

SheetSpec GoldenSpec(int mode, int spectrum, int headMode)
{
    SheetSpec spec;
    spec.mode = mode;
    spec.spectrum = spectrum;
    spec.headMode = headMode;
    return spec;
}

std::string NonZeroCounters(const SheetStats& stats)
{
    std::string out;
    // Output order follows g_aSideCounterRows, with a row's front count before its back count.
    for (const SideCounterRow& row : g_aSideCounterRows) {
        const std::string label = row.label;
        if (stats.*row.front)
            out += (out.empty() ? "" : " ") + std::string("front:") + label + "=" + std::to_string(stats.*row.front);
        if (stats.*row.back)
            out += (out.empty() ? "" : " ") + std::string("back:") + label + "=" + std::to_string(stats.*row.back);
    }
    return out;
}
