// Where the image, its frames and its scroll bars go for a given image, client size and zoom.
#include "DisplayFixture.h"

#include "TrulResource.h"

#include <ostream>

namespace displaytest {
namespace {

struct LayoutCase {
    const char* name;
    int width, height;  // image
    UINT zoom;
    RECT dest;       // expected destination (inclusive)
    RECT visible;    // expected visible region: left, top (memory row), right, bottom (memory row)
    int hMax, vMax;  // expected scroll maxima, 0 without a bar
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c)
{
    return out << c.name;
}

// A 600 x 400 client: area {8, 8, 592, 392}, 585 x 385 pixels; 566 x 366 beside a 16-pixel bar and its frame.
const LayoutCase kLayouts[] = {
    // Fits: no bar, centred in the area.
    {"fits", 400, 300, ID_ZOOM_100, {100, 50, 499, 349}, {0, 299, 399, 0}, 0, 0},
    {"fits at 50%", 400, 300, ID_ZOOM_50, {200, 125, 399, 274}, {0, 299, 399, 0}, 0, 0},
    // Width fits, height does not: a vertical bar, and the width checked again beside it.
    {"tall, narrow", 500, 1000, ID_ZOOM_100, {41, 8, 540, 392}, {0, 999, 499, 615}, 0, 616},
    {"tall, just fits beside the bar", 566, 1000, ID_ZOOM_100, {8, 8, 573, 392}, {0, 999, 565, 615}, 0, 616},
    {"tall, one too wide beside the bar", 567, 1000, ID_ZOOM_100, {8, 8, 573, 373}, {0, 999, 565, 634}, 2, 635},
    {"tall, wide", 570, 1000, ID_ZOOM_100, {8, 8, 573, 373}, {0, 999, 565, 634}, 5, 635},
    // Width does not fit: a horizontal bar while the height fits above it.
    {"wide, low", 1000, 300, ID_ZOOM_100, {8, 41, 592, 340}, {0, 299, 584, 0}, 416, 0},
    {"wide, just fits above the bar", 1000, 366, ID_ZOOM_100, {8, 8, 592, 373}, {0, 365, 584, 0}, 416, 0},
    {"wide, one too high above the bar", 1000, 367, ID_ZOOM_100, {8, 8, 573, 373}, {0, 366, 565, 1}, 435, 2},
    {"large", 2000, 2000, ID_ZOOM_100, {8, 8, 573, 373}, {0, 1999, 565, 1634}, 1435, 1635},
    // 125%: whole blocks of 4 image columns drawn as 5 screen pixels.
    {"large at 125%", 2000, 2000, ID_ZOOM_125, {8, 8, 572, 372}, {0, 1999, 451, 1708}, 388, 428},
    {"large at 20%", 2000, 2000, ID_ZOOM_20, {91, 8, 490, 392}, {0, 1999, 1999, 75}, 0, 16},
};

class LayoutTest : public DisplayTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesImageAndScrollBars)
{
    const LayoutCase& c = GetParam();
    UseImage(c.width, c.height);
    // Zoomed before the layout, so the region starts from the image's top-left corner.
    Command(c.zoom);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);

    EXPECT_EQ(g_rcImageArea.left, 8);
    EXPECT_EQ(g_rcImageArea.right, 592);
    EXPECT_EQ(g_rcImageArea.bottom, 392);
    EXPECT_EQ(g_rcImageFrame.left, 7);
    EXPECT_EQ(g_rcImageFrame.right, 594);
    const RECT& d = g_rcImageDest;
    EXPECT_EQ(d.left, c.dest.left);
    EXPECT_EQ(d.top, c.dest.top);
    EXPECT_EQ(d.right, c.dest.right);
    EXPECT_EQ(d.bottom, c.dest.bottom);
    EXPECT_EQ(g_rcImageVisible.left, c.visible.left);
    EXPECT_EQ(g_rcImageVisible.top, c.visible.top);
    EXPECT_EQ(g_rcImageVisible.right, c.visible.right);
    EXPECT_EQ(g_rcImageVisible.bottom, c.visible.bottom);

