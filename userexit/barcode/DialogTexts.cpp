/*
 * Formats the run counters shared by the status window and the error dialog. A percentage helper
 * guards a zero total. The per-label and total texts combine the sheets scanned, the label count
 * of the chosen position and the per-label error counters.
 */
#include "DialogTexts.h"

#include "BarprobeResource.h"
#include "RunState.h"

const int g_anPercentIds[MAX_LABELS] = {IDC_PERCENT_1, IDC_PERCENT_2, IDC_PERCENT_3,
                                        IDC_PERCENT_4, IDC_PERCENT_5, IDC_PERCENT_6};

namespace {

CString PercentText(double good, double total)
{
    // A zero total yields "0.00" instead of dividing by zero.
    if (total == 0) return CString("0.00");
    CString text;
    // Example: 32 sheets with 1 in error gives 31/32*100 = 96.875, shown as "96.88".
    text.Format("%5.2f", good / total * 100.0);
    return text;
}

int TotalLabelErrors()
{
    int total = 0;
    // Sums all six counters, whatever the position's label count.
    for (int n = 0; n < MAX_LABELS; ++n) total += g_anLabelErrors[n];
    return total;
}

}  // namespace

CString LabelPercentText(int label)
{
    const double sheets = g_nSheetsScanned;
    return PercentText(sheets - g_anLabelErrors[label], sheets);
}

RunTotals FormatRunTotals()
{
    RunTotals totals;
    const int errors = TotalLabelErrors();
    // Labels scanned is sheets times labels compared per sheet, e.g. 32 sheets at 4 labels = 128.
    const int labels = g_nSheetsScanned * g_nLabelCount;
    totals.labelsInError.Format("Total Labels In Error = %i", errors);
    totals.labelsScanned.Format("Total Labels Scanned = %i", labels);
    totals.labelsPercent = "Total Percent of Labels Correct = " +
                           PercentText(static_cast<double>(labels) - errors, static_cast<double>(labels));
    totals.sheetsPercent = "Total Percent of Sheets Correct = " +
                           PercentText(static_cast<double>(g_nSheetsScanned) - g_nSheetsInError, g_nSheetsScanned);
    totals.sheetsInError.Format("Total Sheets in Error = %i", g_nSheetsInError);
    totals.sheetsScanned.Format("Total Sheets Scanned = %i", g_nSheetsScanned);
    return totals;
}
