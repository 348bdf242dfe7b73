#include "SheetRender.h"

#include <string.h>

#include <vector>

namespace {

int GreyOr(const FeatureKnobs& knobs, int golden)
{
    return knobs.grey >= 0 ? (knobs.grey > 255 ? 255 : knobs.grey) : golden;
}

// A gradual change of `amount` between t0 and t1: none in the first quarter, all of it in the last quarter,
// linear in between. Measurements near either end thus see exactly 0 and exactly `amount`.
int Ramp(int t, int t0, int t1, int amount)
{
    if (amount == 0) return 0;
    const int q1 = t0 + (t1 - t0) / 4;
    const int q3 = t0 + 3 * (t1 - t0) / 4;
    if (t <= q1) return 0;
    if (t >= q3 || q3 <= q1) return amount;
    return (int)((int64_t)amount * (t - q1) / (q3 - q1));
}

// One side of the sheet, drawn in sheet columns (0 at the side's outer buffer end).
class SideRenderer {
public:
    SideRenderer(const SheetSpec& spec, int side, unsigned char* buffer, int rows)
        : m_knobs(side == 0 ? spec.front : spec.back),
          m_g(SheetGeometryFor(spec.mode, spec.spectrum, spec.headMode)),
          m_side(side),
          m_buffer(buffer),
          m_rows(rows)
    {
        // The leading edge's move delays the whole side (everything printed moves with the paper); the guide
        // edge's move shifts the whole side sideways. The other edges' moves cut the paper only.
        m_leadRow = (side == 0 ? m_g.frontLeadRow : m_g.backLeadRow) + m_knobs[FEATURE_LEADING_EDGE].move;
        m_shift = m_knobs[FEATURE_GUIDE_EDGE].move;
        m_lineLead = m_leadRow + m_g.hlineOffset;
        m_lineTrail = m_lineLead + m_g.hlineDistance;
        m_trailRow = m_lineTrail + m_g.trailMargin;
        // Printed features sit where the golden sheet has them; the lines they hang on may be moved.
        m_lead = m_lineLead + m_knobs[FEATURE_LEADING_HLINE].move;
        m_trail = m_lineTrail + m_knobs[FEATURE_TRAILING_HLINE].move;
    }

    void Draw()
    {
        DrawPaper();
        DrawHLines();
        DrawVLines();
        DrawLadder();
    }

    SheetMargins Margins() const
    {
        SheetMargins m;
        m.trailing = m_trailRow + m_knobs[FEATURE_TRAILING_EDGE].move;
        m.leading = m_leadRow;
        m.guide = BufferColumn(m_g.guideColumn + m_shift);
        // Paper beyond the side's columns is not imaged: the outboard edge seen is the side's last column.
        const int outboard = OutboardColumn();
        m.outboard = BufferColumn(outboard >= m_g.sideWidth ? m_g.sideWidth - 1 : outboard);
        return m;
    }

private:
    int BufferColumn(int sheetColumn) const { return m_side == 0 ? sheetColumn : 4095 - sheetColumn; }

    // Sideways shift of the guide edge and the vertical lines at a row (a sheet fed askew).
    int Shear(int row) const { return Ramp(row, m_leadRow, m_trailRow, m_knobs[FEATURE_GUIDE_EDGE].skew); }

    int LeadRowAt(int column) const
    {
        const FeatureKnobs& k = m_knobs[FEATURE_LEADING_EDGE];
        return m_leadRow + Ramp(column, m_g.guideColumn, m_g.outboardColumn, k.skew);
    }
    int TrailRowAt(int column) const
    {
        const FeatureKnobs& k = m_knobs[FEATURE_TRAILING_EDGE];
        return m_trailRow + k.move + Ramp(column, m_g.guideColumn, m_g.outboardColumn, k.skew);
    }
    int GuideColumnAt(int row) const { return m_g.guideColumn + m_shift + Shear(row); }
    int OutboardColumn() const { return m_g.outboardColumn + m_shift + m_knobs[FEATURE_OUTBOARD_EDGE].move; }

    bool IsPaper(int row, int column) const
    {
        if (row < 0 || row >= m_rows || column < 0 || column >= m_g.sideWidth) return false;
        if (column < GuideColumnAt(row) || column > OutboardColumn()) return false;
        return row >= LeadRowAt(column) && row <= TrailRowAt(column);
    }

