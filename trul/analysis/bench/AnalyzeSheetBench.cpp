// Times the analysis of the golden sheet (both sides, every check) in scanner modes 1, 2 and 3, one pass over
// every byte of the mode's sheet (4096 x the rows the mode digitizes), and the rendering of one sheet. At the
// end it prints, per mode, the analysis time as a multiple of the one pass, both from this run.
#include <benchmark/benchmark.h>

#include <stdint.h>
#include <stdio.h>

#include <map>
#include <string>
#include <vector>

#include "ScannerState.h"
#include "SheetChecks.h"
#include "SheetRender.h"

namespace {

std::vector<unsigned char> g_image((size_t)SHEET_BUFFER_ROWS* SHEET_BUFFER_COLUMNS);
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

// Reading the sheet once: the sum of every byte of the mode's rows.
void BM_ReadSheetOnce(benchmark::State& state)
{
    const int mode = (int)state.range(0);
    Prepare(mode, 32);
    const size_t bytes = (size_t)SheetGeometryFor(mode, 32, 0).digitizedRows * SHEET_BUFFER_COLUMNS;
    const unsigned char* pixels = g_image.data();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (size_t i = 0; i < bytes; ++i) sum += pixels[i];
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes);
}
BENCHMARK(BM_ReadSheetOnce)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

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

// The console report, then per mode: analysis time / one-pass time (CPU time per iteration).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred) m_times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (int mode = 1; mode <= 3; ++mode) {
            const std::string arg = "/" + std::to_string(mode);
            const auto analysis = m_times.find("BM_AnalyzeSheet" + arg);
            const auto pass = m_times.find("BM_ReadSheetOnce" + arg);
            if (analysis == m_times.end() || pass == m_times.end() || pass->second <= 0) continue;
            printf("mode %d: AnalyzeSheet %.3f ms, one pass over the sheet %.3f ms, ratio %.2f\n", mode,
                   analysis->second, pass->second, analysis->second / pass->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
