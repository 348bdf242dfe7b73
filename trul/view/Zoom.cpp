// The zoom table, the zoom change that keeps the centre of the visible region, and the zoom menu's marks.
#include "Display.h"

#include "TrulResource.h"
#include "TrulView.h"

#include <cstring>

namespace {

// Maps each zoom command to a screen-per-image ratio, a scroll page divisor and a label, and
// performs zoom changes. ApplyZoomValues copies the row for g_nZoomCommand into the zoom globals.
// ChangeZoom sets the new command and rescales the visible image region by how many image pixels a
// screen pixel covers before and after. It then keeps the region's centre, resets scrolling, lays
// the image out again, updates the scroll bars and the menu marks, and repaints the frame. ZoomIn,
// ZoomOut, the range check and the menu loop all treat ID_ZOOM_20 to ID_ZOOM_500 as consecutive
// ids.
struct ZoomEntry {
    int command;
    int numerator;
    int denominator;
    int pageDivisor;
    const char* label;
};

// Each ratio is numerator over denominator, for example 125% = 5/4. The page divisor is 10 up to
// 100% and grows to 20 at 500%.
const ZoomEntry kZoomTable[] = {
    {ID_ZOOM_20, 1, 5, 10, "20%"},   {ID_ZOOM_25, 1, 4, 10, "25%"},   {ID_ZOOM_50, 1, 2, 10, "50%"},
    {ID_ZOOM_75, 3, 4, 10, "75%"},   {ID_ZOOM_100, 1, 1, 10, "100%"}, {ID_ZOOM_125, 5, 4, 11, "125%"},
    {ID_ZOOM_150, 3, 2, 12, "150%"}, {ID_ZOOM_175, 7, 4, 13, "175%"}, {ID_ZOOM_200, 2, 1, 14, "200%"},
    {ID_ZOOM_250, 5, 2, 15, "250%"}, {ID_ZOOM_300, 3, 1, 16, "300%"}, {ID_ZOOM_400, 4, 1, 18, "400%"},
    {ID_ZOOM_500, 5, 1, 20, "500%"},
};

// The zoom values of g_nZoomCommand; any other command leaves them as they are.
void ApplyZoomValues()
{
    for (const ZoomEntry& entry : kZoomTable) {
        if (entry.command != g_nZoomCommand) continue;
        g_nZoomNumerator = entry.numerator;
        g_nZoomDenominator = entry.denominator;
        g_nScrollPageDivisor = entry.pageDivisor;
        // A label longer than the buffer is cut short and still terminated.
        std::strncpy(g_szZoomLabel, entry.label, sizeof g_szZoomLabel - 1);
        g_szZoomLabel[sizeof g_szZoomLabel - 1] = '\0';
        return;
    }
}

}  // namespace

void CTrulView::ApplyZoomTable()
{
    ApplyZoomValues();
}

void CTrulView::ZoomIn(CWnd* window)
{
    // At 500% nothing happens; otherwise the id one higher is passed on.
    if (g_nZoomCommand != ID_ZOOM_500)
        ChangeZoom(window != nullptr ? window->GetSafeHwnd() : nullptr, g_nZoomCommand + 1);
}

void CTrulView::ZoomOut(CWnd* window)
{
    if (g_nZoomCommand != ID_ZOOM_20)
        ChangeZoom(window != nullptr ? window->GetSafeHwnd() : nullptr, g_nZoomCommand - 1);
}

void ChangeZoom(HWND view, int zoomCommand)
{
    // Out-of-range ids leave the zoom and the region unchanged.
    if (zoomCommand < ID_ZOOM_20 || zoomCommand > ID_ZOOM_500) return;
    RECT& visible = g_rcImageVisible;
    const int oldWidth = visible.right - visible.left + 1;
    // The region's top is the larger row number, so height is top minus bottom.
    const int oldHeight = visible.top - visible.bottom + 1;

    // Image pixels per 1000 screen pixels, before and after.
    const int before = ScreenToDib(1000);
    g_nZoomCommand = zoomCommand;
    ApplyZoomValues();
    const int after = ScreenToDib(1000);
    // From 100% to 200%, before = 1000 and after = 1000 * 1 / 2 = 500, so a width of 800 becomes
    // 400 and the left edge moves right by (800 - 400) / 2 = 200.
    const int newWidth = oldWidth * after / before;
    const int newHeight = oldHeight * after / before;

    // The new region keeps the old one's centre; the layout fits its size and clamps it to the image.
    int left = visible.left + (oldWidth - newWidth) / 2;
    // Rounds down to a multiple of the new denominator: at 25% (1/4), a left edge of 203 becomes
    // 200.
    visible.left = RoundToDenominator(left < 0 ? 0 : left);
    const int lastRow = static_cast<int>(g_bmiDisplay.bmiHeader.biHeight) - 1;
    int top = visible.top - (oldHeight - newHeight) / 2;
    // After clamping to the last row, top's distance from that row is made a multiple of the
    // numerator. At 200% with last row 3119, top 3000 becomes 3119 - 2 * (119 / 2) = 3001.
    visible.top = RoundFromEnd(top < lastRow ? top : lastRow, lastRow);

    ResetScrollState();
    LayoutImage();
    UpdateScrollBars();
    UpdateZoomMenu(zoomCommand);
    // A null view, as the benchmark passes, updates the state but does not repaint.
    if (view != nullptr) {
        ::InvalidateRect(view, &g_rcImageFrame, TRUE);
        ::UpdateWindow(view);
    }
}

void UpdateZoomMenu(int zoomCommand)
{
    CWnd* mainWnd = AfxGetMainWnd();
    HMENU menu = mainWnd != nullptr ? ::GetMenu(mainWnd->GetSafeHwnd()) : nullptr;
    if (menu == nullptr) return;
    // Checks only the chosen zoom, and greys every item unless g_nDisplayState is 1.
    for (int id = ID_ZOOM_20; id <= ID_ZOOM_500; ++id) {
        ::CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (id == zoomCommand ? MF_CHECKED : MF_UNCHECKED));
        ::EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (g_nDisplayState == 1 ? MF_ENABLED : MF_GRAYED));
    }
}
