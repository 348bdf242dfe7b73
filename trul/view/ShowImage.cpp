// Showing an image buffer in the view, and clearing the view.
#include "Display.h"
#include "TrulView.h"

void CTrulView::ShowImageBuffer(int buffer)
{
    // The visible region kept from before is laid out again, so the other buffer shows at the same place.
    ComputeImageArea();
    ResetScrollState();
    LayoutImage();
    UpdateScrollBars();
    CopyBufferToDisplay(this, buffer != 1);
    g_bImageShown = 1;
    g_nDisplayState = 1;
    Invalidate(TRUE);
}

void CTrulView::ClearView()
{
    ::SetRectEmpty(&g_rcImageVisible);
    HDC dc = ::GetDC(m_hWnd);
    if (dc != nullptr) {
        RECT client = {};
        ::GetClientRect(m_hWnd, &client);
        ::DPtoLP(dc, reinterpret_cast<POINT*>(&client), 2);
        ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));
        ::ReleaseDC(m_hWnd, dc);
    }
    g_bImageShown = 0;
    g_nDisplayState = 0;
    Invalidate(TRUE);
}
