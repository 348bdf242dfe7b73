// Line, page and thumb scrolling in whole zoom blocks, with their limits; the scroll position kept when the
// other buffer is shown.
#include "DisplayFixture.h"

#include "ScannerState.h"
#include "TrulResource.h"

#include <ostream>
#include <string>

namespace displaytest {
namespace {

// One scroll message sent from a given start position. The thumb field matters only to the thumb
// codes.
struct ScrollCase {
    const char* name;
    int start;     // scroll position before the action
    int code;      // scroll code
    int thumb;     // thumb position of the message
    int position;  // expected position
};

std::ostream& operator<<(std::ostream& out, const ScrollCase& c)
{
    return out << c.name;
}

// 2000 x 2000 at 100% in a 600 x 400 client: 566 columns of 2000 (maximum 1435, page 143) and 366 rows
// (maximum 1635, page 163).
const ScrollCase kHorizontal[] = {
    {"line right", 1, SB_LINERIGHT, 0, 11},
    {"line right near the end", 1430, SB_LINERIGHT, 0, 1435},
    {"line right at the end", 1435, SB_LINERIGHT, 0, 1435},
    {"line left", 50, SB_LINELEFT, 0, 40},
    {"line left near the start", 5, SB_LINELEFT, 0, 1},
    {"line left at the start", 1, SB_LINELEFT, 0, 1},
    {"page right", 1, SB_PAGERIGHT, 0, 144},
    {"page right near the end", 1400, SB_PAGERIGHT, 0, 1435},
    {"page right at the end", 1435, SB_PAGERIGHT, 0, 1435},
    {"page left", 500, SB_PAGELEFT, 0, 357},
    {"page left near the start", 100, SB_PAGELEFT, 0, 1},
    {"page left at the start", 1, SB_PAGELEFT, 0, 1},
    {"thumb released", 1, SB_THUMBPOSITION, 700, 700},
    {"thumb dragged", 1, SB_THUMBTRACK, 700, 1},
    {"to the left end", 300, SB_LEFT, 0, 300},
    {"end of scroll", 300, SB_ENDSCROLL, 0, 300},
};

// A line step moves 10 positions (1 to 11, 50 to 40), and a page moves a tenth of the maximum:
// 1635 / 10 = 163, so 1 goes to 164 and 500 to 337. Horizontally 1435 / 10 = 143 gives 144 and
// 357. Results are held to 1..maximum. SB_THUMBTRACK, SB_LEFT, SB_BOTTOM and SB_ENDSCROLL leave
// the position unchanged.
const ScrollCase kVertical[] = {
    {"line down", 1, SB_LINEDOWN, 0, 11},
    {"line down near the end", 1630, SB_LINEDOWN, 0, 1635},
    {"line down at the end", 1635, SB_LINEDOWN, 0, 1635},
    {"line up", 50, SB_LINEUP, 0, 40},
    {"line up near the start", 5, SB_LINEUP, 0, 1},
    {"line up at the start", 1, SB_LINEUP, 0, 1},
    {"page down", 1, SB_PAGEDOWN, 0, 164},
    {"page down near the end", 1600, SB_PAGEDOWN, 0, 1635},
    {"page up", 500, SB_PAGEUP, 0, 337},
    {"page up near the start", 100, SB_PAGEUP, 0, 1},
    {"thumb released", 1, SB_THUMBPOSITION, 900, 900},
    {"thumb dragged", 1, SB_THUMBTRACK, 900, 1},
    {"to the bottom", 300, SB_BOTTOM, 0, 300},
};

// Separate fixtures so each table is instantiated under its own suite name.
class HorizontalScrollTest : public DisplayTest, public ::testing::WithParamInterface<ScrollCase> {};
class VerticalScrollTest : public DisplayTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(HorizontalScrollTest, MovesByWholePositions)
{
    const ScrollCase& c = GetParam();
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    // The released thumb sets the start position, and the assert confirms the case really starts
    // there.
    HScroll(SB_THUMBPOSITION, c.start);
    ASSERT_EQ(g_nHScrollPos, c.start);
    HScroll(c.code, c.thumb);
    EXPECT_EQ(g_nHScrollPos, c.position);
    EXPECT_EQ(::GetScrollPos(g_hHScrollBar, SB_CTL), c.position);
    // At 100% horizontal position p shows columns p - 1 through p - 1 + 565, 566 columns in all.
    EXPECT_EQ(g_rcImageVisible.left, c.position - 1);
    EXPECT_EQ(g_rcImageVisible.right, c.position - 1 + 565);
    // The other direction is untouched.
    EXPECT_EQ(g_rcImageVisible.top, 1999);
    EXPECT_EQ(g_nVScrollPos, 1);
}

TEST_P(VerticalScrollTest, MovesByWholePositions)
{
    const ScrollCase& c = GetParam();
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    VScroll(SB_THUMBPOSITION, c.start);
    ASSERT_EQ(g_nVScrollPos, c.start);
    VScroll(c.code, c.thumb);
    EXPECT_EQ(g_nVScrollPos, c.position);
    EXPECT_EQ(::GetScrollPos(g_hVScrollBar, SB_CTL), c.position);
    // Position 1 shows the top row (memory row 1999).
    EXPECT_EQ(g_rcImageVisible.top, 2000 - c.position);
    // 366 rows are visible, so the bottom memory row is 365 below the top one.
    EXPECT_EQ(g_rcImageVisible.bottom, 2000 - c.position - 365);
    EXPECT_EQ(g_rcImageVisible.left, 0);
}

INSTANTIATE_TEST_SUITE_P(Display, HorizontalScrollTest, ::testing::ValuesIn(kHorizontal));
INSTANTIATE_TEST_SUITE_P(Display, VerticalScrollTest, ::testing::ValuesIn(kVertical));

TEST_F(DisplayTest, ScrollingAtOneFifthMovesFiveRowsAPosition)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_ZOOM_20);
    Command(ID_SHOW_BUFFER1);
    // 1925 of 2000 rows: maximum (2000 - 1925) / 5 + 1 = 16.
    ASSERT_EQ(g_nVScrollMax, 16);
    // Each line step is 10 positions of 5 rows. 1 to 11 moves 50 rows, and the next step stops at
    // the maximum of 16, where memory row 0 is at the bottom and the top is 0 + 1925 - 1 = 1924.
    VScroll(SB_LINEDOWN);
    EXPECT_EQ(g_nVScrollPos, 11);
    EXPECT_EQ(g_rcImageVisible.top, 1999 - 50);
    VScroll(SB_LINEDOWN);
    EXPECT_EQ(g_nVScrollPos, 16);
    EXPECT_EQ(g_rcImageVisible.bottom, 0);
    EXPECT_EQ(g_rcImageVisible.top, 1924);
    VScroll(SB_LINEDOWN);
    EXPECT_EQ(g_nVScrollPos, 16);
    EXPECT_EQ(g_rcImageVisible.bottom, 0);
    VScroll(SB_PAGEUP);  // page 16 / 10 = 1 position
    EXPECT_EQ(g_nVScrollPos, 15);
    EXPECT_EQ(g_rcImageVisible.bottom, 5);
}

