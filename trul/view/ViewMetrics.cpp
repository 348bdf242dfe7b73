// The view's metrics (character size, screen-derived sizes, scroll-bar sizes), the image area inside the client
// area, and the view's resizing.
#include "Display.h"

// Derives the view's sizes. InitViewMetrics reads the font's average character width and line
// height and the screen and scroll-bar sizes, then places the window at nine tenths of the screen,
// one line below the top. ComputeImageArea insets the image area by one character width from each
// client edge and puts a frame one pixel outside it. ResizeView, on each new client size,
// recomputes that area, resets scrolling, lays the image out again, updates the bars and repaints.
void InitViewMetrics(HWND view)
{
    HDC dc = ::GetDC(view);
    TEXTMETRICA metrics = {};
    if (dc != nullptr) {
        ::GetTextMetricsA(dc, &metrics);
        ::ReleaseDC(view, dc);
    }
    g_nCharWidth = metrics.tmAveCharWidth;
    g_nLineHeight = metrics.tmHeight + metrics.tmExternalLeading;

    g_nScreenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    g_nScreenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    g_nViewWindowWidth = 9 * g_nScreenWidth / 10;
    g_nViewWindowHeight = 9 * g_nScreenHeight / 10;
    g_ptMinTrackSize.x = g_nScreenWidth / 4;
    g_ptMinTrackSize.y = g_nScreenHeight / 4;
    g_nHScrollBarHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    g_nVScrollBarWidth = ::GetSystemMetrics(SM_CXVSCROLL);

    // This centres the window, one pixel left: a 1920 x 1080 screen gives a 1728 x 972 window at x
    // = (1920 - 1728) / 2 - 1 = 95.
    int x = (g_nScreenWidth - g_nViewWindowWidth) / 2 - 1;
    if (x < 0) x = 0;
    int y = g_nLineHeight < 0 ? 0 : g_nLineHeight;
    ::MoveWindow(view, x, y, g_nViewWindowWidth, g_nViewWindowHeight, TRUE);
}

void ComputeImageArea()
{
    g_rcImageArea.left = g_nCharWidth;
    g_rcImageArea.top = g_nCharWidth;
    g_rcImageArea.right = g_nClientWidth - g_nCharWidth;
    g_rcImageArea.bottom = g_nClientHeight - g_nCharWidth;
    g_rcImageFrame.left = g_rcImageArea.left - 1;
    g_rcImageFrame.top = g_rcImageArea.top - 1;
    g_rcImageFrame.right = g_rcImageArea.right + 2;
    g_rcImageFrame.bottom = g_rcImageArea.bottom + 2;
}

void ResizeView(HWND view, int cx, int cy)
{
    g_nClientWidth = cx;
    g_nClientHeight = cy;
    ComputeImageArea();
    ResetScrollState();
    LayoutImage();
    UpdateScrollBars();
    ::InvalidateRect(view, nullptr, TRUE);
}