    // Prints a pixel on the paper; nothing is printed beside the sheet.
    void Print(int row, int column, int grey)
    {
        if (!IsPaper(row, column)) return;
        m_buffer[(int64_t)row * SHEET_BUFFER_COLUMNS + BufferColumn(column)] = (unsigned char)grey;
    }

    void DrawPaper()
    {
        const int paper = GreyOr(m_knobs[FEATURE_PAPER], GOLDEN_PAPER_GREY);
        std::vector<int> lead(m_g.sideWidth), trail(m_g.sideWidth);
        for (int c = 0; c < m_g.sideWidth; ++c) {
            lead[c] = LeadRowAt(c);
            trail[c] = TrailRowAt(c);
        }
        const int outboard = OutboardColumn();
        const int last = outboard >= m_g.sideWidth ? m_g.sideWidth - 1 : outboard;
        const int* leadRows = lead.data();
        const int* trailRows = trail.data();
        for (int r = 0; r < m_rows; ++r) {
            const int guide = GuideColumnAt(r);
            const int first = guide < 0 ? 0 : guide;
            unsigned char* line = m_buffer + (int64_t)r * SHEET_BUFFER_COLUMNS;
            if (m_side == 0) {
                for (int c = first; c <= last; ++c)
                    if (r >= leadRows[c] && r <= trailRows[c]) line[c] = (unsigned char)paper;
            } else {
                unsigned char* mirrored = line + 4095;
                for (int c = first; c <= last; ++c)
                    if (r >= leadRows[c] && r <= trailRows[c]) mirrored[-c] = (unsigned char)paper;
            }
        }
    }

    // Three rows thick; the leading line is found at its lowest row, the trailing line at its highest.
    void DrawHLines()
    {
        const FeatureKnobs& lk = m_knobs[FEATURE_LEADING_HLINE];
        const FeatureKnobs& tk = m_knobs[FEATURE_TRAILING_HLINE];
        for (int c = m_g.hlineFirstColumn; c < m_g.hlineEndColumn; ++c) {
            if (!lk.remove) {
                const int row = m_lead + Ramp(c, m_g.hlineFirstColumn, m_g.hlineEndColumn, lk.skew);
                for (int k = 0; k < 3; ++k) Print(row - k, c + m_shift, GreyOr(lk, GOLDEN_LINE_GREY));
            }
            if (!tk.remove) {
                const int row = m_trail + Ramp(c, m_g.hlineFirstColumn, m_g.hlineEndColumn, tk.skew);
                for (int k = 0; k < 3; ++k) Print(row + k, c + m_shift, GreyOr(tk, GOLDEN_LINE_GREY));
            }
        }
    }

    // Sheet column a vertical line is found at, on a row.
    int VLineColumnAt(SheetFeature feature, int nominal, int row) const
    {
        const FeatureKnobs& k = m_knobs[feature];
        return nominal + m_shift + k.move + Shear(row) + Ramp(row, m_lead, m_trail, k.skew);
    }

    // Three columns thick, found at its column farthest from the buffer's left end; a black rectangle of 13
    // columns around each end.
    void DrawVLines()
    {
        const FeatureKnobs& rects = m_knobs[FEATURE_BLACK_RECTS];
        const int rectGrey = GreyOr(rects, GOLDEN_RECT_GREY);
        // Columns grow toward the buffer's left end on the back side.
        const int inward = m_side == 0 ? -1 : 1;
        const struct {
            SheetFeature feature;
            int nominal;
        } lines[] = {{FEATURE_GUIDE_VLINE, m_g.guideVLine},
                     {FEATURE_MIDDLE_VLINE, m_g.middleVLine},
                     {FEATURE_OUTBOARD_VLINE, m_g.outboardVLine}};
        for (const auto& line : lines) {
            const FeatureKnobs& k = m_knobs[line.feature];
            for (int r = m_lead + 1; r < m_trail; ++r) {
                const int c = VLineColumnAt(line.feature, line.nominal, r);
                const bool inRect = r <= m_lead + m_g.rectTopRows || r >= m_trail - m_g.rectBottomRows;
                if (inRect && !rects.remove) {
                    for (int d = -5; d <= 7; ++d) Print(r, c + inward * d, rectGrey);
                } else if (!k.remove) {
                    for (int d = 0; d < 3; ++d) Print(r, c + inward * d, GreyOr(k, GOLDEN_LINE_GREY));
                }
            }
        }
    }