TEST_F(DisplayTest, PagingToTheEndShowsTheLastColumnAndNoFurther)
{
    // 4096 columns at 20% are 4095 whole blocks: the last position shows column 4094 at the right edge.
    UseImage(4096, 3120);
    ResizeClient(600, 400);
    Command(ID_ZOOM_20);
    Command(ID_SHOW_BUFFER1);
    ASSERT_GT(g_nHScrollMax, 1);
    // Capped at 100 pages so a stuck position cannot loop forever. Each page must keep the left
    // edge on a 5-column block boundary and show no column past 4094.
    for (int i = 0; i < 100 && g_nHScrollPos < g_nHScrollMax; ++i) {
        HScroll(SB_PAGERIGHT);
        ASSERT_LE(g_rcImageVisible.right, 4094);
        ASSERT_EQ(g_rcImageVisible.left % 5, 0);
    }
    EXPECT_EQ(g_nHScrollPos, g_nHScrollMax);
    EXPECT_EQ(g_rcImageVisible.right, 4094);
    // Paging back uses the same cap and must return to column 0.
    for (int i = 0; i < 100 && g_nHScrollPos > 1; ++i) HScroll(SB_PAGELEFT);
    EXPECT_EQ(g_rcImageVisible.left, 0);
}

TEST_F(DisplayTest, ThumbPositionOutsideTheRangeIsHeldToIt)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    // A thumb far past the range is held to the maximum, 1435, whose view ends at the last column:
    // 1434 + 565 = 1999.
    HScroll(SB_THUMBPOSITION, 30000);
    EXPECT_EQ(g_nHScrollPos, 1435);
    EXPECT_EQ(g_rcImageVisible.right, 1999);
}

