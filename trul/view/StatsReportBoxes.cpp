// The grand-total statistics report in message boxes owned by the view: the front page and the back page, paged
// with Yes and No, or one page with OK where the scanner reads one side only.
#include "TrulView.h"

#include "SheetStatsReport.h"

void CTrulView::ShowSheetStatsReport(const SheetStats& total)
{
    BuildSheetStatsPages(total);
    if (SheetStatsReportIsSinglePage()) {
        MessageBox(g_szStatsFrontPage, STATS_REPORT_CAPTION, MB_OK);
        return;
    }
    for (;;) {
        if (MessageBox(g_szStatsFrontPage, STATS_REPORT_CAPTION, MB_YESNO) != IDYES) return;
        if (MessageBox(g_szStatsBackPage, STATS_REPORT_CAPTION, MB_YESNO) != IDYES) return;
    }
}
