// Times the analysis of the golden sheet (both sides, every check) in scanner modes 1, 2 and 3, and the
// rendering of one sheet.
#include <benchmark/benchmark.h>

#include <vector>

#include "ScannerState.h"
#include "SheetChecks.h"
#include "SheetRender.h"

namespace {

std::vector<unsigned char> g_image((size_t)SHEET_BUFFER_ROWS * SHEET_BUFFER_COLUMNS);
SheetSpec g_spec;

int FLXAPI RenderedMargins(int, int head, int* trailing, int* leading, int* guide, int* outboard)
{
    const SheetMargins m = RenderedMargins(g_spec, head);
    *trailing = m.trailing;
    *leading = m.leading;
    *guide = m.guide;
    *outboard = m.outboard;
    return FlxMakeStatusWord(1, 0);
}

void Prepare(int mode, int spectrum)
{
    ResetScannerState();
    g_nScannerMode = mode;
    g_nSpectrum = spectrum;
    g_b7700xFamily = 1;  // every check, the stretch ladder included
    g_pImageBuffer1 = g_image.data();
    g_nBufferWidth = SHEET_BUFFER_COLUMNS;
    g_nBufferHeight = SHEET_BUFFER_ROWS;
    g_spec = SheetSpec();
    g_spec.mode = mode;
    g_spec.spectrum = spectrum;
    g_spec.noise = 4;
    g_anSheetRows[0] = SheetGeometryFor(mode, spectrum, 0).digitizedRows;
    RenderSheet(g_spec, g_image.data(), SHEET_BUFFER_ROWS);
}

void BM_AnalyzeSheet(benchmark::State& state)
{
    const int mode = (int)state.range(0);
    Prepare(mode, 32);
    SheetStats stats;
    LineDistRange range;
    ResetSheetStats(stats, range);
    for (auto _ : state) {
        SheetEdges edges;
        AcquirePageMargins(1, edges, stats, &RenderedMargins);
        benchmark::DoNotOptimize(AnalyzeSheet(1, edges, stats, range));
    }
    if (stats.sheets_scanned != (int)state.iterations() || stats.sheets_in_error != 0) {
        // The golden sheet must pass; a failure means the figure times the wrong path.
        for (const SideCounterRow& row : g_aSideCounterRows)
            if (stats.*row.front || stats.*row.back) state.SkipWithError(row.label);
    }
}
BENCHMARK(BM_AnalyzeSheet)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_RenderSheet(benchmark::State& state)
{
    SheetSpec spec;
    spec.mode = (int)state.range(0);
    spec.noise = 4;
    for (auto _ : state) {
        RenderSheet(spec, g_image.data(), SHEET_BUFFER_ROWS);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderSheet)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
