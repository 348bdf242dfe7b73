#include "BarcodeCheck.h"

#include "BarDialog.h"
#include "BarprobeResource.h"
#include "DlgBarcodeError.h"
#include "DlgBarcodeStatus.h"
#include "LabelFile.h"
#include "LabelMatch.h"
#include "ParameterBlock.h"
#include "RecordFields.h"
#include "RunState.h"

namespace {

const int kLabelBufferSize = 100;

// The status window exists from GATE_START on; a host that sends sheets without a start gets no window.
void RefreshStatusWindow()
{
    if (g_dlgBarcodeStatus.m_hWnd == nullptr) return;
    g_dlgBarcodeStatus.UpdateCounts();
    g_dlgBarcodeStatus.UpdateWindow();
}

void ShowMissingFields()
{
    AfxMessageBox(
        "The Test Barcode user exit included in this application requires\nsix fields named (in order) "
        "LABEL1-LABEL6.\nThis application does not have fields with these names.\nScanning will now "
        "terminate.",
        MB_OK);
    TerminateScanning();
}

// Reads LABEL1 to LABEL6 into the received texts; false (after the missing-fields failure) when one of them
// cannot be read.
bool ReadSheetLabels()
{
    for (int i = 1; i <= MAX_LABELS; ++i) {
        char name[16];
        snprintf(name, sizeof(name), "LABEL%d", i);
        char buffer[kLabelBufferSize + 1];
        if (GetField(name, buffer, kLabelBufferSize) != 0) {
            ShowMissingFields();
            return false;
        }
        g_astrReceivedLabels[i - 1] = buffer;
        g_astrReceivedLabels[i - 1].Trim();
        g_abLabelMissing[i - 1] = 0;
        g_abLabelOutOfOrder[i - 1] = 0;
    }
    return true;
}

// Halts the run at a sheet in error with the per-sheet error dialog.
void HaltAtSheet()
{
    g_bSummaryMode = 0;
    RefreshStatusWindow();
    g_dlgBarcodeStatus.ShowWindow(SW_HIDE);
    CDlgBarcodeError dialog(nullptr);
    dialog.DoModal();
    g_dlgBarcodeStatus.ShowWindow(SW_SHOW);
    g_bStopOnError = dialog.GetContinueStopOnError();
}

}  // namespace

void OnGateStart(GATE_PARAMS*)
{
    // A start that follows a start without an end: the first run's label file is closed before the new one.
    CloseLabelFile();
    BarDialog dialog(nullptr);
    dialog.DoModal();
    g_bStopOnError = dialog.GetStopOnError();
    g_nSaveMode = dialog.GetSaveMode();
    // A dialog that could not be shown leaves its constructor's values (no choice): the defaults of Esc.
    if (g_nSaveMode < SAVE_NONE || g_nSaveMode > SAVE_APPEND) g_nSaveMode = SAVE_NONE;
    if (g_nSaveMode != SAVE_NONE) OpenLabelFile();

    const LabelPosition* position = GetLabelPosition(dialog.GetPosition());
    if (position == nullptr) position = GetLabelPosition(0);
    g_pExpectedLabels = g_aExpectedLabelTables[position->table];
    g_nLabelCount = position->labelCount;

    // Every count starts afresh with the run, so a host that runs again without reloading the library gets
    // totals of the new run only (sheets in error never exceed the sheets scanned).
    g_nSheetsScanned = 0;
    g_nSheetsInError = 0;
    g_nWrappedSheets = 0;
    for (int& errors : g_anLabelErrors) errors = 0;

    // A second start without an end replaces the window of the first.
    if (g_dlgBarcodeStatus.m_hWnd != nullptr) g_dlgBarcodeStatus.DestroyWindow();
    g_dlgBarcodeStatus.Create(IDD_BARCODE_STATUS, nullptr);
    g_dlgBarcodeStatus.ShowWindow(SW_SHOW);
}

void OnGate2()
{
    FlxThickSet(0, 0, 15);
}

void OnGateSheet(GATE_PARAMS*)
{
    ++g_nSheetsScanned;
    if (!ReadSheetLabels()) return;
    if (g_nSaveMode != SAVE_NONE) WriteSheetLabels();

    const char* received[MAX_LABELS];
    for (int n = 0; n < MAX_LABELS; ++n) received[n] = g_astrReceivedLabels[n].GetString();
    const LabelMatch match = MatchLabels(g_pExpectedLabels, received, g_nLabelCount);
    for (int k = 0; k < g_nLabelCount; ++k) {
        g_anLabelErrors[k] += match.missing[k];
        g_abLabelMissing[k] = match.missing[k];
        g_abLabelOutOfOrder[k] = match.outOfOrder[k];
    }
    if (match.anyOutOfOrder) ++g_nWrappedSheets;

    if (match.anyMissing || match.anyOutOfOrder) {
        ++g_nSheetsInError;
        if (g_bStopOnError) {
            HaltAtSheet();
            return;
        }
    }
    RefreshStatusWindow();
}

void OnGateEnd(GATE_PARAMS*)
{
    g_bSummaryMode = 1;
    // The file is closed and saving ends with the run: a sheet that comes after the end writes nothing.
    if (g_nSaveMode != SAVE_NONE) CloseLabelFile();
    g_dlgBarcodeStatus.DestroyWindow();
    CDlgBarcodeError dialog(nullptr);
    dialog.DoModal();
}

void OnGate3(GATE_PARAMS*) {}
void OnGate4(GATE_PARAMS*) {}
void OnGate6(GATE_PARAMS*) {}
void OnGate7(GATE_PARAMS*) {}
void OnGate8(GATE_PARAMS*) {}
void OnGate9(GATE_PARAMS*) {}
void OnGate10(GATE_PARAMS*) {}
void OnGate11(GATE_PARAMS*) {}
void OnGate14(GATE_PARAMS*) {}
void OnGate15(GATE_PARAMS*) {}
void OnGate18(GATE_PARAMS*) {}
void OnGate98(GATE_PARAMS*) {}
