// The texts that the status window and the error dialog share: control ids of the per-label columns and the
// formatted counts, totals and percentages of the run state.
#pragma once

#include "CString.h"
#include "ExpectedLabels.h"

extern const int g_anPercentIds[MAX_LABELS];

// "%5.2f" of (S - e(n)) / S x 100 for label n (0-based) with S sheets scanned, or "0.00" when S is 0.
CString LabelPercentText(int label);
// The run totals, formatted as both dialogs show them.
struct RunTotals {
    CString labelsInError;
    CString labelsScanned;
    CString labelsPercent;
    CString sheetsPercent;
    CString sheetsInError;
    CString sheetsScanned;
};
RunTotals FormatRunTotals();
