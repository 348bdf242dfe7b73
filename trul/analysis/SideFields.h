// Which fields, counters and working profiles belong to a side, so that one check routine serves both sides.
#pragma once

#include "Profile.h"
#include "SheetRecords.h"
#include "SheetStats.h"

// The side's members in SheetEdges, SheetHLines, SheetVLines, LineDistRange and SheetStats, held
// as pointers to members. Check code then reaches them through, say, edges.*fields.lead and never
// branches on the side itself.
struct SideFields {
    int side;  // 0 front, 1 back
    int SheetEdges::*trail;
    int SheetEdges::*lead;
    int SheetEdges::*guide;
    int SheetEdges::*spread;
    int SheetEdges::*outboard;
    int SheetHLines::*leadHLine;
    int SheetHLines::*trailHLine;
    int SheetVLines::*leftVLine;
    int SheetVLines::*midVLine;
    int SheetVLines::*rightVLine;
    int LineDistRange::*distMin;
    int LineDistRange::*distMax;
    // The working profiles for this side's edges, horizontal lines and vertical lines.
    WorkingProfile edgeProfiles;
    WorkingProfile hlineProfiles;
    WorkingProfile vlineProfiles;
    // From here on, each pointer targets the SheetStats field with this side's prefix and the same
    // name, as filled in by SIDE_FIELDS.
    int SheetStats::*lead_acq;
    int SheetStats::*lead_skew;
    int SheetStats::*lead_pos;
    int SheetStats::*trail_acq;
    int SheetStats::*trail_skew;
    int SheetStats::*guide_acq;
    int SheetStats::*guide_skew;
    int SheetStats::*guide_pos;
    int SheetStats::*lead_hline_acq;
    int SheetStats::*lead_hline_skew;
    int SheetStats::*trail_hline_acq;
    int SheetStats::*trail_hline_skew;
    int SheetStats::*hline_dist;
    int SheetStats::*left_vline_acq;
    int SheetStats::*mid_vline_acq;
    int SheetStats::*right_vline_acq;
    int SheetStats::*right_vline_skew;
    int SheetStats::*vline_pos;
    int SheetStats::*black_rect;
    int SheetStats::*stretch_acq;
    int SheetStats::*stretch_pos;
    int SheetStats::*white_dark;
    int SheetStats::*white_light;
    int SheetStats::*background_light;
};

extern const SideFields g_FrontSide;
extern const SideFields g_BackSide;
