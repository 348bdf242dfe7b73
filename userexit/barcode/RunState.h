// The barcode check's run state: module-level, all zero (or empty) when the plug-in is loaded. The status
// window and the error dialog read it directly.
#pragma once

#include "ExpectedLabels.h"

#include "CString.h"

#include <stdio.h>

class CDlgBarcodeStatus;

// Label file modes of the set-up dialog.
enum { SAVE_NONE = 0, SAVE_NEW = 1, SAVE_APPEND = 2 };

extern const EXPECTED_LABEL* g_pExpectedLabels;
extern int g_nLabelCount;
extern int g_nSheetsScanned;
extern int g_nSheetsInError;
extern int g_nWrappedSheets;
extern int g_anLabelErrors[MAX_LABELS];
extern int g_abLabelMissing[MAX_LABELS];
extern int g_abLabelOutOfOrder[MAX_LABELS];
extern CString g_astrReceivedLabels[MAX_LABELS];
extern int g_bStopOnError;
extern int g_bSummaryMode;
extern int g_nSaveMode;
extern FILE* g_pLabelFile;
extern CDlgBarcodeStatus g_dlgBarcodeStatus;

// A row n (1 to 6) of the dialogs is used when six labels are compared or n is at most 4.
inline bool IsUsedRow(int n)
{
    return g_nLabelCount == 6 || n <= 4;
}
