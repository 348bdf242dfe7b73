/*
 * Standard controls are subclassed so they draw through the global paint manager. Text labels,
 * push buttons and progress bars paint into a CExtMemoryDC over their client area, fill the
 * background with PaintParentBackground, draw their content and then tell the manager the paint
 * session is complete. Group boxes draw their frame straight onto the window. Any other style of
 * these controls falls back to the system's drawing through Default(). KitCreateControlFor chooses
 * which kit class should wrap an existing control window.
 */
#include "KitControls.h"

#include "MemoryDC.h"

IMPLEMENT_DYNAMIC(CExtLabel, CStatic)
IMPLEMENT_DYNAMIC(CExtButton, CButton)
IMPLEMENT_DYNAMIC(CExtCheckBox, CExtButton)
IMPLEMENT_DYNAMIC(CExtRadioButton, CExtButton)
IMPLEMENT_DYNAMIC(CExtGroupBox, CExtButton)
IMPLEMENT_DYNAMIC(CExtEdit, CEdit)
IMPLEMENT_DYNAMIC(CExtComboBox, CComboBox)
IMPLEMENT_DYNAMIC(CExtScrollBar, CScrollBar)
IMPLEMENT_DYNAMIC(CExtSpinWnd, CSpinButtonCtrl)
IMPLEMENT_DYNAMIC(CExtProgressWnd, CProgressCtrl)

BEGIN_MESSAGE_MAP(CExtLabel, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CExtButton, CButton)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CExtGroupBox, CExtButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CExtProgressWnd, CProgressCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// Fills the control's whole client area. The manager paints it when it reports a themed
// background; otherwise the area gets the dialog face colour.
void PaintParentBackground(CDC& dc, CWnd* control)
{
    CExtPaintManager* manager = g_PaintManager.GetPM();
    CRect client;
    control->GetClientRect(&client);
    if (manager->IsBackgroundThemed(control)) manager->PaintBackground(dc, control);
    else
        dc.FillSolidRect(&client, manager->GetColor(CExtPaintManager::colorDialogFace, control));
}

}  // namespace

BOOL CExtLabel::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased so it is not cleared before painting; text labels cover
    // their whole client area in OnPaint, which avoids flicker.
    return TRUE;
}

void CExtLabel::OnPaint()
{
    DWORD style = GetStyle();
    DWORD kind = style & SS_TYPEMASK;
    // Only the text kinds are drawn here; SS_SIMPLE and SS_LEFTNOWORDWRAP also come here but keep
    // to one unwrapped line.
    if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_LEFTNOWORDWRAP && kind != SS_SIMPLE) {
        Default();  // icons, bitmaps, frames: the system's drawing
        return;
    }
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    // Drawing goes into memory over the client rectangle and is copied to the window when dc goes
    // out of scope, after the session-complete call below.
    CExtMemoryDC dc(&paint, &client);
    PaintParentBackground(dc, this);
    CString text;
    GetWindowText(text);
    CFont* font = GetFont();
    // Selects the control's own font only when one is set; the old font is selected back before
    // the memory DC is flushed.
    HGDIOBJ old = font != nullptr ? dc.SelectObject(font->m_hObject) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsWindowEnabled() ? g_PaintManager->GetColor(CExtPaintManager::colorDialogText, this)
                                      : ::GetSysColor(COLOR_GRAYTEXT));
    // Example: SS_RIGHT gives DT_RIGHT | DT_WORDBREAK, and SS_SIMPLE gives DT_LEFT with no word
    // break.
    UINT format = kind == SS_CENTER ? DT_CENTER : kind == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    if (kind != SS_LEFTNOWORDWRAP && kind != SS_SIMPLE) format |= DT_WORDBREAK;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    dc.DrawText(text, &client, format);
    if (old != nullptr) dc.SelectObject(old);
    g_PaintManager->OnPaintSessionComplete(this);
}

BOOL CExtButton::OnEraseBkgnd(CDC* dc)
{
    DWORD kind = GetStyle() & BS_TYPEMASK;
    // Push buttons skip erasing because OnPaint covers them completely; every other button kind
    // keeps the default erase.
    if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON) return TRUE;
    (void)dc;
    return static_cast<BOOL>(Default());
}

void CExtButton::OnPaint()
{
    DWORD kind = GetStyle() & BS_TYPEMASK;
    if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON) {
        Default();
        return;
    }
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CExtMemoryDC dc(&paint, &client);
    PaintParentBackground(dc, this);
    CString text;
    GetWindowText(text);
    CFont* font = GetFont();
    HGDIOBJ old = font != nullptr ? dc.SelectObject(font->m_hObject) : nullptr;
    // The button state bits give the pressed and focused flags passed to the manager.
    UINT state = GetState();
    g_PaintManager->PaintPushButton(dc, client, text, (state & BST_PUSHED) != 0, (state & BST_FOCUS) != 0,
                                    IsWindowEnabled() != FALSE, kind == BS_DEFPUSHBUTTON);
    if (old != nullptr) dc.SelectObject(old);
    g_PaintManager->OnPaintSessionComplete(this);
}

