/*
 * Keeps a test's error statistics. A fixed table pairs each report label with its front and back
 * counter, and clearing and accumulating walk that table plus the four per-mode counters, so a
 * counter in SheetStats is reset and summed only when it appears in one of those lists. The
 * failed-sheet list is a bounded NUL-terminated text that grows by whole "%d, " items only; an
 * item that does not fit is dropped, never cut.
 */
#include "SheetStats.h"

#include <stdio.h>
#include <string.h>

// Rows follow the report order, not the field order of SheetStats; the 28 rows pair every front
// and back side counter.
const SideCounterRow g_aSideCounterRows[SIDE_COUNTER_COUNT] = {
    {"Page Margins Acquisition Errors", &SheetStats::fs_margins_acq, &SheetStats::bs_margins_acq},
    {"Leading Edge Acquisition Errors", &SheetStats::fs_lead_acq, &SheetStats::bs_lead_acq},
    {"Trailing Edge Acquisition Errors", &SheetStats::fs_trail_acq, &SheetStats::bs_trail_acq},
    {"Guide Edge Acquisition Errors", &SheetStats::fs_guide_acq, &SheetStats::bs_guide_acq},
    {"Outboard Edge Acquisition Errors", &SheetStats::fs_outboard_acq, &SheetStats::bs_outboard_acq},
    {"Leading Edge Skew Errors", &SheetStats::fs_lead_skew, &SheetStats::bs_lead_skew},
    {"Trailing Edge Skew Errors", &SheetStats::fs_trail_skew, &SheetStats::bs_trail_skew},
    {"Guide Edge Skew Errors", &SheetStats::fs_guide_skew, &SheetStats::bs_guide_skew},
    {"Leading Edge Position Errors", &SheetStats::fs_lead_pos, &SheetStats::bs_lead_pos},
    {"Guide Edge Position Errors", &SheetStats::fs_guide_pos, &SheetStats::bs_guide_pos},
    {"Outboard Edge Position Errors", &SheetStats::fs_outboard_pos, &SheetStats::bs_outboard_pos},
    {"Leading Horizontal Line Acquisition Errors", &SheetStats::fs_lead_hline_acq, &SheetStats::bs_lead_hline_acq},
    {"Leading Horizontal Line Skew Errors", &SheetStats::fs_lead_hline_skew, &SheetStats::bs_lead_hline_skew},
    {"Trailing Horizontal Line Acquisition Errors", &SheetStats::fs_trail_hline_acq, &SheetStats::bs_trail_hline_acq},
    {"Trailing Horizontal Line Skew Errors", &SheetStats::fs_trail_hline_skew, &SheetStats::bs_trail_hline_skew},
    {"Horizontal Line Distance Errors", &SheetStats::fs_hline_dist, &SheetStats::bs_hline_dist},
    {"Horizontal Line Hi/Lo Errors", &SheetStats::fs_hline_hilo, &SheetStats::bs_hline_hilo},
    {"Left Vertical Line Acquisition Errors", &SheetStats::fs_left_vline_acq, &SheetStats::bs_left_vline_acq},
    {"Middle Vertical Line Acquisition Errors", &SheetStats::fs_mid_vline_acq, &SheetStats::bs_mid_vline_acq},
    {"Right Vertical Line Acquisition Errors", &SheetStats::fs_right_vline_acq, &SheetStats::bs_right_vline_acq},
    {"Vertical Line Position Errors", &SheetStats::fs_vline_pos, &SheetStats::bs_vline_pos},
    {"Right Vertical Line Skew Errors", &SheetStats::fs_right_vline_skew, &SheetStats::bs_right_vline_skew},
    {"Black Vertical Rectangle Errors", &SheetStats::fs_black_rect, &SheetStats::bs_black_rect},
    {"Horizontal Stretch Line Acquisition Errors", &SheetStats::fs_stretch_acq, &SheetStats::bs_stretch_acq},
    {"Horizontal Stretch Line Position Errors", &SheetStats::fs_stretch_pos, &SheetStats::bs_stretch_pos},
    {"White Space Too Dark Errors", &SheetStats::fs_white_dark, &SheetStats::bs_white_dark},
    {"White Space Too Light Errors", &SheetStats::fs_white_light, &SheetStats::bs_white_light},
    {"Background Too Light Errors", &SheetStats::fs_background_light, &SheetStats::bs_background_light},
};

