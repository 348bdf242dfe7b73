// The single per-side checks. One routine per check serves both sides through the side's SideFields.
#include "SheetChecks.h"

#include <limits.h>

#include "Finders.h"
#include "ScannerState.h"
#include "SideFields.h"
#include "Tolerances.h"

namespace {

// Tolerances are looked up on every call from the current scanner mode, spectrum and head mode, so
// a mode change between two sheets takes effect at the next check without any reload.
SheetTolerances CurrentTolerances()
{
    return TolerancesFor(g_nScannerMode, g_nSpectrum, g_nHeadMode);
}

// Band limits computed from the scanner link's values can be anything; out-of-int values stay outside the image.
int ClampToInt(int64_t value)
{
    // Example: a guide column of INT_MAX plus an inset of 40 is 2147483687 as int64_t and clamps
    // to INT_MAX instead of wrapping to a negative column.
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : (int)value;
}

// Counts the failure and reports it.
int Fail(SheetStats& stats, int SheetStats::*counter)
{
    // The counter arrives as a member pointer so one routine serves every counter of both sides;
    // callers return this 0 at once, which ends the side at its first failed check.
    ++(stats.*counter);
    return 0;
}

// True only in the orbital scanner mode; the mode 3 geometry below (insets of 34 or 33, fixed
// column ranges, the 64-row offset, the background strip) applies there.
bool IsMode3()
{
    return g_nScannerMode == SCANNER_MODE_ORBITAL;
}
bool IsMode1()
{
    return g_nScannerMode == SCANNER_MODE_OMR;
}

// The guide and outboard columns are copied before any finder runs because the guide finder
// overwrites the guide field in place. The guide edge is searched last since its finder takes the
// lead and trail rows just found. The same ps is refilled by each finder, so each skew test reads
// the profile of the edge just found.
int CheckEdges(const SideFields& f, int buffer, SheetEdges& edges, SheetStats& stats)
{
    const SheetTolerances t = CurrentTolerances();
    ProfilePair& profiles = g_aWorkingProfiles[f.edgeProfiles];
    const int guide = edges.*f.guide;
    const int outboard = edges.*f.outboard;
    ProfileStats ps;

    if (!FindLeadingEdge(buffer, f.side, guide, outboard, ps, edges.*f.lead, profiles.raw, profiles.filtered))
        return Fail(stats, f.lead_acq);
    if (ProfileSkew(ps) > t.leadSkew) return Fail(stats, f.lead_skew);
    // Only the leading edge has a position window; the trailing edge is held to its skew alone.
    if (!(f.side == 0 ? t.frontLeadPos : t.backLeadPos).Contains(edges.*f.lead)) return Fail(stats, f.lead_pos);

    if (!FindTrailingEdge(buffer, f.side, guide, outboard, ps, edges.*f.trail, profiles.raw, profiles.filtered))
        return Fail(stats, f.trail_acq);
    if (ProfileSkew(ps) > t.trailSkew) return Fail(stats, f.trail_skew);

    const int found = f.side == 0 ? FindFrontGuideEdge(buffer, edges.*f.lead, edges.*f.trail, ps, edges.*f.guide,
                                                       profiles.raw, profiles.filtered)
                                  : FindBackGuideEdge(buffer, edges.*f.lead, edges.*f.trail, ps, edges.*f.guide,
                                                      profiles.raw, profiles.filtered);
    if (!found) return Fail(stats, f.guide_acq);
    // Stored before it is tested, so the record keeps the spread even when this check fails;
    // CheckVLines later compares the right line's skew with it.
    edges.*f.spread = ProfileSpread(ps);
    if (edges.*f.spread > t.guideSpread) return Fail(stats, f.guide_skew);
    if (!(f.side == 0 ? t.frontGuidePos : t.backGuidePos).Contains(edges.*f.guide)) return Fail(stats, f.guide_pos);
    return 1;
}

// Both printed lines are searched from the lead and trail rows that CheckEdges refined, so it has
// to run first on the same edges record.
int CheckHLines(const SideFields& f, int buffer, const SheetEdges& edges, SheetHLines& hlines, SheetStats& stats,
                LineDistRange& range)
{
    const SheetTolerances t = CurrentTolerances();
    ProfilePair& profiles = g_aWorkingProfiles[f.hlineProfiles];
    ProfileStats ps;

    if (!FindLeadingHLine(buffer, f.side, edges.*f.lead, ps, hlines.*f.leadHLine, profiles.raw, profiles.filtered))
        return Fail(stats, f.lead_hline_acq);
    if (ProfileSkew(ps) > t.hlineSkew) return Fail(stats, f.lead_hline_skew);

    if (!FindTrailingHLine(buffer, f.side, edges.*f.trail, ps, hlines.*f.trailHLine, profiles.raw, profiles.filtered))
        return Fail(stats, f.trail_hline_acq);
    if (ProfileSkew(ps) > t.hlineSkew) return Fail(stats, f.trail_hline_skew);

    // Computed in int64_t so rows near the int limits cannot overflow before the window test; only
    // a distance the window accepts is narrowed to int.
    const int64_t distance = (int64_t)(hlines.*f.trailHLine) - hlines.*f.leadHLine;
    if (!t.hlineDist.Contains(distance)) return Fail(stats, f.hline_dist);
    const int d = (int)distance;
    // Only accepted distances widen the pass's range; after a reset (5000, 0) a first distance of
    // 1200 sets both the minimum and the maximum to 1200.
    if (d < range.*f.distMin) range.*f.distMin = d;
    if (d > range.*f.distMax) range.*f.distMax = d;
    return 1;
}

// Column range of one vertical line, end excluded.
struct ColumnRange {
    int first, limit;
};

enum VLine { LEFT_VLINE, MIDDLE_VLINE, RIGHT_VLINE };

// Front outer limits count inward from the guide edge on the left and the outboard edge on the
// right; the mirrored back uses outboard on the left and guide on the right. Middle ranges and
// inner limits are fixed columns per mode. Example, front left line in mode 3 with guide 20:
// columns 54 up to 203.
ColumnRange VLineColumns(const SideFields& f, const SheetEdges& edges, VLine line)
{
    const bool m3 = IsMode3();
    const int64_t inset = m3 ? 34 : 40;
    if (f.side == 0) {
        switch (line) {
        case LEFT_VLINE: return {ClampToInt(edges.fs_guide + inset), m3 ? 203 : 240};
        case MIDDLE_VLINE: return m3 ? ColumnRange{812, 954} : ColumnRange{960, 1128};
        default: return {m3 ? 1523 : 1800, ClampToInt(edges.fs_outboard - inset)};
        }
    }
    switch (line) {
    case LEFT_VLINE: return {ClampToInt(edges.bs_outboard + inset), m3 ? 2571 : 2288};
    case MIDDLE_VLINE: return m3 ? ColumnRange{3180, 3322} : ColumnRange{3008, 3176};
    default: return {m3 ? 3891 : 3848, ClampToInt(edges.bs_guide - inset)};
    }
}

// Each vertical line is profiled row by row between the two horizontal lines, r rows in from each;
// r, a and b shrink in mode 3 and mode 1. Example in the default mode: lead 300 and trail 3000
// give rows 540 up to 2760.
int CheckVLines(const SideFields& f, int buffer, const SheetEdges& edges, const SheetHLines& hlines,
                SheetVLines& vlines, SheetStats& stats)
{
    const SheetTolerances t = CurrentTolerances();
    ProfilePair& profiles = g_aWorkingProfiles[f.vlineProfiles];
    const int64_t lead = hlines.*f.leadHLine;
    const int64_t trail = hlines.*f.trailHLine;
    const int64_t r = IsMode3() ? 200 : IsMode1() ? 120 : 240;
    const int64_t a = IsMode3() ? 34 : IsMode1() ? 20 : 40;
    const int64_t b = IsMode3() ? 68 : IsMode1() ? 40 : 80;

    struct Line {
        VLine which;
        int SheetStats::*acq;
        int SheetVLines::*column;
    };
    // One loop handles left, middle and right in that order through this table of counters and
    // result fields; the first failure stops it, so later lines keep their old values.
    const Line lines[] = {{LEFT_VLINE, f.left_vline_acq, f.leftVLine},
                          {MIDDLE_VLINE, f.mid_vline_acq, f.midVLine},
                          {RIGHT_VLINE, f.right_vline_acq, f.rightVLine}};
    for (const Line& line : lines) {
        const ColumnRange columns = VLineColumns(f, edges, line.which);
        ProfileStats ps;
        if (!FindEdgePerRow(buffer, ClampToInt(lead + r), ClampToInt(trail - r), columns.first, columns.limit, ps,
                            profiles.raw, profiles.filtered))
            return Fail(stats, line.acq);
        // Stored before the skew and rectangle tests, so a line that fails them still leaves its
        // column in the record.
        vlines.*line.column = ProfilePosition(ps);

        if (line.which == RIGHT_VLINE) {
            // The right line's skew is held against the guide spread from CheckEdges, not against
            // zero: spread 3 and skew -2 give a mismatch of 5.
            int64_t mismatch = (int64_t)ProfileSkew(ps) - edges.*f.spread;
            if (mismatch < 0) mismatch = -mismatch;
            if (mismatch > t.rightVLineSkew) return Fail(stats, f.right_vline_skew);
        }

        // The back right line's lower rectangle of mode 3 sits 64 rows above the trailing line.
        const int64_t lowerOffset = (IsMode3() && f.side != 0 && line.which == RIGHT_VLINE) ? 64 : b;
        // The upper rectangle lies a rows past the leading line at the profile's first mean, the
        // lower one lowerOffset rows before the trailing line at its last mean; each starts 4
        // before the mean so the span of 9 is centred on the line.
        const int upper = RectMean(buffer, ClampToInt((int64_t)ps.firstMean - 4), 9, ClampToInt(lead + a), 11);
        const int lower =
            RectMean(buffer, ClampToInt((int64_t)ps.lastMean - 4), 9, ClampToInt(trail - lowerOffset), 11);
        // A rectangle that cannot be measured (outside the image) is no black rectangle either.
        if (upper < 0 || upper > t.blackRectMax || lower < 0 || lower > t.blackRectMax)
            return Fail(stats, f.black_rect);
    }
    return 1;
}

// The position is measured from the guide edge or taken as the bare column, as the tolerance set
// chooses. Example, front from the guide: guide 40, left 250, right 1900 give position 210 and
// spacing 1650. A bad position and a bad spacing both count as vline_pos.
int CheckVLinePosition(const SideFields& f, const SheetVLines& vlines, const SheetEdges& edges, SheetStats& stats)
{
    const SheetTolerances t = CurrentTolerances();
    const int64_t left = vlines.*f.leftVLine;
    const int64_t right = vlines.*f.rightVLine;
    const int64_t spacing = right - left;
    int64_t position;
    if (t.vlinePosFromGuide) position = f.side == 0 ? left - edges.fs_guide : (int64_t)edges.bs_guide - right;
    else
        position = f.side == 0 ? left : right;
    const ToleranceWindow& window = f.side == 0 ? t.frontVLinePos : t.backVLinePos;
    if (!window.Contains(position) || !t.vlineSpacing.Contains(spacing)) return Fail(stats, f.vline_pos);
    return 1;
}

int CheckStretch(const SideFields& f, int buffer, const SheetHLines& hlines, const SheetVLines& vlines,
                 SheetStats& stats)
{
    const SheetTolerances t = CurrentTolerances();
    // Zero-initialised, so any entry the finder leaves unset reads as 0 in the pitch test.
    int table[STRETCH_TABLE_SIZE] = {};
    if (!FindStretchLadder(buffer, f.side, hlines, vlines, table)) return Fail(stats, f.stretch_acq);
    // Each of the 9 gaps between neighbouring entries must lie in the pitch window; entries 100
    // and 160 give a pitch of 60, taken in int64_t.
    for (int k = 0; k + 1 < STRETCH_TABLE_SIZE; ++k)
        if (!t.stretchPitch.Contains((int64_t)table[k + 1] - table[k])) return Fail(stats, f.stretch_pos);
    return 1;
}

int CheckWhiteSpace(const SideFields& f, int buffer, const SheetEdges& edges, SheetStats& stats)
{
    const SheetTolerances t = CurrentTolerances();
    // The band starts at the guide column on the front and at the outboard column on the back.
    const int64_t low = f.side == 0 ? edges.fs_guide : edges.bs_outboard;
    const int64_t high = f.side == 0 ? edges.fs_outboard : edges.bs_guide;
    const int64_t inset = IsMode3() ? 33 : 40;
    const int64_t rowOffset = IsMode3() ? 17 : IsMode1() ? 10 : 20;
    // One 10-row strip just below the leading edge, inset from both side edges. Example, front in
    // the default mode with guide 40, outboard 2000 and lead 100: columns from 80, width 1880,
    // rows from 120.
    const int mean = RectMean(buffer, ClampToInt(low + inset), ClampToInt(high - low - 2 * inset),
                              ClampToInt((int64_t)(edges.*f.lead) + rowOffset), 10);
    // Too dark is tested first, so a mean below the window counts only as white_dark.
    if (mean < t.whiteSpace.low) return Fail(stats, f.white_dark);
    if (mean > t.whiteSpace.high) return Fail(stats, f.white_light);
    return 1;
}

int CheckBackground(const SideFields& f, int buffer, SheetStats& stats)
{
    const SheetTolerances t = CurrentTolerances();
    // The same rectangle for both sides, in the front half of the buffer.
    int mean;
    // Mode 3 places the strip 12 rows above the sheet rows digitized into this buffer; the other
    // modes use fixed rows, 1495 in mode 1 and 2990 otherwise. The side picks only the counter.
    if (IsMode3()) mean = RectMean(buffer, 1, 1725, ClampToInt((int64_t)SheetRowsOf(buffer) - 12), 10);
    else
        mean = RectMean(buffer, 1, 2045, IsMode1() ? 1495 : 2990, 10);
    // A rectangle outside the image shows no background: the check cannot pass.
    if (mean < 0 || mean > t.backgroundMax) return Fail(stats, f.background_light);
    return 1;
}

}  // namespace

