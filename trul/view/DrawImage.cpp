// Drawing the view: the visible region of the display bitmap stretched onto its destination, rows and columns
// dropped rather than blended, with one-pixel frames around the image and around each scroll bar shown.
#include "Display.h"

namespace {

bool IsShown(HWND bar)
{
    return bar != nullptr && (::GetWindowLongPtrA(bar, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace

void BlitVisibleRegion(HDC dc)
{
    if (g_pDisplayBits == nullptr || g_hDisplayDib == nullptr) return;
    HDC memory = ::CreateCompatibleDC(dc);
    if (memory == nullptr) return;
    HGDIOBJ previous = ::SelectObject(memory, g_hDisplayDib);
    const RECT& visible = g_rcImageVisible;
    const RECT& dest = g_rcImageDest;
    const int height = static_cast<int>(g_bmiDisplay.bmiHeader.biHeight);
    const int sourceWidth = visible.right - visible.left + 1;
    const int sourceHeight = visible.top - visible.bottom + 1;
    const int destWidth = dest.right - dest.left + 1;
    const int destHeight = dest.bottom - dest.top + 1;
    // The bitmap's own coordinates run top-down: memory row top is row height - 1 - top.
    if (sourceWidth > 0 && sourceHeight > 0 && destWidth > 0 && destHeight > 0) {
        ::StretchBlt(dc, dest.left, dest.top, destWidth, destHeight, memory, visible.left, height - 1 - visible.top,
                     sourceWidth, sourceHeight, SRCCOPY);
    }
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
}

void DrawImageAndFrames(HDC dc)
{
    HGDIOBJ previousBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::SetStretchBltMode(dc, COLORONCOLOR);
    BlitVisibleRegion(dc);

    const RECT& dest = g_rcImageDest;
    ::Rectangle(dc, dest.left - 1, dest.top - 1, dest.right + 2, dest.bottom + 2);
    const bool hBar = IsShown(g_hHScrollBar);
    const bool vBar = IsShown(g_hVScrollBar);
    if (hBar) ::Rectangle(dc, dest.left - 1, dest.bottom + 2, dest.right + 2, dest.bottom + g_nHScrollBarHeight + 2);
    if (vBar) ::Rectangle(dc, dest.right + 2, dest.top - 1, dest.right + g_nVScrollBarWidth + 2, dest.bottom + 2);
    if (hBar && vBar) {
        ::Rectangle(dc, dest.right + 2, dest.bottom + 2, dest.right + g_nVScrollBarWidth + 2,
                    dest.bottom + g_nHScrollBarHeight + 2);
    }
    ::SelectObject(dc, previousBrush);
}