    // 100 lines, three rows thick, right of the buffer's left vertical line.
    void DrawLadder()
    {
        const FeatureKnobs& k = m_knobs[FEATURE_STRETCH_LADDER];
        if (k.remove) return;
        const int grey = GreyOr(k, GOLDEN_LINE_GREY);
        // The buffer's left line: the front's guide-side line, the back's outboard-side line.
        const int anchor = m_side == 0 ? m_g.guideVLine + m_shift + m_knobs[FEATURE_GUIDE_VLINE].move
                                       : 4095 - (m_g.outboardVLine + m_shift + m_knobs[FEATURE_OUTBOARD_VLINE].move);
        const int firstBufferColumn = anchor + m_g.ladderFirstColumn - 12;
        const int endBufferColumn = anchor + m_g.ladderEndColumn + 12;
        for (int line = 0; line < 100; ++line) {
            const int top = m_lead + m_g.ladderFirstOffset + line * m_g.ladderPitch + (line >= 50 ? k.stretch : 0);
            for (int b = firstBufferColumn; b < endBufferColumn; ++b)
                for (int d = 0; d < 3; ++d) Print(top + d, BufferColumn(b), grey);
        }
    }

    const SideKnobs& m_knobs;
    const SheetGeometry m_g;
    const int m_side;
    unsigned char* const m_buffer;
    const int m_rows;
    int m_shift = 0;
    int m_leadRow = 0, m_trailRow = 0, m_lineLead = 0, m_lineTrail = 0, m_lead = 0, m_trail = 0;
};

void AddNoise(unsigned char* buffer, int rows, int amount, uint32_t seed)
{
    if (amount <= 0) return;
    // Each pixel moves by a value from -amount to +amount, drawn from a xorshift sequence and clamped to 0..255.
    unsigned char clamp[256 + 2 * 255 + 1];
    for (int v = -255; v <= 255 + 255; ++v) clamp[v + 255] = (unsigned char)(v < 0 ? 0 : v > 255 ? 255 : v);
    uint32_t state = seed ? seed : 1;
    const uint32_t span = (uint32_t)(2 * (amount > 255 ? 255 : amount) + 1);
    const int offset = (int)(span / 2);
    const int64_t count = (int64_t)rows * SHEET_BUFFER_COLUMNS;
    for (int64_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const int delta = (int)(((uint64_t)(state >> 16) * span) >> 16) - offset;
        buffer[i] = clamp[buffer[i] + delta + 255];
    }
}

void PaintMark(const ImageMark& mark, unsigned char* buffer, int rows)
{
    const int64_t firstRow = mark.row < 0 ? 0 : mark.row;
    const int64_t endRow = (int64_t)mark.row + (mark.height > 0 ? mark.height : 0);
    const int64_t firstColumn = mark.column < 0 ? 0 : mark.column;
    const int64_t endColumn = (int64_t)mark.column + (mark.width > 0 ? mark.width : 0);
    const unsigned char grey = (unsigned char)(mark.grey < 0 ? 0 : mark.grey > 255 ? 255 : mark.grey);
    for (int64_t r = firstRow; r < endRow && r < rows; ++r)
        for (int64_t c = firstColumn; c < endColumn && c < SHEET_BUFFER_COLUMNS; ++c)
            buffer[r * SHEET_BUFFER_COLUMNS + c] = grey;
}

}  // namespace

void RenderSheet(const SheetSpec& spec, unsigned char* buffer, int bufferRows)
{
    if (!buffer || bufferRows <= 0) return;
    const int frontBackground = GreyOr(spec.front[FEATURE_BACKGROUND], GOLDEN_BACKGROUND_GREY);
    const int backBackground = GreyOr(spec.back[FEATURE_BACKGROUND], GOLDEN_BACKGROUND_GREY);
    for (int r = 0; r < bufferRows; ++r) {
        unsigned char* line = buffer + (int64_t)r * SHEET_BUFFER_COLUMNS;
        memset(line, frontBackground, SHEET_BUFFER_COLUMNS / 2);
        memset(line + SHEET_BUFFER_COLUMNS / 2, backBackground, SHEET_BUFFER_COLUMNS / 2);
    }
    for (int side = 0; side < 2; ++side) SideRenderer(spec, side, buffer, bufferRows).Draw();
    for (const ImageMark& mark : spec.marks) PaintMark(mark, buffer, bufferRows);
    AddNoise(buffer, bufferRows, spec.noise, spec.seed);
}

SheetMargins RenderedMargins(const SheetSpec& spec, int side)
{
    return SideRenderer(spec, side, nullptr, 0).Margins();
}
