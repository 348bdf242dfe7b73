// The sheet steps' program-wide values and the helpers the steps and the test engine share.
#include "SheetSteps.h"

#include "BedStatus.h"
#include "ScannerState.h"
#include "TrulView.h"

int g_bBedCheckPending = 0;
int g_nSheetThickness = 0;

void ShowStatusReadFailure(CWnd& owner)
{
    owner.MessageBox("Scanner Status Failure", "Scanner Error:", MB_OK | MB_ICONERROR);
}

int CheckBedAfterSheet(CWnd& owner, FLXBEDSTATUS& status)
{
    status = FLXBEDSTATUS{};
    if (!GetScannerBedStatus(&status)) {
        ShowStatusReadFailure(owner);
        return 0;
    }
    ShowBedStatus(status);
    if (!IsSerialOrbitalScanner()) {
        // Bits 7 and 6 of byte 2 together: the page ended abnormally.
        if (FlxBedBit(status, 2, 7) && FlxBedBit(status, 2, 6)) {
            ReportBedConditions(0);
            return 0;
        }
        g_nSheetThickness = MapCountToMils(status.abStatus[13]);
        return 1;
    }
    if (!ReportBedConditions(0)) return 0;
    g_nSheetThickness = (status.abStatus[13] & 0x0F) * 16 + (status.abStatus[14] & 0x0F);
    return 1;
}