    // Bars: shown exactly when their maximum is above 1, with range 1..maximum, along the image's edges.
    EXPECT_EQ(BarShown(g_hHScrollBar), c.hMax > 1);
    EXPECT_EQ(BarShown(g_hVScrollBar), c.vMax > 1);
    if (c.hMax > 1) {
        int low = 0, high = 0;
        ::GetScrollRange(g_hHScrollBar, SB_CTL, &low, &high);
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, c.hMax);
        EXPECT_EQ(::GetScrollPos(g_hHScrollBar, SB_CTL), 1);
        RECT bar = BarRect(g_hHScrollBar);
        EXPECT_EQ(bar.left, d.left);
        EXPECT_EQ(bar.top, d.bottom + 2);
        EXPECT_EQ(bar.right, d.right + 2);
        EXPECT_EQ(bar.bottom, d.bottom + 2 + kBarSize);
    }
    if (c.vMax > 1) {
        int low = 0, high = 0;
        ::GetScrollRange(g_hVScrollBar, SB_CTL, &low, &high);
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, c.vMax);
        EXPECT_EQ(::GetScrollPos(g_hVScrollBar, SB_CTL), 1);
        RECT bar = BarRect(g_hVScrollBar);
        EXPECT_EQ(bar.left, d.right + 2);
        EXPECT_EQ(bar.top, d.top);
        EXPECT_EQ(bar.right, d.right + 2 + kBarSize);
        EXPECT_EQ(bar.bottom, d.bottom + 2);
    }
    EXPECT_EQ(g_nHScrollMax, c.hMax);
    EXPECT_EQ(g_nVScrollMax, c.vMax);
}

INSTANTIATE_TEST_SUITE_P(Display, LayoutTest, ::testing::ValuesIn(kLayouts));

TEST_F(DisplayTest, DrawnSizeIsWholeZoomBlocksAtEveryZoom)
{
    // Drawn width / visible width is exactly the zoom factor: 125% shows multiples of 4 columns as multiples of
    // 5 pixels, and so on.
    UseImage(4096, 3120);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    for (UINT zoom = ID_ZOOM_20; zoom <= ID_ZOOM_500; ++zoom) {
        Command(zoom);
        int drawnW = g_rcImageDest.right - g_rcImageDest.left + 1;
        int drawnH = g_rcImageDest.bottom - g_rcImageDest.top + 1;
        int visW = g_rcImageVisible.right - g_rcImageVisible.left + 1;
        int visH = g_rcImageVisible.top - g_rcImageVisible.bottom + 1;
        SCOPED_TRACE(g_szZoomLabel);
        EXPECT_EQ(drawnW % g_nZoomNumerator, 0);
        EXPECT_EQ(visW % g_nZoomDenominator, 0);
        EXPECT_EQ(drawnW * g_nZoomDenominator, visW * g_nZoomNumerator);
        EXPECT_EQ(drawnH * g_nZoomDenominator, visH * g_nZoomNumerator);
        EXPECT_EQ(g_rcImageVisible.left % g_nZoomDenominator, 0);
        EXPECT_GT(drawnW, 500);
    }
}

TEST_F(DisplayTest, ResizeLaysTheImageOutAgainAtTheSamePlace)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    ScrollTo(300, 200);
    ResizeClient(800, 500);
    // Area 785 x 485: both bars, 766 x 466 of the image from the same top-left corner.
    EXPECT_EQ(g_rcImageVisible.left, 299);
    EXPECT_EQ(g_rcImageVisible.right, 299 + 766 - 1);
    EXPECT_EQ(g_rcImageVisible.top, 1999 - 199);
    EXPECT_EQ(g_rcImageVisible.bottom, 1999 - 199 - 466 + 1);
    EXPECT_EQ(g_nHScrollPos, 300);
    EXPECT_EQ(g_nVScrollPos, 200);
    EXPECT_EQ(g_nHScrollMax, 2000 - 766 + 1);
}

