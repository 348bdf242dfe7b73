// The kit's two themes.
#include "PaintManager.h"

IMPLEMENT_DYNCREATE(CExtPaintManagerXP, CExtPaintManager)
IMPLEMENT_DYNCREATE(CExtPaintManagerStudio2005, CExtPaintManager)

COLORREF CExtPaintManagerXP::GetColor(int index, CObject* helper, LPARAM lParam)
{
    switch (index) {
    // The face is the system's 3D face moved 20 percent of the way toward white.
    case colorDialogFace: return KitBlend(::GetSysColor(COLOR_3DFACE), RGB(255, 255, 255), 20);
    // Control frames are the system shadow moved 30 percent of the way toward the highlight
    // colour.
    case colorControlFrame: return KitBlend(::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_HIGHLIGHT), 30);
    default: return CExtPaintManager::GetColor(index, helper, lParam);
    }
}

COLORREF CExtPaintManagerStudio2005::GetColor(int index, CObject* helper, LPARAM lParam)
{
    switch (index) {
    case colorDialogFace: return RGB(238, 237, 229);
    case colorControlFrame: return RGB(172, 168, 153);
    case colorHighlight: return RGB(193, 210, 238);
    default: return CExtPaintManager::GetColor(index, helper, lParam);
    }
}

// Any window helper gets the gradient; a null or non-window helper makes OnEraseBkgnd fall back to
// the flat face colour.
bool CExtPaintManagerStudio2005::IsBackgroundThemed(CObject* helper)
{
    // Dialogs and their kit controls stand on the gradient.
    return helper != nullptr && helper->IsKindOf(RUNTIME_CLASS(CWnd));
}

// One row at a time is filled with a blend whose weight is the row's distance below the top-level
// client's top, as a percentage of that client's height. Example: a client 200 high, and a child
// whose top is 50 below it; the child's first row gets level 25.
void CExtPaintManagerStudio2005::PaintBackground(CDC& dc, CWnd* wnd)
{
    CRect rect;
    wnd->GetClientRect(&rect);
    // Relative to the top-level window, so children continue their parent's gradient.
    CWnd* top = wnd->GetTopLevelParent();
    CRect topRect;
    top->GetClientRect(&topRect);
    top->ClientToScreen(&topRect);
    CRect own = rect;
    wnd->ClientToScreen(&own);
    // A zero-height top-level client would divide by zero, so 1 is used instead.
    int height = topRect.Height() > 0 ? topRect.Height() : 1;
    COLORREF top_color = RGB(250, 250, 247), bottom_color = GetColor(colorDialogFace, wnd);
    for (int y = rect.top; y < rect.bottom; ++y) {
        int level = (own.top - topRect.top + (y - rect.top)) * 100 / height;
        dc.FillSolidRect(rect.left, y, rect.Width(), 1, KitBlend(top_color, bottom_color, level));
    }
}