void CExtGroupBox::SetFrameStyle(int style)
{
    m_nFrameStyle = style;
    // The style can be set before the window exists; a repaint is only requested once it does.
    if (m_hWnd != nullptr) Invalidate();
}

void CExtGroupBox::OnPaint()
{
    if (m_nFrameStyle == styleSystem) {
        Default();
        return;
    }
    // No memory DC and no background fill here, so the box's interior is left as the window
    // already shows it.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CString text;
    GetWindowText(text);
    CFont* font = GetFont();
    HGDIOBJ old = font != nullptr ? dc.SelectObject(font->m_hObject) : nullptr;
    CSize extent = dc.GetTextExtent(text);
    CRect frame = client;
    // The frame line starts half a text height down so it passes through the middle of the
    // caption; for a 14-pixel font it starts 7 pixels from the top.
    frame.top += extent.cy / 2;
    COLORREF color = g_PaintManager->GetColor(CExtPaintManager::colorControlFrame, this);
    CPen pen(PS_SOLID, 1, color);
    HGDIOBJ oldPen = dc.SelectObject(pen.m_hObject);
    // A null brush keeps Rectangle and RoundRect from filling the interior; only the outline is
    // drawn.
    HGDIOBJ oldBrush = dc.SelectObject(::GetStockObject(NULL_BRUSH));
    // Rounded uses 8x8 corners, etched uses the system shadow and highlight colours instead of the
    // pen, and flat or any other value draws a plain rectangle.
    if (m_nFrameStyle == styleRounded) dc.RoundRect(&frame, CPoint(8, 8));
    else if (m_nFrameStyle == styleEtched) {
        dc.Draw3dRect(&frame, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DHILIGHT));
    } else {
        dc.Rectangle(&frame);
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    if (!text.IsEmpty()) {
        // The caption patch runs from 8 to 12 + text width pixels from the left and is filled with
        // the face colour to hide the frame line, which leaves 2 pixels of padding on each side of
        // the text.
        CRect label(client.left + 8, client.top, client.left + 12 + extent.cx, client.top + extent.cy);
        dc.FillSolidRect(&label, g_PaintManager->GetColor(CExtPaintManager::colorDialogFace, this));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(g_PaintManager->GetColor(CExtPaintManager::colorDialogText, this));
        dc.TextOut(label.left + 2, label.top, text);
    }
    if (old != nullptr) dc.SelectObject(old);
}

BOOL CExtProgressWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CExtProgressWnd::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CExtMemoryDC dc(&paint, &client);
    int lower = 0, upper = 0;
    // The range and position go to the manager, which draws nothing inside the frame when upper is
    // not above lower.
    GetRange(lower, upper);
    g_PaintManager->PaintProgress(dc, client, lower, upper, GetPos(), (GetStyle() & PBS_VERTICAL) != 0);
    g_PaintManager->OnPaintSessionComplete(this);
}

CWnd* KitCreateControlFor(HWND control)
{
    // The zero-filled buffer leaves an empty name when GetClassNameA fails, so no comparison
    // matches and NULL is returned.
    char name[64] = {};
    ::GetClassNameA(control, name, sizeof(name));
    DWORD style = static_cast<DWORD>(::GetWindowLongPtrA(control, GWL_STYLE));
    if (lstrcmpiA(name, "Static") == 0) return new CExtLabel;
    if (lstrcmpiA(name, "Edit") == 0) return new CExtEdit;
    if (lstrcmpiA(name, "ComboBox") == 0) return new CExtComboBox;
    if (lstrcmpiA(name, PROGRESS_CLASSA) == 0) return new CExtProgressWnd;
    if (lstrcmpiA(name, UPDOWN_CLASSA) == 0) return new CExtSpinWnd;
    // Scroll bars that are size grips are left alone.
    if (lstrcmpiA(name, "ScrollBar") == 0) return (style & SBS_SIZEGRIP) ? nullptr : new CExtScrollBar;
    if (lstrcmpiA(name, "Button") == 0) {
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX: return new CExtGroupBox;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return new CExtCheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return new CExtRadioButton;
        // Owner-drawn buttons keep their owner's drawing.
        case BS_OWNERDRAW: return nullptr;
        // Push, default push and any other remaining button kinds get CExtButton. Each non-null
        // result is a new heap object handed to the caller.
        default: return new CExtButton;
        }
    }
    return nullptr;
}
