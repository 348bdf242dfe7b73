// The per-sheet measurement records: page edges (from the scanner link, then refined by the edge checks), and
// the rows and columns of the printed lines found on each side.
#pragma once

struct SheetEdges {
    int fs_trail = 0;         // front trailing edge row
    int fs_lead = 0;          // front leading edge row
    int fs_guide = 0;         // front guide edge column
    int fs_guide_spread = 0;  // front guide edge skew
    int fs_outboard = 0;      // front outboard edge column (the scanner link's only)
    int bs_trail = 0;
    int bs_lead = 0;
    int bs_guide = 0;
    int bs_guide_spread = 0;
    int bs_outboard = 0;
};

struct SheetHLines {
    int fs_lead_hline = 0;
    int fs_trail_hline = 0;
    int bs_lead_hline = 0;
    int bs_trail_hline = 0;
};

// Back-side left and right are those of the buffer: the back's left line lies next to its outboard edge.
struct SheetVLines {
    int fs_left_vline = 0;
    int fs_mid_vline = 0;
    int fs_right_vline = 0;
    int bs_left_vline = 0;
    int bs_mid_vline = 0;
    int bs_right_vline = 0;
};

enum { STRETCH_TABLE_SIZE = 10 };
