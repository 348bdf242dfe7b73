/*
 * Builds the two grand-total report pages as text in fixed global buffers. BuildSheetStatsPages
 * empties both pages, writes the same header from the totals to each, then the front or back side
 * block from g_aSideCounterRows. For 7700x scanners, or the serial family with both heads, it also
 * ends each page with a question offering the other page. Every write goes through AppendText,
 * which truncates at STATS_PAGE_SIZE instead of overflowing.
 */
#include "SheetStatsReport.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "ScannerState.h"

char g_szStatsFrontPage[STATS_PAGE_SIZE];
char g_szStatsBackPage[STATS_PAGE_SIZE];

const char* const STATS_REPORT_CAPTION = "Trueline Sheet Statistics:";

namespace {

// Appends to a page, never past its end.
void AppendText(char* page, const char* text)
{
    // strnlen is capped at STATS_PAGE_SIZE - 1, so even an unterminated page leaves at least one
    // byte. snprintf then truncates the text to the room left. For example, with used = 5990 only
    // 9 characters and the terminator fit.
    const size_t used = strnlen(page, STATS_PAGE_SIZE - 1);
    snprintf(page + used, STATS_PAGE_SIZE - used, "%s", text);
}

// Formats one line into a 256-character line buffer and appends it.
void AppendLine(char* page, const char* format, ...)
{
    // A formatted line longer than 255 characters is cut short before it is appended.
    char line[256];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    AppendText(page, line);
}

void AppendHeader(char* page, const SheetStats& total)
{
    AppendText(page, "Grand Total Sheet Statistics\n");
    AppendText(page, "--------------------------------------------\n");  // 44 hyphens
    AppendLine(page, "Total Sheets Scanned:  %d\n", total.sheets_scanned);
    AppendLine(page, "Total Sheets in Error:  %d\n", total.sheets_in_error);

    // The list ends in ", "; its last comma becomes a blank.
    char line[256];
    // The precision caps the read of error_sheets at ERROR_SHEETS_SIZE - 1 characters even when
    // the list is unterminated. With an empty list the line has no comma, so the next step changes
    // nothing; "3, 7, " becomes "3, 7  ".
    snprintf(line, sizeof(line), "Sheet Numbers in Error:  %.*s\n", ERROR_SHEETS_SIZE - 1, total.error_sheets);
    if (char* comma = strrchr(line, ',')) *comma = ' ';
    AppendText(page, line);

    AppendLine(page, "OMR Mode - Red Spectrum Sheets in Error:  %d\n", total.omr_red_errors);
    AppendLine(page, "OMR Mode - IR Spectrum Sheets in Error:  %d\n", total.omr_ir_errors);
    AppendLine(page, "Image Mode - Red Spectrum Sheets in Error:  %d\n", total.image_red_errors);
    AppendLine(page, "Image Mode - IR Spectrum Sheets in Error:  %d\n", total.image_ir_errors);
}

void AppendSideBlock(char* page, const SheetStats& total, bool front)
{
    AppendText(page, front ? "\nFront Side Sheet Error Statistics\n" : "\nBack Side Sheet Error Statistics\n");
    AppendText(page, "--------------------------------------------------\n");  // 50 hyphens
    for (const SideCounterRow& row : g_aSideCounterRows) {
        // The pointer to member is chosen by side and applied to the totals, so one table serves
        // both blocks.
        const int value = total.*(front ? row.front : row.back);
        AppendLine(page, "%s:  %d\n", row.label, value);
    }
}

}  // namespace

bool SheetStatsReportIsSinglePage()
{
    return !g_b7700xFamily && g_bOrbitalFamily && g_bSingleHead;
}

void BuildSheetStatsPages(const SheetStats& total)
{
    // Both pages restart empty, so running the report again does not stack a second copy onto the
    // first.
    g_szStatsFrontPage[0] = '\0';
    g_szStatsBackPage[0] = '\0';

    AppendHeader(g_szStatsFrontPage, total);
    AppendSideBlock(g_szStatsFrontPage, total, true);
    AppendHeader(g_szStatsBackPage, total);
    AppendSideBlock(g_szStatsBackPage, total, false);

    // The questions go last so that each one ends its page; on a full page they are truncated like
    // any other text.
    if (g_b7700xFamily || (g_bOrbitalFamily && !g_bSingleHead)) {
        AppendText(g_szStatsFrontPage, "\nDo you want to see the back side sheet statistics?");
        AppendText(g_szStatsBackPage, "\nDo you want to see the front side sheet statistics?");
    }
}