TEST_F(DisplayTest, ScrollingRepaintsTheImageAreaAtOnceWithoutErasing)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    const HWND window = view->GetSafeHwnd();
    struct Action {
        bool horizontal;
        int code;
        int paints;
    };
    // A scroll that moves repaints the image area before the message returns; one at the end of the range
    // paints nothing.
    for (Action action :
         {Action{true, SB_LINERIGHT, 1}, Action{false, SB_PAGEDOWN, 1}, Action{true, SB_THUMBPOSITION, 1},
          Action{false, SB_LINEUP, 1}, Action{true, SB_LINELEFT, 0}}) {
        SCOPED_TRACE(std::to_string(action.horizontal) + " " + std::to_string(action.code));
        ::UpdateWindow(window);
        PaintRecorder recorder(window);
        // Thumb 1 matters only to SB_THUMBPOSITION, moving back from the position the earlier line
        // step reached. SB_LINELEFT then starts at 1 and cannot move.
        if (action.horizontal) HScroll(action.code, 1);
        else
            VScroll(action.code);
        EXPECT_EQ(recorder.paints, action.paints);
        // No scroll erases the background, even when it paints.
        EXPECT_EQ(recorder.erases, 0);
        if (action.paints == 0) continue;
        // The repainted region must be exactly the image area and nothing more.
        EXPECT_TRUE(::EqualRect(&recorder.updated, &g_rcImageArea))
            << recorder.updated.left << "," << recorder.updated.top << "," << recorder.updated.right << ","
            << recorder.updated.bottom;
    }
}

TEST_F(DisplayTest, ShowingBufferTwoKeepsTheScrollPosition)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    ScrollTo(700, 300);
    const RECT before = g_rcImageVisible;
    // Bitmap memory row 1999 - r holds image row r.
    const size_t stride = static_cast<size_t>(DisplayDibStride());
    EXPECT_EQ(g_pDisplayBits[static_cast<size_t>(1999 - 10) * stride + 20], PatternValue(1, 10, 20));

    Command(ID_SHOW_BUFFER2);
    // Showing buffer 2 keeps the region and both positions, and it rewrites the whole bitmap; the
    // checks below sample corners and middle.
    EXPECT_TRUE(::EqualRect(&before, &g_rcImageVisible));
    EXPECT_EQ(g_nHScrollPos, 700);
    EXPECT_EQ(g_nVScrollPos, 300);
    EXPECT_EQ(::GetScrollPos(g_hHScrollBar, SB_CTL), 700);
    for (int row : {0, 1, 999, 1999})
        for (int column : {0, 5, 1000, 1999})
            EXPECT_EQ(g_pDisplayBits[static_cast<size_t>(1999 - row) * stride + static_cast<size_t>(column)],
                      PatternValue(2, row, column))
                << row << "," << column;
}

// With no display bitmap, showing still marks the image shown. Every pixel drawn must be black,
// and at least one must be drawn.
TEST_F(DisplayTest, ShowBeforeAnyBitmapMarksTheImageShownAndDrawsOnlyFrames)
{
    ResizeClient(600, 400);
    DeleteDisplayDib();
    Command(ID_SHOW_BUFFER1);
    EXPECT_EQ(g_bImageShown, 1);
    Canvas canvas(600, 400);
    DrawView(canvas);
    int framePixels = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            if (canvas.Untouched(x, y)) continue;
            ASSERT_EQ(canvas.Color(x, y), 0u) << x << "," << y;
            ++framePixels;
        }
    }
    EXPECT_GT(framePixels, 0);
}

TEST_F(DisplayTest, ShowWithoutABufferLeavesTheBitmapAsItWas)
{
    UseImage(64, 48);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    // With buffer 2's pointer nulled, the show command still leaves the image marked shown, and
    // the bitmap keeps buffer 1's content.
    g_pImageBuffer2 = nullptr;
    Command(ID_SHOW_BUFFER2);
    EXPECT_EQ(g_bImageShown, 1);
    // Uses the image width, 64, as the row length. Memory row 47 of 48 holds image row 0.
    EXPECT_EQ(g_pDisplayBits[static_cast<size_t>(47) * 64 + 3], PatternValue(1, 0, 3));
}

}  // namespace
}  // namespace displaytest
