// Where the finders and checks look, pinned on rendered golden sheets of modes 1, 2 and 3 (front and back): for
// every search band, scan range, column range, rectangle and the stretch ladder's start, columns and step, a
// mark just inside changes what is measured and a mark just outside changes nothing at all. Moving any limit by
// one pixel fails a case. The marks that must go unseen are painted together on one sheet per mode and base,
// which must give every value (counters, edges, lines, working profiles) of the unmarked sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Finders.h"
#include "ResultsDigest.h"
#include "ScannerState.h"
#include "SheetFixture.h"

namespace {

// Everything a sheet's analysis shows: the counters of AnalyzeSheet, then per side the values the single checks
// find, in order, until the side stops, and the digest of all working profiles.
struct Seen {
    std::string counters;
    std::vector<int> values[2];
    std::string profiles;
};

enum Field { LEAD, TRAIL, GUIDE, SPREAD, LEAD_HLINE, TRAIL_HLINE, LEFT, MID, RIGHT, LADDER0, FIELD_COUNT };

Seen Observe(int mode, const SheetSpec& spec)
{
    Seen seen;
    SheetBench bench;
    bench.Configure(mode, spec.spectrum, spec.headMode, false);
    bench.Render(spec);
    FillWorkingProfiles(3);
    bench.Analyze();
    seen.counters = NonZeroCounters(bench.stats);
    ResultsDigest d;
    d.AddWorkingProfiles();
    seen.profiles = d.Hex();
    for (int side = 0; side < 2; ++side) {
        std::vector<int>& v = seen.values[side];
        v.assign(FIELD_COUNT, -1);
        SheetEdges e;
        SheetStats s;
        LineDistRange r;
        ResetSheetStats(s, r);
        SheetHLines h;
        SheetVLines vl;
        AcquirePageMargins(1, e, s, &SheetBench::FakeGetPageMargins);
        const bool front = side == 0;
        const int edgesOk = front ? CheckFrontEdges(1, e, s) : CheckBackEdges(1, e, s);
        v[LEAD] = front ? e.fs_lead : e.bs_lead;
        v[TRAIL] = front ? e.fs_trail : e.bs_trail;
        v[GUIDE] = front ? e.fs_guide : e.bs_guide;
        v[SPREAD] = front ? e.fs_guide_spread : e.bs_guide_spread;
        if (!edgesOk) continue;
        const int hOk = front ? CheckFrontHLines(1, e, h, s, r) : CheckBackHLines(1, e, h, s, r);
        v[LEAD_HLINE] = front ? h.fs_lead_hline : h.bs_lead_hline;
        v[TRAIL_HLINE] = front ? h.fs_trail_hline : h.bs_trail_hline;
        if (!hOk) continue;
        front ? CheckFrontVLines(1, e, h, vl, s) : CheckBackVLines(1, e, h, vl, s);
        v[LEFT] = front ? vl.fs_left_vline : vl.bs_left_vline;
        v[MID] = front ? vl.fs_mid_vline : vl.bs_mid_vline;
        v[RIGHT] = front ? vl.fs_right_vline : vl.bs_right_vline;
        int table[STRETCH_TABLE_SIZE] = {};
        if (FindStretchLadder(1, side, h, vl, table)) v[LADDER0] = table[0];
    }
    return seen;
}

// Sheet features of one side in buffer rows and columns, from the renderer's geometry.
struct SideLayout {
    int side;
    int lead, trail;          // paper rows
    int low, high;            // paper columns: front guide .. outboard, back outboard .. guide
    int leadLine, trailLine;  // rows the horizontal lines are found at
    int left, mid, right;     // columns the vertical lines are found at (each line is this column and the two before)
};

SideLayout LayoutOf(const SheetSpec& spec, int side)
{
    const SheetGeometry g = SheetGeometryFor(spec.mode, spec.spectrum, spec.headMode);
    const SheetMargins m = RenderedMargins(spec, side);
    SideLayout l;
    l.side = side;
    l.lead = m.leading;
    l.trail = m.trailing;
    l.low = side == 0 ? m.guide : m.outboard;
    l.high = side == 0 ? m.outboard : m.guide;
    l.leadLine = m.leading + g.hlineOffset;
    l.trailLine = l.leadLine + g.hlineDistance;
    l.left = side == 0 ? g.guideVLine : 4095 - g.outboardVLine;
    l.mid = side == 0 ? g.middleVLine : 4095 - g.middleVLine;
    l.right = side == 0 ? g.outboardVLine : 4095 - g.guideVLine;
    return l;
}

// The limits under test, by scanner mode (1, 2 or 3), written out as the measurements define them.
struct Limits {
    int leadInset, frontLeadLimit, backLeadLimit;
    int trailStart, frontTrailStop, backTrailStop;
    int guideInset;
    int frontHFirst, frontHEnd, backHFirst, backHEnd, hNear, hFar;
    int vBand, vInset, frontLeftEnd, frontMid0, frontMid1, frontRight0, backLeftEnd, backMid0, backMid1, backRight0;
    int rectTop, rectBottom, backRightRectBottom;
    int ladderStart, ladderColumn0, ladderColumn1, ladderStep;
    int whiteInset, whiteRow;
    int backgroundRow, backgroundWidth;
};

Limits LimitsOf(int mode)
{
    if (mode == 1)
        return {80,   100,  300,  1510, 500,  560,  160, 180, 1860, 2228, 3908, 15,  72, 120, 40, 240,  960,
                1128, 1800, 2288, 3008, 3176, 3848, 20,  40,  40,   5,    197,  257, 5,  40,  10, 1495, 2045};
    if (mode == 2)
        return {80,   200,  600,  3020, 1000, 1120, 320, 180, 1860, 2228, 3908, 30,  144, 240, 40, 240,  960,
                1128, 1800, 2288, 3008, 3176, 3848, 40,  80,  80,   10,   197,  257, 10,  40,  20, 2990, 2045};
    const int rows = SheetGeometryFor(3, 32, 0).digitizedRows;
    return {67,  500,  167,  rows - 5, 985,  770,  268, 150, 1550, 2540, 3942, 26,  120, 200, 34, 203,       812,
            954, 1523, 2571, 3180,     3322, 3891, 34,  68,  64,   8,    165,  214, 5,   33,  17, rows - 12, 1725};
}

const char* const kSideName[2] = {"front:", "back:"};

std::string Counter(int side, const char* label)
{
    return std::string(kSideName[side]) + label + " Errors=1";
}

// One marked sheet and what it must show: the counters (nullptr: not checked) and, optionally, one found value.
struct Probe {
    std::string name;
    SheetSpec spec;
    const char* counters;
    std::string counterText;  // used when counters is nullptr and this is not empty
    int side;
    Field field;  // FIELD_COUNT: none
    int value;
};

// Builds the probes of one mode on a base sheet: marks that must be seen, each on its own sheet, and marks that
// must go unseen, gathered on one sheet.
class ProbeSet {
public:
    ProbeSet(int mode, const SheetSpec& base) : m_mode(mode), m_base(base), m_unseen(base) {}

