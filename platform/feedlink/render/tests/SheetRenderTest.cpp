// The renderer's own promises: the margins it reports are where its paper is, the back is mirrored, knobs move
// only their feature, and noise is bounded and repeatable.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <vector>

#include "SheetRender.h"

namespace {

// An image the size of a full sheet buffer, filled with zeros. At reads one pixel by buffer row
// and column.
struct Image {
    std::vector<unsigned char> pixels = std::vector<unsigned char>((size_t)SHEET_BUFFER_ROWS * SHEET_BUFFER_COLUMNS);
    int At(int row, int column) const { return pixels[(size_t)row * SHEET_BUFFER_COLUMNS + column]; }
};

Image Render(const SheetSpec& spec)
{
    Image image;
    RenderSheet(spec, image.pixels.data(), SHEET_BUFFER_ROWS);
    return image;
}

}  // namespace

// In each mode and on each side, the reported margins must lie exactly on the paper's boundary:
// paper on the margin itself and background one pixel beyond it.
TEST(SheetRender, MarginsAreWhereThePaperIs)
{
    for (int mode : {1, 2, 3}) {
        SheetSpec spec;
        spec.mode = mode;
        const Image image = Render(spec);
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(mode * 10 + side);
            const SheetMargins m = RenderedMargins(spec, side);
            // Sheet columns grow toward higher buffer columns on the front and toward lower ones
            // on the mirrored back.
            const int inward = side == 0 ? 1 : -1;
            const int column = m.guide + inward * 400;  // well inside the paper, away from printed lines
            // When a side's leading edge is at row 0, as on the front in modes 1 and 2, there is
            // no row above it to check.
            if (m.leading > 0) {
                EXPECT_EQ(GOLDEN_BACKGROUND_GREY, image.At(m.leading - 1, column));
            }
            EXPECT_EQ(GOLDEN_PAPER_GREY, image.At(m.leading, column));
            EXPECT_EQ(GOLDEN_PAPER_GREY, image.At(m.trailing, column));
            EXPECT_EQ(GOLDEN_BACKGROUND_GREY, image.At(m.trailing + 1, column));
            const int row = (m.leading + m.trailing) / 2 + 7;
            EXPECT_EQ(GOLDEN_BACKGROUND_GREY, image.At(row, m.guide - inward));
            EXPECT_EQ(GOLDEN_PAPER_GREY, image.At(row, m.guide));
            EXPECT_EQ(GOLDEN_PAPER_GREY, image.At(row, m.outboard));
            EXPECT_EQ(GOLDEN_BACKGROUND_GREY, image.At(row, m.outboard + inward));
        }
    }
}

// With no knob moved, the back's edge columns are the front's mirrored around buffer column 4095.
// In mode 2 the back's leading edge comes 130 rows later, because backLeadRow is 130 and
// frontLeadRow is 0.
TEST(SheetRender, BackIsTheMirrorOfTheFrontColumns)
{
    SheetSpec spec;
    spec.mode = 2;
    spec.spectrum = 16;
    const SheetMargins front = RenderedMargins(spec, 0);
    const SheetMargins back = RenderedMargins(spec, 1);
    EXPECT_EQ(4095 - front.guide, back.guide);
    EXPECT_EQ(4095 - front.outboard, back.outboard);
    EXPECT_EQ(130, back.leading - front.leading);  // the bottom head reads the sheet later
}

// Moving the front trailing edge up 10 rows may change only the rows it cuts off, trailing-9
// through trailing, and the reported trailing margin must move by exactly 10.
TEST(SheetRender, KnobsMoveOnlyTheirFeature)
{
    SheetSpec golden;
    SheetSpec moved;
    moved.front[FEATURE_TRAILING_EDGE].move = -10;
    const Image a = Render(golden);
    const Image b = Render(moved);
    const SheetMargins m = RenderedMargins(golden, 0);
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        if (a.pixels[i] == b.pixels[i]) continue;
        ++differing;
        const int row = (int)(i / SHEET_BUFFER_COLUMNS);
        ASSERT_GT(row, m.trailing - 10);
        ASSERT_LE(row, m.trailing);
    }
    EXPECT_GT(differing, 0u);
    EXPECT_EQ(m.trailing - 10, RenderedMargins(moved, 0).trailing);
}

// The same seed must give identical images. With noise 5, the largest change over the whole buffer
// must be exactly 5, so the bound is both kept and reached.
TEST(SheetRender, NoiseIsBoundedAndRepeatable)
{
    SheetSpec spec;
    const Image clean = Render(spec);
    spec.noise = 5;
    spec.seed = 42;
    const Image noisy = Render(spec);
    const Image again = Render(spec);
    EXPECT_EQ(noisy.pixels, again.pixels);
    int largest = 0;
    for (size_t i = 0; i < clean.pixels.size(); ++i) {
        const int d = abs(noisy.pixels[i] - clean.pixels[i]);
        if (d > largest) largest = d;
    }
    EXPECT_EQ(5, largest);
}

// A 10-row buffer with one extra sentinel byte must keep that byte, and a null buffer must be left
// alone.
TEST(SheetRender, SmallOrMissingBuffersAreDrawnWithinTheirRows)
{
    SheetSpec spec;
    std::vector<unsigned char> small((size_t)10 * SHEET_BUFFER_COLUMNS + 1, 77);
    RenderSheet(spec, small.data(), 10);
    EXPECT_EQ(77, small.back());  // nothing past the 10 rows
    RenderSheet(spec, nullptr, 10);
}

// Each mark may change only its own clipped rectangle, and later marks paint over earlier ones.
TEST(SheetRender, MarksPaintTheirRectangleOnlyAndAreClipped)
{
    SheetSpec spec;
    const Image golden = Render(spec);
    spec.marks.push_back({100, 4090, 2, 20, 7});  // runs past the last column: clipped
    spec.marks.push_back({3118, 10, 9, 1, 255});  // runs past the last row: clipped
    spec.marks.push_back({-5, -5, 6, 6, 300});    // before the first row and column, grey clamped
    const Image marked = Render(spec);
    size_t differing = 0;
    for (int r = 0; r < SHEET_BUFFER_ROWS; ++r)
        for (int c = 0; c < SHEET_BUFFER_COLUMNS; ++c) {
            // The first mark covers rows 100 and 101, and its 20 columns are cut to 4090 through
            // 4095 at the buffer's end.
            const bool first = r >= 100 && r < 102 && c >= 4090;
            // The second mark keeps only rows 3118 and 3119 of its 9 rows, in column 10.
            const bool second = r >= 3118 && c == 10;
            // The third mark starts at -5 and is 6 rows tall and 6 columns wide, so only row 0,
            // column 0 remains. Its grey of 300 is clamped to 255.
            const bool third = r < 1 && c < 1;
            const int expected = first ? 7 : second ? 255 : third ? 255 : golden.At(r, c);
            if (marked.At(r, c) != expected) ++differing;
        }
    EXPECT_EQ(0u, differing);
}