namespace {

// The four per-mode counters lie outside the side table, so clearing and accumulating iterate both
// lists.
int SheetStats::*const kModeCounts[] = {&SheetStats::omr_red_errors, &SheetStats::omr_ir_errors,
                                        &SheetStats::image_red_errors, &SheetStats::image_ir_errors};

}  // namespace

// Zeroes the counters one by one through the member-pointer lists; the list is emptied by a NUL at
// its first byte only.
void ClearSheetStats(SheetStats& stats)
{
    stats.sheets_scanned = 0;
    stats.sheets_in_error = 0;
    stats.error_sheets[0] = '\0';
    for (int SheetStats::*count : kModeCounts) stats.*count = 0;
    for (const SideCounterRow& row : g_aSideCounterRows) {
        stats.*row.front = 0;
        stats.*row.back = 0;
    }
}

void ResetSheetStats(SheetStats& stats, LineDistRange& range)
{
    ClearSheetStats(stats);
    // 5000 and 0 are start values for a running minimum and maximum that CheckHLines narrows with
    // each accepted distance.
    range.fs_dist_min = 5000;
    range.fs_dist_max = 0;
    range.bs_dist_min = 5000;
    range.bs_dist_max = 0;
}

namespace {

// Length of the list as stored, never beyond its field.
size_t ListLength(const SheetStats& stats)
{
    // Searches only the field's 128 bytes; a field without a NUL counts as full, length 127, so
    // the next write lands on its last byte.
    const void* nul = memchr(stats.error_sheets, '\0', ERROR_SHEETS_SIZE);
    return nul ? (size_t)((const char*)nul - stats.error_sheets) : ERROR_SHEETS_SIZE - 1;
}

}  // namespace

void AppendErrorSheetList(SheetStats& stats, const char* items)
{
    size_t used = ListLength(stats);
    // Re-terminates at the measured length, which matters when ListLength found no NUL and
    // reported 127.
    stats.error_sheets[used] = '\0';
    // used is at most 127, so room runs from 0 to 127 and cannot wrap.
    const size_t room = ERROR_SHEETS_SIZE - 1 - used;
    // Reads at most 128 bytes of items; longer text counts as 128, always more than room, so it
    // goes through the whole-item cut.
    const size_t length = strnlen(items, ERROR_SHEETS_SIZE);
    size_t take = length;
    if (take > room) {
        // Keep whole items only: cut after the last ", " that still fits.
        take = 0;
        // Example: room 5 and items "12, 345, ": k = 3 sees ", " at 2 and 3, take becomes 4 and
        // "12, " is copied. If no ", " ends within room, take stays 0 and nothing is appended.
        for (size_t k = 1; k < room; ++k)
            if (items[k - 1] == ',' && items[k] == ' ') take = k + 1;
    }
    memcpy(stats.error_sheets + used, items, take);
    stats.error_sheets[used + take] = '\0';
}

int AppendErrorSheet(SheetStats& stats, int sheetNumber)
{
    char item[16];
    // An int needs at most 11 characters with its sign; with ", " and the NUL that is 14, so the
    // item always fits in 16.
    snprintf(item, sizeof(item), "%d, ", sheetNumber);
    const size_t before = ListLength(stats);
    AppendErrorSheetList(stats, item);
    // A whole item is either copied or dropped, so any growth of the list means the item went in.
    return ListLength(stats) > before ? 1 : 0;
}

void AccumulateSheetStats(const SheetStats& pass, SheetStats& total)
{
    total.sheets_scanned += pass.sheets_scanned;
    total.sheets_in_error += pass.sheets_in_error;

    char scratch[ERROR_SHEETS_SIZE];
    // The precision caps the read at 127 characters, so the copy ends with a NUL even when the
    // pass record's field has none.
    snprintf(scratch, sizeof(scratch), "%.*s", ERROR_SHEETS_SIZE - 1, pass.error_sheets);
    AppendErrorSheetList(total, scratch);

    for (int SheetStats::*count : kModeCounts) total.*count += pass.*count;
    for (const SideCounterRow& row : g_aSideCounterRows) {
        total.*row.front += pass.*row.front;
        total.*row.back += pass.*row.back;
    }
}