    void Seen(const std::string& name, std::vector<ImageMark> marks, const std::string& counters, int side = 0,
              Field field = FIELD_COUNT, int value = 0)
    {
        Probe p{name, m_base, nullptr, counters, side, field, value};
        for (const ImageMark& m : marks) p.spec.marks.push_back(m);
        m_probes.push_back(p);
    }
    // A seen mark whose counters follow from the changed value and are not the point of the case.
    void SeenValue(const std::string& name, std::vector<ImageMark> marks, int side, Field field, int value)
    {
        Seen(name, marks, "*", side, field, value);
    }
    void Unseen(std::vector<ImageMark> marks)
    {
        for (const ImageMark& m : marks) m_unseen.marks.push_back(m);
    }

    void Run() const
    {
        const ::Seen golden = Observe(m_mode, m_base);
        ASSERT_EQ("", golden.counters) << "the base sheet must pass";
        {
            SCOPED_TRACE("marks just outside, all on one sheet");
            const ::Seen unseen = Observe(m_mode, m_unseen);
            EXPECT_EQ(golden.counters, unseen.counters);
            EXPECT_EQ(golden.values[0], unseen.values[0]);
            EXPECT_EQ(golden.values[1], unseen.values[1]);
            EXPECT_EQ(golden.profiles, unseen.profiles);
        }
        for (const Probe& p : m_probes) {
            SCOPED_TRACE(std::string(kSideName[p.side]) + " " + p.name);
            const ::Seen seen = Observe(m_mode, p.spec);
            if (p.counterText != "*") {
                EXPECT_EQ(p.counterText, seen.counters);
            }
            if (p.field != FIELD_COUNT) {
                EXPECT_EQ(p.value, seen.values[p.side][p.field]);
            }
        }
    }

private:
    int m_mode;
    SheetSpec m_base;
    SheetSpec m_unseen;
    std::vector<Probe> m_probes;
};

const int kNotPaper = 100;  // neither paper (> 100) nor a vertical-line pixel (< 125)
const int kDark = 0;
const int kLight = 255;

ImageMark Column(int column, int firstRow, int endRow, int grey)
{
    return {firstRow, column, endRow - firstRow, 1, grey};
}
ImageMark Row(int row, int firstColumn, int endColumn, int grey)
{
    return {row, firstColumn, 1, endColumn - firstColumn, grey};
}
ImageMark Pixel(int row, int column, int grey)
{
    return {row, column, 1, 1, grey};
}

void EdgeProbes(ProbeSet& set, const Limits& k, const SideLayout& l)
{
    const int s = l.side;
    const int leadLimit = s == 0 ? k.frontLeadLimit : k.backLeadLimit;
    const int trailStop = s == 0 ? k.frontTrailStop : k.backTrailStop;
    const std::string leadAcq = Counter(s, "Leading Edge Acquisition");
    const std::string trailAcq = Counter(s, "Trailing Edge Acquisition");
    const std::string guideAcq = Counter(s, "Guide Edge Acquisition");
    const int middle = l.low + (l.high - l.low) / 3;

    // Leading edge: columns low + inset to high - inset, rows 0 to the limit. A notch leaves a column without
    // paper in the rows searched.
    // A notch is dark to the vertical-line finder where it crosses its band: the edge's own value shows that a
    // notch just outside the band went unseen.
    set.Seen("leading band, first column", {Column(l.low + k.leadInset, 0, leadLimit, kNotPaper)}, leadAcq);
    set.SeenValue("leading band, before the first column", {Column(l.low + k.leadInset - 1, 0, leadLimit, kNotPaper)},
                  s, LEAD, l.lead);
    set.Seen("leading band, last column", {Column(l.high - k.leadInset - 1, 0, leadLimit, kNotPaper)}, leadAcq);
    set.SeenValue("leading band, beyond the last column", {Column(l.high - k.leadInset, 0, leadLimit, kNotPaper)}, s,
                  LEAD, l.lead);
    set.Seen("leading rows, last row searched", {Column(middle, 0, leadLimit - 1, kNotPaper)}, "");
    set.Seen("leading rows, beyond the limit", {Column(middle, 0, leadLimit, kNotPaper)}, leadAcq);

    // Trailing edge: columns low + 80 to high - 80, rows from the start up to the stop.
    set.Seen("trailing band, first column", {Column(l.low + 80, trailStop + 1, k.trailStart + 1, kNotPaper)}, trailAcq);
    set.SeenValue("trailing band, before the first column",
                  {Column(l.low + 79, trailStop + 1, k.trailStart + 1, kNotPaper)}, s, TRAIL, l.trail);
    set.Seen("trailing band, last column", {Column(l.high - 81, trailStop + 1, k.trailStart + 1, kNotPaper)}, trailAcq);
    set.SeenValue("trailing band, beyond the last column",
                  {Column(l.high - 80, trailStop + 1, k.trailStart + 1, kNotPaper)}, s, TRAIL, l.trail);
    set.SeenValue("trailing rows, start row", {Row(k.trailStart, l.low + 80, l.high - 80, GOLDEN_PAPER_GREY)}, s, TRAIL,
                  k.trailStart);
    set.Unseen({Pixel(k.trailStart + 1, middle, GOLDEN_PAPER_GREY)});
    set.Seen("trailing rows, last row searched", {Column(middle, trailStop + 2, k.trailStart + 1, kNotPaper)}, "");
    set.Seen("trailing rows, beyond the stop", {Column(middle, trailStop + 1, k.trailStart + 1, kNotPaper)}, trailAcq);

    // Guide edge: rows lead + inset to trail - inset, columns 1 to 100 (front) or 4095 down to 3996 (back).
    const int outer0 = s == 0 ? 1 : 3996;  // first column of the range in buffer order
    const int outer1 = s == 0 ? 101 : 4096;
    const int guideRow = (l.lead + l.trail) / 2;
    set.Seen("guide band, first row", {Row(l.lead + k.guideInset, outer0, outer1, kNotPaper)}, guideAcq);
    set.Unseen({Row(l.lead + k.guideInset - 1, outer0, outer1, kNotPaper)});
    set.Seen("guide band, last row", {Row(l.trail - k.guideInset - 1, outer0, outer1, kNotPaper)}, guideAcq);
    set.Unseen({Row(l.trail - k.guideInset, outer0, outer1, kNotPaper)});
    if (s == 0) {
        set.Seen("guide columns, last column", {Row(guideRow, 1, 100, kNotPaper)}, "");
        set.Seen("guide columns, beyond the last", {Row(guideRow, 1, 101, kNotPaper)}, guideAcq);
        set.Seen("guide columns, first column",
                 {Column(1, l.lead + k.guideInset, l.trail - k.guideInset, GOLDEN_PAPER_GREY)},
                 Counter(s, "Guide Edge Position"), s, GUIDE, 1);
        set.Unseen({Column(0, l.lead, l.trail, GOLDEN_PAPER_GREY)});
    } else {
        set.Seen("guide columns, last column", {Row(guideRow, 3997, 4096, kNotPaper)}, "");
        set.Seen("guide columns, beyond the last", {Row(guideRow, 3996, 4096, kNotPaper)}, guideAcq);
        set.Seen("guide columns, first column",
                 {Column(4095, l.lead + k.guideInset, l.trail - k.guideInset, GOLDEN_PAPER_GREY)},
                 Counter(s, "Guide Edge Position"), s, GUIDE, 4095);
    }
}

void HLineProbes(ProbeSet& set, const Limits& k, const SideLayout& l)
{
    const int s = l.side;
    const int c0 = s == 0 ? k.frontHFirst : k.backHFirst;
    const int c1 = s == 0 ? k.frontHEnd : k.backHEnd;
    const std::string acq = Counter(s, "Leading Horizontal Line Acquisition");
    const std::string trailAcq = Counter(s, "Trailing Horizontal Line Acquisition");
    // The leading line's three rows, erased from columns a to b.
    auto erase = [&](int a, int b) { return ImageMark{l.leadLine - 2, a, 3, b - a, GOLDEN_PAPER_GREY}; };

    set.Seen("line band, first column", {erase(c0, c0 + 1)}, acq);
    set.Unseen({erase(c0 - 1, c0)});
    set.Seen("line band, 11 misses before the end", {erase(c1 - 11, c1)}, acq);
    set.Seen("line band, 10 misses before the end", {erase(c1 - 10, c1 + 1)}, "");
    const int c = c0 + 40;  // clear of the vertical lines, their rectangles and the ladder
    set.Seen("11 misses in a row", {erase(c, c + 11)}, acq);
    set.Seen("10 misses, a hit, 10 misses", {erase(c, c + 10), erase(c + 11, c + 21)}, "");

    // Rows walked from the edges: leading from lead + near to lead + far, trailing from trail - near up to
    // trail - far.
    // For the last row of each walk, everything dark in the rows walked is cleared first (the line, and below the
    // leading line the rectangles and the first stretch lines), then a one-row line is drawn.
    set.SeenValue("leading rows, first row", {Row(l.lead + k.hNear, c0, c1, kDark)}, s, LEAD_HLINE, l.lead + k.hNear);
    set.Unseen({Row(l.lead + k.hNear - 1, c0, c1, kDark)});
    const ImageMark clearLead{l.lead + k.hNear, c0, k.hFar - k.hNear, c1 - c0, GOLDEN_PAPER_GREY};
    set.SeenValue("leading rows, last row", {clearLead, Row(l.lead + k.hFar - 1, c0, c1, kDark)}, s, LEAD_HLINE,
                  l.lead + k.hFar - 1);
    set.Seen("leading rows, beyond the last", {clearLead, Row(l.lead + k.hFar, c0, c1, kDark)}, acq);
    set.SeenValue("trailing rows, first row", {Row(l.trail - k.hNear, c0, c1, kDark)}, s, TRAIL_HLINE,
                  l.trail - k.hNear);
    set.Unseen({Row(l.trail - k.hNear + 1, c0, c1, kDark)});
    const ImageMark clearTrail{l.trail - k.hFar + 1, c0, k.hFar - k.hNear, c1 - c0, GOLDEN_PAPER_GREY};
    set.SeenValue("trailing rows, last row", {clearTrail, Row(l.trail - k.hFar + 1, c0, c1, kDark)}, s, TRAIL_HLINE,
                  l.trail - k.hFar + 1);
    set.Seen("trailing rows, beyond the last", {clearTrail, Row(l.trail - k.hFar, c0, c1, kDark)}, trailAcq);
}

void VLineProbes(ProbeSet& set, const Limits& k, const SideLayout& l, int mode)
{
    const int s = l.side;
    const int r0 = l.leadLine + k.vBand, r1 = l.trailLine - k.vBand;
    auto eraseLine = [&](int column, int a, int b) { return ImageMark{a, column - 2, b - a, 3, GOLDEN_PAPER_GREY}; };
    const std::string leftAcq = Counter(s, "Left Vertical Line Acquisition");

    set.Seen("line rows, first row", {eraseLine(l.left, r0, r0 + 1)}, leftAcq);
    set.Unseen({eraseLine(l.left, r0 - 1, r0)});
    set.Seen("line rows, 11 misses before the end", {eraseLine(l.left, r1 - 11, r1)}, leftAcq);
    set.Seen("line rows, 10 misses before the end", {eraseLine(l.left, r1 - 10, r1 + 1)}, "");

    // Column ranges: [first, end) of each line.
    struct Range {
        const char* name;
        int column;  // where the line is found
        int first, end;
        Field field;
        const char* acq;
    };
    const int guide = s == 0 ? l.low : l.high;
    const int outboard = s == 0 ? l.high : l.low;
    const Range ranges[] = {
        {"left", l.left, s == 0 ? guide + k.vInset : outboard + k.vInset, s == 0 ? k.frontLeftEnd : k.backLeftEnd, LEFT,
         "Left Vertical Line Acquisition"},
        {"middle", l.mid, s == 0 ? k.frontMid0 : k.backMid0, s == 0 ? k.frontMid1 : k.backMid1, MID,
         "Middle Vertical Line Acquisition"},
        {"right", l.right, s == 0 ? k.frontRight0 : k.backRight0, s == 0 ? outboard - k.vInset : guide - k.vInset,
         RIGHT, "Right Vertical Line Acquisition"},
    };
    for (const Range& r : ranges) {
        const std::string name = std::string(r.name) + " line columns, ";
        set.SeenValue(name + "first column", {Column(r.first, r0, r1, kDark)}, s, r.field, r.first);
        set.Unseen({Column(r.first - 1, r0, r1, kDark)});
        set.SeenValue(name + "last column", {eraseLine(r.column, r0, r1), Column(r.end - 1, r0, r1, kDark)}, s, r.field,
                      r.end - 1);
        set.Seen(name + "beyond the last", {eraseLine(r.column, r0, r1), Column(r.end, r0, r1, kDark)},
                 Counter(s, r.acq));
    }

    // Black rectangles, 9 x 11 from the line's first and last 16-row means - 4: upper from L + a, lower from
    // T - b (the back right line of mode 3: T - 64). A light row or column just inside lifts the mean above 85.
    const std::string black = Counter(s, "Black Vertical Rectangle");
    for (const Range& r : ranges) {
        const bool backRight3 = mode == 3 && s == 1 && r.field == RIGHT;
        const int upper = l.leadLine + k.rectTop;
        const int lower = l.trailLine - (backRight3 ? k.backRightRectBottom : k.rectBottom);
        const std::string name = std::string(r.name) + " rectangles, ";
        set.Seen(name + "upper top row", {Row(upper, r.column - 4, r.column + 5, kLight)}, black);
        set.Unseen({Row(upper - 1, r.column - 4, r.column + 5, kLight)});
        set.Seen(name + "lower top row", {Row(lower, r.column - 4, r.column + 5, kLight)}, black);
        set.Unseen({Row(lower - 1, r.column - 4, r.column + 5, kLight)});
        if (r.field != LEFT) continue;
        for (int top : {upper, lower}) {
            set.Seen(name + "bottom row", {Row(top + 10, r.column - 4, r.column + 5, kLight)}, black);
            set.Unseen({Row(top + 11, r.column - 4, r.column + 5, kLight)});
            set.Seen(name + "first column", {Column(r.column - 4, top, top + 11, kLight)}, black);
            set.Unseen({Column(r.column - 5, top, top + 11, kLight)});
            set.Seen(name + "last column", {Column(r.column + 4, top, top + 11, kLight)}, black);
            set.Unseen({Column(r.column + 5, top, top + 11, kLight)});
        }
    }
}

void LadderProbes(ProbeSet& set, const Limits& k, const SideLayout& l, const SheetGeometry& g, int goldenLadder0)
{
    const int s = l.side;
    const int v = l.left;
    const int a = v + k.ladderColumn0, b = v + k.ladderColumn1;
    const int firstFound = l.leadLine + g.ladderFirstOffset + 2;
    const int ladderRows = 100 * g.ladderPitch;
    const std::string acq = Counter(s, "Horizontal Stretch Line Acquisition");

    // Without its first line the ladder counts a mark at its first row searched in its place; a mark one row
    // higher is passed over, and the ladder runs out of lines.
    const int line0 = l.leadLine + g.ladderFirstOffset;
    const ImageMark noLine0{line0, a - 12, 3, b - a + 24, GOLDEN_PAPER_GREY};
    set.SeenValue("ladder, first row searched", {noLine0, Row(l.leadLine + k.ladderStart, a, b, kDark)}, s, LADDER0,
                  goldenLadder0);
    set.SeenValue("ladder, before the first row searched", {noLine0, Row(l.leadLine + k.ladderStart - 1, a, b, kDark)},
                  s, LADDER0, -1);
    set.SeenValue("ladder, step after a line", {Row(firstFound + k.ladderStep, a, b, kDark)}, s, LADDER0,
                  goldenLadder0 - g.ladderPitch);
    set.Unseen({Row(firstFound + k.ladderStep - 1, a, b, kDark)});
    set.Seen("ladder, first column", {Column(a, l.leadLine, l.leadLine + ladderRows + 20, GOLDEN_PAPER_GREY)}, acq);
    set.Unseen({Column(a - 1, l.leadLine, l.leadLine + ladderRows + 20, GOLDEN_PAPER_GREY)});
    set.Seen("ladder, last column", {Column(b - 1, l.leadLine, l.leadLine + ladderRows + 20, GOLDEN_PAPER_GREY)}, acq);
    set.Unseen({Column(b, l.leadLine, l.leadLine + ladderRows + 20, GOLDEN_PAPER_GREY)});
}

void WhiteSpaceProbes(ProbeSet& set, const Limits& k, const SideLayout& l)
{
    // Paper at the lowest passing mean: one dark pixel inside the band drops the mean one below it.
    const int s = l.side;
    const int c0 = l.low + k.whiteInset, c1 = l.high - k.whiteInset;
    const int r0 = l.lead + k.whiteRow, r1 = r0 + 10;
    const std::string dark = Counter(s, "White Space Too Dark");
    const struct {
        const char* name;
        int row, column, outRow, outColumn;
    } corners[] = {{"first row, first column", r0, c0, r0 - 1, c0 - 1},
                   {"first row, last column", r0, c1 - 1, r0, c1},
                   {"last row, first column", r1 - 1, c0, r1, c0},
                   {"last row, last column", r1 - 1, c1 - 1, r1, c1 - 1}};
    for (const auto& c : corners) {
        set.Seen(std::string("white space, ") + c.name, {Pixel(c.row, c.column, kDark)}, dark);
        set.Unseen({Pixel(c.outRow, c.outColumn, kDark)});
    }
}

void BackgroundProbes(ProbeSet& set, const Limits& k)
{
    // The base brims the rectangle: its mean is a hair below 61, so one grey level more anywhere inside fails it
    // (on both sides: both checks measure the same rectangle).
    const int r0 = k.backgroundRow, c0 = 1, c1 = 1 + k.backgroundWidth;
    const std::string both = "front:Background Too Light Errors=1 back:Background Too Light Errors=1";
    const struct {
        const char* name;
        int row, column, outRow, outColumn;
    } corners[] = {{"first row, first column", r0, c0, r0 - 1, c0 - 1},
                   {"first row, last column", r0, c1 - 1, r0, c1},
                   {"last row, first column", r0 + 9, c0, r0 + 10, c0},
                   {"last row, last column", r0 + 9, c1 - 1, r0 + 9, c1}};
    for (const auto& c : corners) {
        set.Seen(std::string("background, ") + c.name, {Pixel(c.row, c.column, 61)}, both);
        set.Unseen({Pixel(c.outRow, c.outColumn, kLight)});
    }
}

SheetSpec Golden(int mode)
{
    return GoldenSpec(mode, 32, 0);
}

class SearchBands : public ::testing::TestWithParam<int> {};

TEST_P(SearchBands, FindersAndRectangles)
{
    const int mode = GetParam();
    const Limits k = LimitsOf(mode);
    SheetSpec base = Golden(mode);
    // Rectangles at 73: a light row or column of 9 or 11 pixels inside a 9 x 11 rectangle lifts its mean to 86+.
    base.front[FEATURE_BLACK_RECTS].grey = 73;
    base.back[FEATURE_BLACK_RECTS].grey = 73;
    const SheetGeometry g = SheetGeometryFor(mode, 32, 0);
    const ::Seen golden = Observe(mode, base);
    ProbeSet set(mode, base);
    for (int side = 0; side < 2; ++side) {
        const SideLayout l = LayoutOf(base, side);
        EdgeProbes(set, k, l);
        HLineProbes(set, k, l);
        VLineProbes(set, k, l, mode);
        LadderProbes(set, k, l, g, golden.values[side][LADDER0]);
    }
    set.Run();
}

TEST_P(SearchBands, WhiteSpaceAndBackground)
{
    const int mode = GetParam();
    const Limits k = LimitsOf(mode);
    SheetSpec white = Golden(mode);
    const int lowestWhite = mode == 3 ? 195 : 200;
    white.front[FEATURE_PAPER].grey = lowestWhite;
    white.back[FEATURE_PAPER].grey = lowestWhite;
    ProbeSet whiteSet(mode, white);
    for (int side = 0; side < 2; ++side) WhiteSpaceProbes(whiteSet, k, LayoutOf(white, side));
    whiteSet.Run();

    SheetSpec brim = Golden(mode);
    brim.front[FEATURE_BACKGROUND].grey = 60;
    brim.marks.push_back(Row(k.backgroundRow + 5, 1, 1 + k.backgroundWidth, 70));
    brim.marks.push_back(Pixel(k.backgroundRow + 5, 1, 69));
    ProbeSet backgroundSet(mode, brim);
    BackgroundProbes(backgroundSet, k);
    backgroundSet.Run();
}

INSTANTIATE_TEST_SUITE_P(Modes, SearchBands, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "mode" + std::to_string(info.param); });

}  // namespace
