// The "&Image" command: one sheet into image buffer 1, examined by the after-digitize checks, then shown.
#include "TrulView.h"

#include "BedStatus.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "SheetSteps.h"

namespace {

// The wait for the sheet to leave the bed: the status is read at most this often, this far apart (about five
// seconds in all), so a scanner that never reports it cannot hold the program.
const int kSheetLeaveReads = 250;
const DWORD kSheetLeavePaceMs = 20;

// 1 the bed reported the sheet's end, 0 a read failed (its message has been shown), -1 the wait ran out.
int WaitForSheetToLeave(CWnd& owner)
{
    const bool orbital = IsSerialOrbitalScanner();
    for (int read = 0; read < kSheetLeaveReads; ++read) {
        if (read > 0) ::Sleep(kSheetLeavePaceMs);
        FLXBEDSTATUS status{};
        if (!GetScannerBedStatus(&status)) {
            ShowStatusReadFailure(owner);
            return 0;
        }
        ShowBedStatus(status);
        if (orbital ? FlxBedBit(status, 4, 3) : FlxBedBit(status, 2, 7)) return 1;
    }
    return -1;
}

}  // namespace

void CTrulView::OnDisplayImage()
{
    ClearView();
    ReportBedConditions(0);
    if (!EnsureScannerReady()) return;

    if (PickAndDigitize(1) != 3 || !WaitEndOfPage(1)) {
        Clear(0);
        return;
    }
    SheetEdges edges;
    SheetStats stats{};
    if (!CheckDigitizedSheet(1, edges, stats)) {
        Clear(0);
        return;
    }
    FLXBEDSTATUS status{};
    if (!CheckBedAfterSheet(*this, status)) return;

    const int left = WaitForSheetToLeave(*this);
    if (left == 0) return;
    if (left < 0) {
        MessageBox(
            "The scanner did not report the end of the sheet within five seconds.\n"
            "Remove any sheets from the scanner bed.",
            "Scanner Error:", MB_OK | MB_ICONERROR);
        Clear(0);
        return;
    }

    if (!ReportBedConditions(0)) {
        EnsureScannerReady();
        Clear(0);
        return;
    }
    if (!AdvanceSheet(1) || !StackSheetTo(1)) {
        Clear(0);
        return;
    }
    ShowImageBuffer(1);
}