// Each public check only binds g_FrontSide or g_BackSide to the shared routine, so both sides stay
// identical apart from the fields and counters that SideFields selects.
int CheckFrontEdges(int buffer, SheetEdges& edges, SheetStats& stats)
{
    return CheckEdges(g_FrontSide, buffer, edges, stats);
}
int CheckBackEdges(int buffer, SheetEdges& edges, SheetStats& stats)
{
    return CheckEdges(g_BackSide, buffer, edges, stats);
}
int CheckFrontHLines(int buffer, const SheetEdges& edges, SheetHLines& hlines, SheetStats& stats, LineDistRange& range)
{
    return CheckHLines(g_FrontSide, buffer, edges, hlines, stats, range);
}
int CheckBackHLines(int buffer, const SheetEdges& edges, SheetHLines& hlines, SheetStats& stats, LineDistRange& range)
{
    return CheckHLines(g_BackSide, buffer, edges, hlines, stats, range);
}
int CheckFrontVLines(int buffer, const SheetEdges& edges, const SheetHLines& hlines, SheetVLines& vlines,
                     SheetStats& stats)
{
    return CheckVLines(g_FrontSide, buffer, edges, hlines, vlines, stats);
}
int CheckBackVLines(int buffer, const SheetEdges& edges, const SheetHLines& hlines, SheetVLines& vlines,
                    SheetStats& stats)
{
    return CheckVLines(g_BackSide, buffer, edges, hlines, vlines, stats);
}
int CheckFrontVLinePosition(const SheetVLines& vlines, const SheetEdges& edges, SheetStats& stats)
{
    return CheckVLinePosition(g_FrontSide, vlines, edges, stats);
}
int CheckBackVLinePosition(const SheetVLines& vlines, const SheetEdges& edges, SheetStats& stats)
{
    return CheckVLinePosition(g_BackSide, vlines, edges, stats);
}
int CheckFrontStretch(int buffer, const SheetHLines& hlines, const SheetVLines& vlines, SheetStats& stats)
{
    return CheckStretch(g_FrontSide, buffer, hlines, vlines, stats);
}
int CheckBackStretch(int buffer, const SheetHLines& hlines, const SheetVLines& vlines, SheetStats& stats)
{
    return CheckStretch(g_BackSide, buffer, hlines, vlines, stats);
}
int CheckFrontWhiteSpace(int buffer, const SheetEdges& edges, SheetStats& stats)
{
    return CheckWhiteSpace(g_FrontSide, buffer, edges, stats);
}
int CheckBackWhiteSpace(int buffer, const SheetEdges& edges, SheetStats& stats)
{
    return CheckWhiteSpace(g_BackSide, buffer, edges, stats);
}
int CheckFrontBackground(int buffer, SheetStats& stats)
{
    return CheckBackground(g_FrontSide, buffer, stats);
}
int CheckBackBackground(int buffer, SheetStats& stats)
{
    return CheckBackground(g_BackSide, buffer, stats);
}
