// The 13 zoom commands: their values and check marks, the centre kept, the clamping at the image's edges.
#include "DisplayFixture.h"

#include "MainFrame.h"
#include "TrulResource.h"
#include "TrulTestHarness.h"

#include <cstdlib>
#include <string>

namespace displaytest {
namespace {

struct ZoomRow {
    UINT command;
    int numerator, denominator, pageDivisor;
    const char* label;
};

const ZoomRow kZooms[] = {
    {ID_ZOOM_20, 1, 5, 10, "20%"},   {ID_ZOOM_25, 1, 4, 10, "25%"},   {ID_ZOOM_50, 1, 2, 10, "50%"},
    {ID_ZOOM_75, 3, 4, 10, "75%"},   {ID_ZOOM_100, 1, 1, 10, "100%"}, {ID_ZOOM_125, 5, 4, 11, "125%"},
    {ID_ZOOM_150, 3, 2, 12, "150%"}, {ID_ZOOM_175, 7, 4, 13, "175%"}, {ID_ZOOM_200, 2, 1, 14, "200%"},
    {ID_ZOOM_250, 5, 2, 15, "250%"}, {ID_ZOOM_300, 3, 1, 16, "300%"}, {ID_ZOOM_400, 4, 1, 18, "400%"},
    {ID_ZOOM_500, 5, 1, 20, "500%"},
};

double CentreColumn()
{
    return (g_rcImageVisible.left + g_rcImageVisible.right) / 2.0;
}
double CentreRow()
{
    return (g_rcImageVisible.top + g_rcImageVisible.bottom) / 2.0;
}

TEST_F(DisplayTest, EachZoomCommandSetsItsValuesAndMarkAndKeepsTheCentre)
{
    UseImage(4096, 3120);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    for (const ZoomRow& row : kZooms) {
        SCOPED_TRACE(row.label);
        // Start at 100% with the region centred on the sheet image: columns 1765-2330, memory rows 1742-1377.
        Command(ID_ZOOM_100);
        ScrollTo(1766, 1378);
        ASSERT_EQ(g_rcImageVisible.left, 1765);
        ASSERT_EQ(g_rcImageVisible.top, 1742);
        const double column = CentreColumn();
        const double memoryRow = CentreRow();

        Command(row.command);
        EXPECT_EQ(g_nZoomCommand, static_cast<int>(row.command));
        EXPECT_EQ(g_nZoomNumerator, row.numerator);
        EXPECT_EQ(g_nZoomDenominator, row.denominator);
        EXPECT_EQ(g_nScrollPageDivisor, row.pageDivisor);
        EXPECT_STREQ(g_szZoomLabel, row.label);
        for (UINT id = ID_ZOOM_20; id <= ID_ZOOM_500; ++id) EXPECT_EQ(MenuChecked(id), id == row.command) << id;
        // The centre stays within a zoom block.
        const double tolerance = row.numerator + row.denominator;
        EXPECT_LE(std::abs(CentreColumn() - column), tolerance);
        EXPECT_LE(std::abs(CentreRow() - memoryRow), tolerance);
        EXPECT_EQ(g_nHScrollStep, row.denominator);
        EXPECT_EQ(g_nVScrollStep, row.denominator);
    }
}

TEST_F(DisplayTest, ZoomInToTwiceKeepsTheCentrePoint)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    ScrollTo(701, 801);  // columns 700-1265, memory rows 1199-834
    Command(ID_ZOOM_200);
    EXPECT_EQ(g_rcImageVisible.left, 841);
    // At 200% the room is whole pairs of pixels: 564 x 364 beside the bars, 282 x 182 of the image.
    EXPECT_EQ(g_rcImageVisible.right, 1122);
    EXPECT_EQ(g_rcImageVisible.top, 1109);
    EXPECT_EQ(g_rcImageVisible.bottom, 928);
    EXPECT_EQ(g_nHScrollPos, 842);
    EXPECT_EQ(g_nVScrollPos, 891);
    EXPECT_EQ(::GetScrollPos(g_hHScrollBar, SB_CTL), 842);
}

TEST_F(DisplayTest, ZoomOutAtTheTopLeftStaysAtTheEdges)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    Command(ID_ZOOM_50);
    EXPECT_EQ(g_rcImageVisible.left, 0);
    EXPECT_EQ(g_rcImageVisible.top, 1999);
    EXPECT_EQ(g_nHScrollPos, 1);
    EXPECT_EQ(g_nVScrollPos, 1);
}

