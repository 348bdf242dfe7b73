// Picking a sheet into an image buffer and waiting for the end of its page.
#include "TrulView.h"

#include "BedStatus.h"
#include "ProgramExit.h"
#include "ScannerState.h"
#include "SheetStatusTables.h"
#include "SheetSteps.h"

namespace {

// From the first pick on, the bed-status poll runs every 500 ms.
const UINT kBedStatusPollMs = 500;

}  // namespace

int CTrulView::PickAndDigitize(int buffer)
{
    // No bed-status poll while the sheet is being picked; every way out starts it again.
    if (GetSafeHwnd() != nullptr) KillTimer(BED_STATUS_TIMER);
    g_nSheetThickness = 0;
    auto restartPoll = [this] {
        if (GetSafeHwnd() != nullptr) SetTimer(BED_STATUS_TIMER, kBedStatusPollMs, nullptr);
    };

    if (!ReportBedConditions(0)) {
        restartPoll();
        return 12;
    }

    FLXBEDSTATUS status{};
    if (!GetScannerBedStatus(&status)) {
        restartPoll();
        ShowStatusReadFailure(*this);
        return 12;
    }

    const bool orbital = IsSerialOrbitalScanner();
    const bool hopperEmpty =
        orbital ? FlxBedBit(status, 7, 1) != 0 : FlxBedBit(status, 4, 1) && !FlxBedBit(status, 1, 4);
    if (hopperEmpty) {
        restartPoll();
        return 11;
    }

    if (orbital) {
        if (g_pFlxData == nullptr || g_pFlxData->pBufferInfo == nullptr) {
            // No open link to pick with.
            MessageBox(StepErrorText(DigitizeStatusText(1, STEP_PICK)), "Digitization Failure:", MB_OK | MB_ICONERROR);
            restartPoll();
            return 12;
        }
        g_pFlxData->pBufferInfo->nOrbitalBuffer = buffer == 1 ? 1 : 0;
        g_pFlxData->nPickWord2 = 0;
        g_pFlxData->bPickByte = 0;
        g_pFlxData->nPickWord = 0;
        SetTMTraceOff();
        if (g_bRovexImageEnabled && !RovexImageEnable(0)) {
            MessageBox("Rovex could not communicate with the scanner and will exit the program.",
                       "Scanner Communications Failure:", MB_OK | MB_ICONERROR);
            EndProgram(1);
            return 12;
        }
        FlxPick(0, 1);
        DrlRead(0, 0, 0);
        SetTMTraceOn();
        g_bBedCheckPending = 1;
        restartPoll();
        return 3;
    }

    const int index = LinkBufferIndex(buffer);
    const int word = Digitize(index);
    if (FlxStatusOf(word) == FLX_STATUS_DONE) {
        restartPoll();
        return 3;
    }

    const int code = FlxCodeOf(word);
    if (code == 4) {
        // The other buffer blocks: let its read end first.
        WaitDigitizeEOP(buffer == 1 ? 1 : 0);
    } else if (code == 14) {
        WaitDigitizeEOP(index);
        if (!ReportBedConditions(0)) {
            restartPoll();
            return 12;
        }
    }
    MessageBox(StepErrorText(DigitizeStatusText(code, STEP_PICK)), "Digitization Failure:", MB_OK | MB_ICONERROR);
    restartPoll();
    return 12;
}

int CTrulView::WaitEndOfPage(int buffer)
{
    const int index = LinkBufferIndex(buffer);
    const int word = WaitDigitizeEOP(index);
    // The serial family's image length varies; it is read whatever the wait answered.
    if (g_nScannerMode == SCANNER_MODE_ORBITAL)
        FlxGetTuneParams(g_pFlxData, FLX_TUNE_IMAGE_ROWS, &g_anSheetRows[index], 0, 0);
    if (FlxStatusOf(word) == FLX_STATUS_DONE) return 1;

    const int code = FlxCodeOf(word);
    if (code == 14 && !ReportBedConditions(0)) return 0;
    MessageBox(StepErrorText(DigitizeStatusText(code, STEP_WAIT_END_OF_PAGE)),
               "Wait Digitize EOP Failure:", MB_OK | MB_ICONERROR);
    return 0;
}
