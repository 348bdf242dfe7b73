/*
 * Turns the error dialog's texts into fixed report lines and prints them. BarcodeReportOf picks
 * the per-sheet or summary title and column header. It then formats one row per label and three
 * lines of totals from the dialog's strings. PrintBarcodeReport stacks those lines down one
 * printer page.
 */
#include "BarcodeReport.h"

#include "DlgBarcodeError.h"
#include "RunState.h"

BarcodeReport BarcodeReportOf(const CDlgBarcodeError& d, bool summary)
{
    BarcodeReport report;
    if (summary) {
        report.title = "   B A R   C O D E   E R R O R   S U M M A R Y   R E P O R T";
        report.columnHeader =
            "Label#  Last Label Expected    Out Of Order    Last Label Received   Error   #Error   "
            "%Correct";
    } else {
        report.title = "        B A R   C O D E   E R R O R   R E P O R T";
        report.columnHeader =
            "Label#  Label Expected    Out Of Order    Label Received        Error   #Error   "
            "%Correct";
    }
    for (int n = 0; n < MAX_LABELS; ++n) {
        // Rows outside the chosen position's labels print fixed "None"/"No" columns and no counts.
        if (IsUsedRow(n + 1)) {
            report.rows[n].Format("   %d    %-20s %5s %-20s %5s   %5s      %6s", n + 1, d.m_strExpected[n].GetString(),
                                  d.m_strOutOfOrder[n].GetString(), d.m_strReceived[n].GetString(),
                                  d.m_strErrorFlag[n].GetString(), d.m_strErrorCount[n].GetString(),
                                  d.m_strPercent[n].GetString());
        } else {
            report.rows[n].Format("   %d    %-20s %5s %-20s %5s", n + 1, "None", "No", "None", "No");
        }
    }
    // Each totals line puts the sheet total in a 44-character column and the label total after
    // five spaces.
    report.totals[0].Format("%-44s     %-44s", d.m_strSheetsScanned.GetString(), d.m_strLabelsScanned.GetString());
    report.totals[1].Format("%-44s     %-44s", d.m_strSheetsInError.GetString(), d.m_strLabelsInError.GetString());
    report.totals[2].Format("%-44s     %-44s", d.m_strSheetsPercent.GetString(), d.m_strLabelsPercent.GetString());
    return report;
}

void PrintBarcodeReport(CDC& dc, const BarcodeReport& report)
{
    DOCINFOA info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = "";
    info.lpszOutput = nullptr;
    dc.StartDoc(&info);
    dc.StartPage();

    // The height of "B" on the attribute DC sets the line height h for the whole page.
    SIZE extent = {0, 0};
    ::GetTextExtentPoint32A(dc.m_hAttribDC, "B", 1, &extent);
    const int h = extent.cy;
    const int step = h + 10;

    dc.TextOut(0, 10, report.title);
    dc.TextOut(0, h + 30, report.columnHeader);
    for (int n = 0; n < MAX_LABELS; ++n) dc.TextOut(0, 2 * h + 40 + n * step, report.rows[n]);
    // For h = 20 (step 30): title at y 10, header at 50, rows from 80 to 230, and totals from
    // 2*20+60+6*30 = 280, which leaves a 20-unit extra gap before the totals.
    const int totalsTop = 2 * h + 60 + MAX_LABELS * step;
    for (int i = 0; i < 3; ++i) dc.TextOut(0, totalsTop + i * step, report.totals[i]);

    dc.EndPage();
    dc.EndDoc();
}
