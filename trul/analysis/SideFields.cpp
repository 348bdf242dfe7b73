/*
 * Defines the front and back SideFields tables by token pasting. SIDE_FIELDS(n, s, p) pairs side
 * index n with every member named with prefix s (fs or bs) and with the PROFILE_p_* working
 * profiles.
 */
#include "SideFields.h"

// Aggregate initialization is positional, so these entries must follow the member order of
// SideFields exactly. Where two neighbouring members share a type, a misplaced entry still
// compiles but points at the wrong field.
#define SIDE_FIELDS(n, s, p)                                                                                        \
    {                                                                                                               \
        n, &SheetEdges::s##_trail, &SheetEdges::s##_lead, &SheetEdges::s##_guide, &SheetEdges::s##_guide_spread,    \
            &SheetEdges::s##_outboard, &SheetHLines::s##_lead_hline, &SheetHLines::s##_trail_hline,                 \
            &SheetVLines::s##_left_vline, &SheetVLines::s##_mid_vline, &SheetVLines::s##_right_vline,               \
            &LineDistRange::s##_dist_min, &LineDistRange::s##_dist_max, PROFILE_##p##_EDGES, PROFILE_##p##_HLINES,  \
            PROFILE_##p##_VLINES, &SheetStats::s##_lead_acq, &SheetStats::s##_lead_skew, &SheetStats::s##_lead_pos, \
            &SheetStats::s##_trail_acq, &SheetStats::s##_trail_skew, &SheetStats::s##_guide_acq,                    \
            &SheetStats::s##_guide_skew, &SheetStats::s##_guide_pos, &SheetStats::s##_lead_hline_acq,               \
            &SheetStats::s##_lead_hline_skew, &SheetStats::s##_trail_hline_acq, &SheetStats::s##_trail_hline_skew,  \
            &SheetStats::s##_hline_dist, &SheetStats::s##_left_vline_acq, &SheetStats::s##_mid_vline_acq,           \
            &SheetStats::s##_right_vline_acq, &SheetStats::s##_right_vline_skew, &SheetStats::s##_vline_pos,        \
            &SheetStats::s##_black_rect, &SheetStats::s##_stretch_acq, &SheetStats::s##_stretch_pos,                \
            &SheetStats::s##_white_dark, &SheetStats::s##_white_light, &SheetStats::s##_background_light            \
    }

// Side 0 takes the fs_ members and the front profiles; side 1 takes the bs_ members and the back
// profiles.
const SideFields g_FrontSide = SIDE_FIELDS(0, fs, FRONT);
const SideFields g_BackSide = SIDE_FIELDS(1, bs, BACK);
