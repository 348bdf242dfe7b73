// The grand-total statistics report in message boxes owned by the view: the front page and the back page, paged
// with Yes and No, or one page with OK where the scanner reads one side only.
#include "TrulView.h"

#include "SheetStatsReport.h"

int CTrulView::ShowSheetStatsReport(const SheetStats& total)
{
    BuildSheetStatsPages(total);
    if (SheetStatsReportIsSinglePage()) return MessageBox(g_szStatsFrontPage, STATS_REPORT_CAPTION, MB_OK);
    for (;;) {
        int answer = MessageBox(g_szStatsFrontPage, STATS_REPORT_CAPTION, MB_YESNO);
        if (answer != IDYES) return answer;
        answer = MessageBox(g_szStatsBackPage, STATS_REPORT_CAPTION, MB_YESNO);
        if (answer != IDYES) return answer;
    }
}
