// Benchmark (not a test): the complete confidence test on a 7700x scanner with good sheets, from the command to
// the result box, against the simulated scanner; then where the time goes, step by step, on the same sheets.
// Run: wine trulview_engine.bench.exe [runs]
#include "BoxRobot.h"
#include "FeedlinkSim.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "SheetChecks.h"
#include "TrulTestHarness.h"
#include "TrulView.h"

#include <cstdio>
#include <cstdlib>

using namespace trul::testing;

namespace {

double Now()
{
    LARGE_INTEGER t, f;
    ::QueryPerformanceCounter(&t);
    ::QueryPerformanceFrequency(&f);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

void Start7700x()
{
    ResetScannerState();
    UseScenario("");
    g_b7700xFamily = 1;
    g_bDQMEnabled = 1;
    SelectScannerMode(SCANNER_MODE_OMR);
}

}  // namespace

int main(int argc, char** argv)
{
    AfxWinInit(::GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    CTrulView* view = OpenTrulWindow();
    if (view == nullptr) return 1;

    for (int run = 0; run < runs; ++run) {
        Start7700x();
        double resultAt = 0;
        BoxRobot robot;
        robot.Then([&](HWND, const SeenBox&) {
            resultAt = Now();
            return IDOK;
        });
        const double start = Now();
        view->OnRunCompleteTest();
        std::printf("complete test %d: %.0f ms to the result box (%s), %d sheets\n", run + 1, (resultAt - start) * 1000,
                    robot.Count() == 1 ? robot.Seen()[0].text.c_str() : "unexpected boxes",
                    FeedlinkSimSheetsStacked(0));
    }

    // The same 32 sheets step by step: digitizing (pick and end of page), the after-digitize checks, the analysis.
    Start7700x();
    double digitize = 0, checks = 0, analysis = 0;
    int failed = 0;
    SheetEdges edges;
    SheetStats pass{};
    LineDistRange range;
    ResetSheetStats(pass, range);
    for (int mode : {1, 2})
        for (int spectrum : {32, 16}) {
            SelectScannerMode(mode);
            g_nSpectrum = spectrum;
            SelectSpectra(spectrum);
            for (int sheet = 0; sheet < 8; ++sheet) {
                double t0 = Now();
                Digitize(0);
                WaitDigitizeEOP(0);
                double t1 = Now();
                view->CheckDigitizedSheet(1, edges, pass);
                double t2 = Now();
                failed += AnalyzeSheet(1, edges, pass, range) ? 0 : 1;
                double t3 = Now();
                Advance(0);
                StackSheet(0);
                digitize += t1 - t0;
                checks += t2 - t1;
                analysis += t3 - t2;
            }
        }
    std::printf("32 sheets: digitizing %.0f ms, after-digitize checks %.0f ms, analysis %.0f ms; %d failed\n",
                digitize * 1000, checks * 1000, analysis * 1000, failed);
    return 0;
}
