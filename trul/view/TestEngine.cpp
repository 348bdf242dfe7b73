// The confidence test commands: the complete test (both colours, red only, infrared only), the OMR-only and the
// Image-only test. Each runs its passes, tells the result, shows the report after a failure and flushes the bed.
#include "TrulView.h"

#include "BedStatus.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "SheetSteps.h"

namespace {

// Pause between the OMR and the Image run of the complete test.
const DWORD kPauseBetweenRunsMs = 1000;

struct TestTexts {
    const char* quitEarly;
    const char* passed;
    const char* failed;
};

const TestTexts kCombinedTest = {"The Combined OMR/Image Confidence Test Quit Early",
                                 "The Combined OMR/Image Confidence Test Passed",
                                 "The Combined OMR/Image Confidence Test Failed"};
const TestTexts kOrbitalCompleteTest = {"The Complete Confidence Test Quit Early",
                                        "The Complete Confidence Test Passed", "The Complete Confidence Test Failed"};
const TestTexts kOmrOnlyTest = {"The OMR Mode Only Confidence Test Quit Early",
                                "The OMR Mode Only Confidence Test Passed", "The OMR Mode Only Confidence Test Failed"};
const TestTexts kImageOnlyTest = {"The Image Mode Only Confidence Test Quit Early",
                                  "The Image Mode Only Confidence Test Passed",
                                  "The Image Mode Only Confidence Test Failed"};

void ShowQuitEarly(CTrulView& view, const TestTexts& texts)
{
    view.MessageBox(texts.quitEarly, "Trueline Test Failure:", MB_OK | MB_ICONERROR);
}

// The result, the report after a failure, then the bed flushed.
void FinishTest(CTrulView& view, const TestTexts& texts, const SheetStats& total)
{
    if (total.sheets_in_error == 0) {
        view.MessageBox(texts.passed, "Trueline Test Results:", MB_OK);
    } else {
        view.MessageBox(texts.failed, "Trueline Test Results:", MB_OK | MB_ICONERROR);
        view.ShowSheetStatsReport(total);
    }
    if (!FlushScannerBed())
        view.MessageBox("There is an Error Condition on the Scanner Bed", "Scanner Error:", MB_OK | MB_ICONERROR);
}

// The start of every test command: an empty view, the bed looked at, the scanner ready, the grand total cleared.
bool StartTest(CTrulView& view, SheetStats& total)
{
    view.ClearView();
    ReportBedConditions(0);
    if (!EnsureScannerReady()) return false;
    ClearSheetStats(total);
    return true;
}

// The OMR-only and the Image-only test.
void RunSingleModeTest(CTrulView& view, bool omr)
{
    SheetStats pass{}, total{};
    if (!StartTest(view, total)) return;
    const TestTexts& texts = omr ? kOmrOnlyTest : kImageOnlyTest;
    const int finished = omr ? view.RunOmrPasses(pass, total) : view.RunImagePasses(pass, total);
    if (!finished) {
        ShowQuitEarly(view, texts);
        return;
    }
    FinishTest(view, texts, total);
}

}  // namespace

void CTrulView::OnRunCompleteTest()
{
    // A colour switched off for this test is switched on again however the test ends.
    struct RestorePassSwitches {
        ~RestorePassSwitches() { g_bRedPassEnabled = g_bIRPassEnabled = 1; }
    } restore;

    SheetStats pass{}, total{};
    if (!StartTest(*this, total)) return;
    const bool orbital = IsSerialOrbitalScanner();
    const TestTexts& texts = orbital ? kOrbitalCompleteTest : kCombinedTest;
    if (!orbital) {
        if (!RunOmrPasses(pass, total)) {
            ShowQuitEarly(*this, kCombinedTest);
            return;
        }
        ::Sleep(kPauseBetweenRunsMs);
    }
    if (!RunImagePasses(pass, total)) {
        ShowQuitEarly(*this, texts);
        return;
    }
    FinishTest(*this, texts, total);
}

void CTrulView::OnRunIrOnlyTest()
{
    g_bRedPassEnabled = 0;
    OnRunCompleteTest();
}

void CTrulView::OnRunRedOnlyTest()
{
    g_bIRPassEnabled = 0;
    OnRunCompleteTest();
}

void CTrulView::OnRunOmrTest()
{
    RunSingleModeTest(*this, true);
}

void CTrulView::OnRunImageTest()
{
    RunSingleModeTest(*this, false);
}