TEST_F(DisplayTest, RegionKeptFromATallerBitmapStartsAtItsTopRowOnlyWhenAboveIt)
{
    struct Case {
        int vPosition;  // on the 2000-row bitmap
        int top;        // kept top memory row on the 1000-row bitmap
        int vPosition2;
    };
    // 366 rows visible. Positions up to 1000 (top memory rows 1999 to 1000) lie above the shorter bitmap's top
    // row; from 1001 on the region fits and is kept.
    for (Case c : {Case{1, 999, 1}, Case{1000, 999, 1}, Case{1001, 999, 1}, Case{1002, 998, 2}, Case{1635, 365, 635}}) {
        SCOPED_TRACE(c.vPosition);
        UseImage(2000, 2000);
        ResizeClient(600, 400);
        Command(ID_SHOW_BUFFER1);
        ScrollTo(1, c.vPosition);
        ASSERT_EQ(g_rcImageVisible.top, 2000 - c.vPosition);
        UseImage(2000, 1000);
        Command(ID_SHOW_BUFFER1);
        EXPECT_EQ(g_rcImageVisible.top, c.top);
        EXPECT_EQ(g_rcImageVisible.bottom, c.top - 365);
        EXPECT_EQ(g_nVScrollPos, c.vPosition2);
        EXPECT_EQ(::GetScrollPos(g_hVScrollBar, SB_CTL), c.vPosition2);
    }
}

TEST_F(DisplayTest, ClientTooSmallForTheImageDrawsNoImage)
{
    UseImage(400, 300);
    Command(ID_SHOW_BUFFER1);
    ResizeClient(10, 10);
    EXPECT_EQ(g_rcImageDest.right - g_rcImageDest.left + 1, 0);
    EXPECT_EQ(g_rcImageDest.bottom - g_rcImageDest.top + 1, 0);
    Canvas canvas(10, 10);
    DrawView(canvas);
    // Only the black frame lines, no image pixel (and no mirrored one).
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_TRUE(canvas.Untouched(x, y) || canvas.Color(x, y) == 0) << x << "," << y;
}

TEST_F(DisplayTest, InitialExtentsFollowTheDisplayState)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    ScrollTo(500, 500);
    // Nothing shown (state 0): the initial extents leave the region alone.
    g_nDisplayState = 0;
    SetInitialExtents();
    EXPECT_EQ(g_rcImageVisible.left, 499);
    g_nDisplayState = 2;
    SetInitialExtents();
    EXPECT_EQ(g_rcImageVisible.left, 499);
    // An image shown (state 1): the whole bitmap, laid out from its top-left corner.
    g_nDisplayState = 1;
    SetInitialExtents();
    EXPECT_EQ(g_rcImageVisible.left, 0);
    EXPECT_EQ(g_rcImageVisible.top, 1999);
    EXPECT_EQ(g_rcImageVisible.right, 565);
    EXPECT_EQ(g_rcImageVisible.bottom, 1999 - 365);
    EXPECT_EQ(g_nHScrollPos, 1);
    EXPECT_EQ(g_nVScrollPos, 1);
}

TEST_F(DisplayTest, ShowingAnImageSetsTheDisplayStateAndClearingResetsIt)
{
    UseImage(400, 300);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    EXPECT_EQ(g_bImageShown, 1);
    EXPECT_EQ(g_nDisplayState, 1);
    view->ClearView();
    EXPECT_EQ(g_bImageShown, 0);
    EXPECT_EQ(g_nDisplayState, 0);
    EXPECT_EQ(g_rcImageVisible.left, 0);
    EXPECT_EQ(g_rcImageVisible.right, 0);
    EXPECT_EQ(g_rcImageVisible.top, 0);
    EXPECT_EQ(g_rcImageVisible.bottom, 0);
    // A cleared view draws nothing.
    Canvas canvas(600, 400);
    DrawView(canvas);
    for (int y = 0; y < 400; y += 7)
        for (int x = 0; x < 600; x += 7) ASSERT_TRUE(canvas.Untouched(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace displaytest
