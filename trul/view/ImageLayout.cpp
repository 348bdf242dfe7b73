// Layout of the visible region: how much of the bitmap fits the image area at the current zoom, which scroll
// bars that needs, where the region is drawn, and the scroll ranges that go with it.
#include "Display.h"

namespace {

int BitmapWidth()
{
    return static_cast<int>(g_bmiDisplay.bmiHeader.biWidth);
}
int BitmapHeight()
{
    return static_cast<int>(g_bmiDisplay.bmiHeader.biHeight);
}

}  // namespace

void ResetScrollState()
{
    g_nHScrollMax = 0;
    g_nHScrollPos = 0;
    g_nHScrollStep = 0;
    g_nVScrollMax = 0;
    g_nVScrollPos = 0;
    g_nVScrollStep = 0;
}

void LayoutImage()
{
    const int width = BitmapWidth();
    const int height = BitmapHeight();
    const RECT& area = g_rcImageArea;
    const int imgW = RoundToDenominator(width);
    const int imgH = RoundToDenominator(height);

    // Room for the image alone, and beside the other direction's scroll bar with its frame.
    const int availW = RoundToNumerator(area.right - area.left + 1);
    const int availW2 = RoundToNumerator(availW - g_nVScrollBarWidth - 3);
    const int availH = RoundToNumerator(area.bottom - area.top + 1);
    const int availH2 = RoundToNumerator(availH - g_nHScrollBarHeight - 3);
    const int needW = DibToScreen(imgW);
    const int needH = DibToScreen(imgH);

    int w = 0;
    int h = 0;
    bool hBar = false;
    bool vBar = false;
    if (needW <= availW && needH <= availH) {
        w = needW;
        h = needH;
    } else if (needW <= availW) {
        // The height does not fit: a vertical bar, and the width is checked again beside it.
        if (needW <= availW2) {
            w = needW;
            h = availH;
            vBar = true;
        } else {
            w = availW2;
            h = availH2;
            hBar = vBar = true;
        }
    } else if (needH <= availH2) {
        w = availW;
        h = needH;
        hBar = true;
    } else {
        w = availW2;
        h = availH2;
        hBar = vBar = true;
    }
    // A client area too small for anything draws nothing rather than a mirrored image.
    if (w < 0) w = 0;
    if (h < 0) h = 0;

    const int screenW = RoundToNumerator(w);
    const int screenH = RoundToNumerator(h);
    int visW = RoundToDenominator(ScreenToDib(screenW));
    if (visW > imgW) visW = imgW;
    int visH = RoundToDenominator(ScreenToDib(screenH));
    if (visH > imgH) visH = imgH;

    RECT& visible = g_rcImageVisible;
    visible.left = RoundToDenominator(visible.left);
    visible.right = visible.left + visW - 1;
    if (visible.right > imgW - 1) {
        visible.right = imgW - 1;
        visible.left = imgW - visW;
    }
    // A region kept from a larger bitmap starts again from this bitmap's top row.
    if (visible.top > height - 1) visible.top = height - 1;
    visible.top = RoundFromEnd(visible.top, height - 1);
    visible.bottom = visible.top - visH + 1;
    if (visible.bottom < 0) {
        // Running below the last row puts the region against the top of the image.
        visible.top = height - 1;
        visible.bottom = height - visH;
        if (visible.bottom < 0) visible.bottom = 0;
    }

    RECT& dest = g_rcImageDest;
    dest.left = area.left;
    dest.top = area.top;
    dest.right = area.left + screenW - 1;
    dest.bottom = area.top + screenH - 1;

    if (vBar) SetupVerticalScroll();
    if (hBar) SetupHorizontalScroll();

    // Centre the image with its bars in the area.
    int end = dest.bottom + (hBar ? g_nHScrollBarHeight + 3 : 0);
    if (end < area.bottom) {
        const int shift = (area.bottom - end) / 2;
        dest.top += shift;
        dest.bottom += shift;
    }
    end = dest.right + (vBar ? g_nVScrollBarWidth + 3 : 0);
    if (end < area.right) {
        const int shift = (area.right - end) / 2;
        dest.left += shift;
        dest.right += shift;
    }
}

void SetupHorizontalScroll()
{
    const int imgW = RoundToDenominator(BitmapWidth());
    const int visibleWidth = g_rcImageVisible.right - g_rcImageVisible.left + 1;
    if (visibleWidth >= imgW) return;
    g_nHScrollStep = g_nZoomDenominator;
    g_nHScrollMax = (imgW - visibleWidth) / g_nZoomDenominator + 1;
    g_nHScrollPos = g_rcImageVisible.left / g_nZoomDenominator + 1;
}

void SetupVerticalScroll()
{
    const int imgH = RoundToDenominator(BitmapHeight());
    const int visibleHeight = g_rcImageVisible.top - g_rcImageVisible.bottom + 1;
    if (visibleHeight >= imgH) return;
    g_nVScrollStep = g_nZoomDenominator;
    g_nVScrollMax = (imgH - visibleHeight) / g_nZoomDenominator + 1;
    g_nVScrollPos = (imgH - g_rcImageVisible.top - 1) / g_nZoomDenominator + 1;
}

void SetInitialExtents()
{
    if (g_nDisplayState == 0 || g_nDisplayState == 2) return;
    g_rcImageVisible.left = 0;
    g_rcImageVisible.bottom = 0;
    g_rcImageVisible.right = BitmapWidth() - 1;
    g_rcImageVisible.top = BitmapHeight() - 1;
    ResetScrollState();
    ComputeImageArea();
    LayoutImage();
    UpdateScrollBars();
}
