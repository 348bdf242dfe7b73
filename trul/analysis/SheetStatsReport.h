// The two pages of the grand-total statistics report, built as text; the view shows them in message boxes.
#pragma once

#include "SheetStats.h"

enum { STATS_PAGE_SIZE = 6000 };

// The report texts, rebuilt by every report.
extern char g_szStatsFrontPage[STATS_PAGE_SIZE];
extern char g_szStatsBackPage[STATS_PAGE_SIZE];

// Caption of every report box.
extern const char* const STATS_REPORT_CAPTION;

// Empties both pages, then builds the header, the side blocks and, when the scanner reads both sides
// (7700x family, or the serial family with both heads), the paging questions.
void BuildSheetStatsPages(const SheetStats& total);

// The serial family reading with one head shows one box with the front page and an OK button; every other
// scanner pages front and back with Yes and No.
bool SheetStatsReportIsSinglePage();