TEST_F(DisplayTest, ZoomOutAtTheBottomRightClampsRightAndShowsTheTop)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    ScrollTo(1435, 1635);  // the bottom-right corner
    ASSERT_EQ(g_rcImageVisible.right, 1999);
    ASSERT_EQ(g_rcImageVisible.bottom, 0);
    Command(ID_ZOOM_50);
    // The wider region is held against the right edge...
    EXPECT_EQ(g_rcImageVisible.right, 1999);
    EXPECT_EQ(g_rcImageVisible.left, 868);
    // ...while a taller one running below the last row is put against the top of the image.
    EXPECT_EQ(g_rcImageVisible.top, 1999);
    EXPECT_EQ(g_rcImageVisible.bottom, 1268);
    EXPECT_EQ(g_nVScrollPos, 1);
}

TEST_F(DisplayTest, ZoomInAndOutStopAtTheEndsOfTheTable)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    ScrollTo(400, 400);
    Command(ID_ZOOM_500);
    RECT before = g_rcImageVisible;
    view->ZoomIn(view);
    EXPECT_EQ(g_nZoomCommand, ID_ZOOM_500);
    EXPECT_EQ(g_nZoomNumerator, 5);
    EXPECT_TRUE(::EqualRect(&before, &g_rcImageVisible));
    EXPECT_TRUE(MenuChecked(ID_ZOOM_500));

    Command(ID_ZOOM_20);
    before = g_rcImageVisible;
    view->ZoomOut(view);
    EXPECT_EQ(g_nZoomCommand, ID_ZOOM_20);
    EXPECT_EQ(g_nZoomDenominator, 5);
    EXPECT_TRUE(::EqualRect(&before, &g_rcImageVisible));

    // Elsewhere they move one step.
    view->ZoomIn(view);
    EXPECT_EQ(g_nZoomCommand, ID_ZOOM_25);
    EXPECT_TRUE(MenuChecked(ID_ZOOM_25));
    EXPECT_FALSE(MenuChecked(ID_ZOOM_20));
    view->ZoomOut(view);
    EXPECT_EQ(g_nZoomCommand, ID_ZOOM_20);
}

TEST_F(DisplayTest, ZoomRepaintsTheImageFrameAtOnceWithErasing)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    const HWND window = view->GetSafeHwnd();
    // Both bars stay where they are at 50% (the same drawn size): only the zoom itself invalidates.
    for (UINT zoom : {ID_ZOOM_50, ID_ZOOM_100}) {
        ::UpdateWindow(window);
        PaintRecorder recorder(window);
        Command(zoom);
        EXPECT_EQ(recorder.paints, 1) << zoom;
        EXPECT_EQ(recorder.erases, 1) << zoom;
        EXPECT_TRUE(::EqualRect(&recorder.updated, &g_rcImageFrame))
            << recorder.updated.left << "," << recorder.updated.top << "," << recorder.updated.right << ","
            << recorder.updated.bottom;
    }
}

TEST_F(DisplayTest, ZoomItemsAreGreyedWhileNoImageIsShown)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    Command(ID_ZOOM_200);
    for (UINT id = ID_ZOOM_20; id <= ID_ZOOM_500; ++id) EXPECT_FALSE(MenuGreyed(id)) << id;
    view->ClearView();
    Command(ID_ZOOM_100);
    for (UINT id = ID_ZOOM_20; id <= ID_ZOOM_500; ++id) EXPECT_TRUE(MenuGreyed(id)) << id;
    EXPECT_TRUE(MenuChecked(ID_ZOOM_100));
    // Opening the menu enables them again: each has its command handler.
    HMENU bar = ::GetMenu(trul::testing::TrulFrame()->GetSafeHwnd());
    HMENU zoom = ::GetSubMenu(bar, 5);
    trul::testing::TrulFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(zoom), 5);
    for (UINT id = ID_ZOOM_20; id <= ID_ZOOM_500; ++id) EXPECT_FALSE(MenuGreyed(id)) << id;
    Command(ID_SHOW_BUFFER1);
}

}  // namespace
}  // namespace displaytest
