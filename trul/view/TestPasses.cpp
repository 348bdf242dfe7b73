// The OMR run and the Image run of a test: the scanner mode, the thickness window, then a red and an infrared
// pass of eight sheets each, with the line-distance Hi/Lo check after each pass.
#include "TrulView.h"

#include <stdint.h>

#include "ScannerControl.h"
#include "ScannerState.h"
#include "SheetSteps.h"
#include "TrulResource.h"

namespace {

const int kSheetsPerPass = 8;
// Largest accepted spread of the horizontal line distance within a pass.
const int kOmrSpreadLimit = 20;
const int kImageSpreadLimit = 40;

// The sheet thickness window: three quarters to one and a half times 4 mils, widened by half a mil each way.
// Worked in 64 bits and masked to the link's 8-bit counts, so no link answer overflows the arithmetic.
void SetThicknessWindow()
{
    const int64_t c4 = MapMilsToCount(4);
    const uint32_t c1 = static_cast<uint32_t>(MapMilsToCount(1));
    const uint32_t half = static_cast<uint32_t>(c1 * 0.5 + 0.5);
    const uint32_t low = (static_cast<uint32_t>(3 * c4 / 4) - half) & 0xFF;
    const uint32_t high = (static_cast<uint32_t>(3 * c4 / 2) + half) & 0xFF;
    t1_set_thickness_range(static_cast<int>(low), static_cast<int>(high));
}

void MarkColour(UINT checked, UINT unchecked)
{
    CWnd* main = AfxGetMainWnd();
    HMENU menu = main != nullptr && main->GetSafeHwnd() != nullptr ? ::GetMenu(main->GetSafeHwnd()) : nullptr;
    if (menu == nullptr) return;
    ::CheckMenuItem(menu, checked, MF_BYCOMMAND | MF_CHECKED);
    ::CheckMenuItem(menu, unchecked, MF_BYCOMMAND | MF_UNCHECKED);
}

struct Pass {
    int enabled;
    int spectrum;
    UINT checked;
    UINT unchecked;
    int SheetStats::*errors;
};

// The red and the infrared pass of one run; 0 when a pass could not be run (its message has been shown).
int RunPasses(CTrulView& view, SheetStats& pass, SheetStats& total, int spreadLimit, int SheetStats::*redErrors,
              int SheetStats::*irErrors)
{
    const Pass passes[] = {
        {g_bRedPassEnabled, FLX_SPECTRUM_RED, ID_COLOUR_RED, ID_COLOUR_IR, redErrors},
        {g_bIRPassEnabled, FLX_SPECTRUM_IR, ID_COLOUR_IR, ID_COLOUR_RED, irErrors},
    };
    LineDistRange range{};
    for (const Pass& p : passes) {
        if (!p.enabled) continue;
        g_nSpectrum = p.spectrum;
        if (!SelectSpectra(p.spectrum)) {
            view.MessageBox("Unable To Make Color Selection", "Color Selection Error:", MB_OK | MB_ICONERROR);
            return 0;
        }
        MarkColour(p.checked, p.unchecked);
        if (!view.RunSheetLoop(kSheetsPerPass, pass, total, range)) {
            view.MessageBox("The Scanner Hardware Malfunctioned", "Validation Test Failure:", MB_OK | MB_ICONERROR);
            return 0;
        }
        if (range.fs_dist_max - range.fs_dist_min > spreadLimit) {
            ++pass.fs_hline_hilo;
            ++pass.sheets_in_error;
        }
        if (range.bs_dist_max - range.bs_dist_min > spreadLimit) {
            ++pass.bs_hline_hilo;
            ++pass.sheets_in_error;
        }
        pass.*p.errors = pass.sheets_in_error;
        AccumulateSheetStats(pass, total);
    }
    return 1;
}

}  // namespace

int CTrulView::RunOmrPasses(SheetStats& pass, SheetStats& total)
{
    if (!SelectScannerMode(SCANNER_MODE_OMR)) return 0;
    SetThicknessWindow();
    return RunPasses(*this, pass, total, kOmrSpreadLimit, &SheetStats::omr_red_errors, &SheetStats::omr_ir_errors);
}

int CTrulView::RunImagePasses(SheetStats& pass, SheetStats& total)
{
    const bool orbital = IsSerialOrbitalScanner();
    if (!orbital && !SelectScannerMode(SCANNER_MODE_IMAGE)) return 0;
    FLXBEDSTATUS status{};
    if (!GetScannerBedStatus(&status)) {
        ShowStatusReadFailure(*this);
        return 0;
    }
    if (!orbital) SetThicknessWindow();
    else
        FlxModeSet(0, -1, -1, -1, 21);  // the serial family's Image reading; its scanner mode stays as it is
    return RunPasses(*this, pass, total, kImageSpreadLimit, &SheetStats::image_red_errors,
                     &SheetStats::image_ir_errors);
}
