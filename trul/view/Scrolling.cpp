// The view's two child scroll bars: their ranges, places and visibility, and scrolling the visible region in
// whole zoom blocks by line, page and released thumb.
#include "Display.h"

namespace {

// A line click moves at most this many scroll positions, and fewer when the position is closer
// than that to either end.
const int kLineStep = 10;

// Reads the bar's own WS_VISIBLE style bit, so a bar counts as shown even when its parent is
// hidden; a null bar is never shown.
bool IsShown(HWND bar)
{
    return bar != nullptr && (::GetWindowLongPtrA(bar, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The range starts at 1, so positions run from 1 to maximum. Range and position are set without
// redrawing, because MoveWindow with TRUE repaints the bar afterwards. A null bar is left alone.
void ShowScrollState(HWND bar, int maximum, int position, int x, int y, int width, int height)
{
    if (bar == nullptr) return;
    ::SetScrollRange(bar, SB_CTL, 1, maximum, FALSE);
    ::SetScrollPos(bar, SB_CTL, position, FALSE);
    ::MoveWindow(bar, x, y, width, height, TRUE);
    ::ShowWindow(bar, SW_SHOW);
}

// Repaints the image area at once, without erasing: the new region covers it.
void RepaintImage(HWND view)
{
    ::InvalidateRect(view, &g_rcImageArea, FALSE);
    ::UpdateWindow(view);
}

// Holds a thumb position to 1..maximum; with maximum 100, thumb 0 gives 1 and thumb 120 gives 100.
int ClampThumb(int thumb, int maximum)
{
    if (thumb < 1) return 1;
    return thumb > maximum ? maximum : thumb;
}

}  // namespace

void UpdateScrollBars()
{
    const RECT& dest = g_rcImageDest;
    // A bar appears only when its maximum exceeds 1; otherwise it is hidden if it is showing. The
    // horizontal bar sits 2 pixels below the destination rectangle and is 2 pixels wider than it.
    if (g_nHScrollMax > 1) {
        ShowScrollState(g_hHScrollBar, g_nHScrollMax, g_nHScrollPos, dest.left, dest.bottom + 2,
                        dest.right - dest.left + 2, g_nHScrollBarHeight);
    } else if (IsShown(g_hHScrollBar)) {
        ::ShowWindow(g_hHScrollBar, SW_HIDE);
    }
    if (g_nVScrollMax > 1) {
        // The vertical bar sits 2 pixels right of the destination rectangle and is 2 pixels taller
        // than it.
        ShowScrollState(g_hVScrollBar, g_nVScrollMax, g_nVScrollPos, dest.right + 2, dest.top, g_nVScrollBarWidth,
                        dest.bottom - dest.top + 2);
    } else if (IsShown(g_hVScrollBar)) {
        ::ShowWindow(g_hVScrollBar, SW_HIDE);
    }
}

// Works out a move in scroll positions, then shifts the visible region by g_nHScrollStep pixels
// per position, held inside the rounded image width.
void HorizontalScroll(HWND view, int position, int code)
{
    const int p = g_nHScrollPos;
    const int m = g_nHScrollMax;
    // With m 50 and divisor 10, a page is 5 positions; when m is below the divisor, page is 0 and
    // a page click moves one position.
    const int page = m / g_nScrollPageDivisor;
    int delta = 0;
    switch (code) {
    case SB_LINELEFT:
        if (p <= 1) return;
        delta = -(p - 1 < kLineStep ? p - 1 : kLineStep);
        break;
    case SB_LINERIGHT:
        if (p >= m) return;
        delta = m - p < kLineStep ? m - p : kLineStep;
        break;
    case SB_PAGELEFT:
        if (p <= 1) return;
        delta = page <= 0 ? -1 : -page;
        // Keeps the new position at least 1: p 3 with page 5 gives delta -2 and position 1.
        if (p + delta <= 0) delta = 1 - p;
        break;
    case SB_PAGERIGHT:
        if (p >= m) return;
        delta = page <= 0 ? 1 : page;
        if (p + delta > m) delta = m - p;
        break;
    case SB_THUMBPOSITION:
        // Only a released thumb moves the image; a position from outside the bar's range is held to it.
        if (m < 1) return;
        delta = ClampThumb(position, m) - p;
        break;
    default: return;
    }
    if (delta == 0) return;

    const int imgW = RoundToDenominator(static_cast<int>(g_bmiDisplay.bmiHeader.biWidth));
    int shift = g_nHScrollStep * delta;
    // The pixel shift is cut so the region's right edge stays at most imgW-1 and its left edge at
    // least 0.
    if (delta > 0 && g_rcImageVisible.right + shift > imgW - 1) shift = imgW - 1 - g_rcImageVisible.right;
    if (delta < 0 && g_rcImageVisible.left + shift < 0) shift = -g_rcImageVisible.left;
    g_rcImageVisible.left += shift;
    g_rcImageVisible.right += shift;
    g_nHScrollPos = p + delta;
    if (g_hHScrollBar != nullptr) ::SetScrollPos(g_hHScrollBar, SB_CTL, g_nHScrollPos, TRUE);
    RepaintImage(view);
}

void VerticalScroll(HWND view, int position, int code)
{
    const int p = g_nVScrollPos;
    const int m = g_nVScrollMax;
    const int page = m / g_nScrollPageDivisor;
    // up is positive when moving towards position 1; the position becomes p - up.
    int up = 0;  // positions towards the top of the image
    switch (code) {
    case SB_LINEUP:
        if (p <= 1) return;
        up = p - 1 < kLineStep ? p - 1 : kLineStep;
        break;
    case SB_LINEDOWN:
        if (p >= m) return;
        up = -(m - p < kLineStep ? m - p : kLineStep);
        break;
    case SB_PAGEUP:
        if (p <= 1) return;
        up = page <= 0 ? 1 : page;
        // p 3 with page 5 gives up 2, landing on position 1.
        if (p - up < 1) up = p - 1;
        break;
    case SB_PAGEDOWN:
        if (p >= m) return;
        up = page <= 0 ? -1 : -page;
        // p 48, m 50, page 5: p - up would be 53, so up becomes -2 and the position 50.
        if (p - up > m) up = p - m;
        break;
    case SB_THUMBPOSITION:
        if (m < 1) return;
        // Thumb 30 from position 10 gives up -20.
        up = p - ClampThumb(position, m);
        break;
    default: return;
    }
    if (up == 0) return;

    const int imgH = RoundToDenominator(static_cast<int>(g_bmiDisplay.bmiHeader.biHeight));
    int shift = g_nVScrollStep * up;
    // A positive up raises both edges, held so the top stays at most imgH-1; a negative one lowers
    // them, held so the bottom stays at least 0.
    if (up > 0 && g_rcImageVisible.top + shift > imgH - 1) shift = imgH - 1 - g_rcImageVisible.top;
    if (up < 0 && g_rcImageVisible.bottom + shift < 0) shift = -g_rcImageVisible.bottom;
    g_rcImageVisible.top += shift;
    g_rcImageVisible.bottom += shift;
    g_nVScrollPos = p - up;
    if (g_hVScrollBar != nullptr) ::SetScrollPos(g_hVScrollBar, SB_CTL, g_nVScrollPos, TRUE);
    RepaintImage(view);
}
