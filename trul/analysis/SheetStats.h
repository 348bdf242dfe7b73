// Error statistics of a test: the pass record and the grand total use the same record; the line-distance range
// travels with a pass. Plain records of signed 32-bit counters.
#pragma once

enum { ERROR_SHEETS_SIZE = 128 };

struct SheetStats {
    int sheets_scanned;
    int sheets_in_error;
    char error_sheets[ERROR_SHEETS_SIZE];  // "%d, " per failed sheet, NUL-terminated
    int omr_red_errors;
    int omr_ir_errors;
    int image_red_errors;
    int image_ir_errors;

    // Front side, in record order.
    int fs_margins_acq;
    int fs_lead_acq;
    int fs_trail_acq;
    int fs_guide_acq;
    int fs_outboard_acq;
    int fs_lead_skew;
    int fs_trail_skew;
    int fs_guide_skew;
    int fs_lead_pos;
    int fs_guide_pos;
    int fs_outboard_pos;
    int fs_lead_hline_acq;
    int fs_lead_hline_skew;
    int fs_trail_hline_acq;
    int fs_trail_hline_skew;
    int fs_hline_dist;
    int fs_hline_hilo;
    int fs_left_vline_acq;
    int fs_mid_vline_acq;
    int fs_right_vline_acq;
    int fs_right_vline_skew;
    int fs_vline_pos;
    int fs_black_rect;
    int fs_stretch_acq;
    int fs_stretch_pos;
    int fs_white_dark;
    int fs_white_light;
    int fs_background_light;

    // Back side, in record order (outboard-edge acquisition before guide-edge acquisition).
    int bs_margins_acq;
    int bs_lead_acq;
    int bs_trail_acq;
    int bs_outboard_acq;
    int bs_guide_acq;
    int bs_lead_skew;
    int bs_trail_skew;
    int bs_guide_skew;
    int bs_lead_pos;
    int bs_guide_pos;
    int bs_outboard_pos;
    int bs_lead_hline_acq;
    int bs_lead_hline_skew;
    int bs_trail_hline_acq;
    int bs_trail_hline_skew;
    int bs_hline_dist;
    int bs_hline_hilo;
    int bs_left_vline_acq;
    int bs_mid_vline_acq;
    int bs_right_vline_acq;
    int bs_right_vline_skew;
    int bs_vline_pos;
    int bs_black_rect;
    int bs_stretch_acq;
    int bs_stretch_pos;
    int bs_white_dark;
    int bs_white_light;
    int bs_background_light;
};

// Smallest and largest horizontal line distance accepted on each side during one pass.
struct LineDistRange {
    int fs_dist_min;
    int fs_dist_max;
    int bs_dist_min;
    int bs_dist_max;
};

enum { SIDE_COUNTER_COUNT = 28 };

// Counts zero, list empty; the range back to 5000, 0, 5000, 0.
void ResetSheetStats(SheetStats& stats, LineDistRange& range);
// The same on the record alone.
void ClearSheetStats(SheetStats& stats);
// Adds the pass record into the total: counts, per-mode counts, side counters, and the pass's list appended.
void AccumulateSheetStats(const SheetStats& pass, SheetStats& total);

// Appends "<number>, " to the list of failed sheets. An item that would not fit into the 127 characters is left
// out whole; returns 1 when it was appended, 0 when it was left out.
int AppendErrorSheet(SheetStats& stats, int sheetNumber);

// Appends text made of "%d, " items to the list, item by item, as far as whole items fit.
void AppendErrorSheetList(SheetStats& stats, const char* items);

// One counter line of the report: the label and the counter of each side. The table lists the counters in
// report order (guide-edge acquisition before outboard-edge, vertical line position before right line skew).
struct SideCounterRow {
    const char* label;
    int SheetStats::*front;
    int SheetStats::*back;
};
extern const SideCounterRow g_aSideCounterRows[SIDE_COUNTER_COUNT];
