/*
 * Wires two dialog classes to Windows messages. CExtResDlg answers background erasing and control
 * colouring from whatever theme g_PaintManager holds, and as a paint-manager bridge it redraws
 * itself and its children when the theme changes. CExtResizableDialog records its first client and
 * window sizes in OnInitDialog. OnSize then moves anchored controls by percentages of the growth
 * since that first size, and OnGetMinMaxInfo stops the window shrinking below it. It also owns the
 * kit objects it attaches to its standard child controls.
 */
#include "ResizableDialog.h"

IMPLEMENT_DYNAMIC(CExtResDlg, CDialog)
IMPLEMENT_DYNAMIC(CExtResizableDialog, CExtResDlg)

BEGIN_MESSAGE_MAP(CExtResDlg, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CExtResizableDialog, CExtResDlg)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CExtResDlg::CExtResDlg() = default;
CExtResDlg::CExtResDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
CExtResDlg::CExtResDlg(LPCSTR templateName, CWnd* parent) : CDialog(templateName, parent) {}

BOOL CExtResDlg::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

// Before the window exists there is nothing to redraw. RDW_ERASE makes OnEraseBkgnd run again with
// the new theme, and RDW_ALLCHILDREN carries the repaint into the controls.
void CExtResDlg::PmBridge_OnPaintManagerChanged(CExtPaintManager*)
{
    if (m_hWnd != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The theme either paints its own background or gives a flat dialog-face colour. The paint session
// is closed in both cases so the theme can drop per-window caches. Returning TRUE tells Windows
// the background is done, so it does not erase it again.
BOOL CExtResDlg::OnEraseBkgnd(CDC* dc)
{
    CExtPaintManager* manager = g_PaintManager.GetPM();
    if (manager->IsBackgroundThemed(this)) {
        manager->PaintBackground(*dc, this);
    } else {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, manager->GetColor(CExtPaintManager::colorDialogFace, this));
    }
    manager->OnPaintSessionComplete(this);
    return TRUE;
}

HBRUSH CExtResDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    // Edit controls keep the system's own colours and brush; only the other controls are drawn on
    // the theme's face.
    if (ctlColor == CTLCOLOR_EDIT) return reinterpret_cast<HBRUSH>(Default());
    // Texts and buttons stand on the theme's face colour.
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(g_PaintManager->GetColor(CExtPaintManager::colorDialogText, wnd));
    return g_PaintManager->GetBrush(CExtPaintManager::colorDialogFace, this);
}

// The gripper is shown by default; the flag only takes effect when OnInitDialog creates it.
CExtResizableDialog::CExtResizableDialog() : m_hGrip(nullptr), m_bShowGrip(true) {}

CExtResizableDialog::CExtResizableDialog(UINT templateId, CWnd* parent)
    : CExtResDlg(templateId, parent), m_hGrip(nullptr), m_bShowGrip(true)
{
}

CExtResizableDialog::CExtResizableDialog(LPCSTR templateName, CWnd* parent)
    : CExtResDlg(templateName, parent), m_hGrip(nullptr), m_bShowGrip(true)
{
}

CExtResizableDialog::~CExtResizableDialog()
{
    // The kit controls' windows go with the dialog's; an object that still has one lets it go first.
    if (m_hWnd != nullptr) DestroyWindow();
    m_kitControls.clear();
}

// The client size taken here is the base every anchor's growth is measured from, and the whole
// window size becomes the minimum tracking size. Only a dialog with a sizing border gets a
// gripper; it is created at full client size and then moved into the corner by PlaceGrip.
BOOL CExtResizableDialog::OnInitDialog()
{
    BOOL result = CExtResDlg::OnInitDialog();
    CRect client, window;
    GetClientRect(&client);
    GetWindowRect(&window);
    m_initialClient = client.Size();
    m_minTrack = window.Size();
    m_anchors.clear();
    if (GetStyle() & WS_THICKFRAME) {
        m_hGrip =
            ::CreateWindowExA(0, "SCROLLBAR", nullptr,
                              WS_CHILD | SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN | (m_bShowGrip ? WS_VISIBLE : 0), 0,
                              0, client.Width(), client.Height(), m_hWnd, nullptr, AfxGetInstanceHandle(), nullptr);
        PlaceGrip();
    }
    return result;
}

// The gripper is one vertical-scrollbar width by one horizontal-scrollbar height, kept in the
// client's bottom-right corner.
void CExtResizableDialog::PlaceGrip()
{
    if (m_hGrip == nullptr) return;
    CRect client;
    GetClientRect(&client);
    int cx = ::GetSystemMetrics(SM_CXVSCROLL), cy = ::GetSystemMetrics(SM_CYHSCROLL);
    ::SetWindowPos(m_hGrip, HWND_TOP, client.right - cx, client.bottom - cy, cx, cy, SWP_NOACTIVATE);
}

// Storing the flag means a call made before OnInitDialog decides whether the gripper is created
// visible. SW_SHOWNA shows it without activating it.
void CExtResizableDialog::ShowSizeGrip(bool show)
{
    m_bShowGrip = show;
    if (m_hGrip != nullptr) ::ShowWindow(m_hGrip, show ? SW_SHOWNA : SW_HIDE);
}

// IsWindowVisible also looks at the parents, so this is false while the dialog itself is hidden.
bool CExtResizableDialog::IsSizeGripVisible() const
{
    return m_hGrip != nullptr && ::IsWindowVisible(m_hGrip);
}

// The stored rectangle is taken back to the first size, so an anchor added after resizing still
// moves correctly. Example: the dialog has grown 40 pixels wide, the control's left is 90 and
// topLeft.cx is 100; start.left becomes 50, and OnSize at the same growth puts it back at 90. The
// divisions truncate, so 7 pixels at 50 percent moves 3.
BOOL CExtResizableDialog::AddAnchor(UINT id, CSize topLeft, CSize bottomRight)
{
    HWND control = ::GetDlgItem(m_hWnd, static_cast<int>(id));
    if (control == nullptr) return FALSE;
    CRect rect;
    ::GetWindowRect(control, &rect);
    ScreenToClient(&rect);
    // The control's place as it would be at the first size.
    CRect client;
    GetClientRect(&client);
    CSize grown(client.Width() - m_initialClient.cx, client.Height() - m_initialClient.cy);
    rect.left -= grown.cx * topLeft.cx / 100;
    rect.top -= grown.cy * topLeft.cy / 100;
    rect.right -= grown.cx * bottomRight.cx / 100;
    rect.bottom -= grown.cy * bottomRight.cy / 100;
    m_anchors.push_back({control, rect, topLeft, bottomRight});
    return TRUE;
}

// Default runs first so the dialog's standard sizing is done before the controls move. A minimized
// dialog reports zero sizes, which would pull every anchored control to its smallest place, so
// that case is skipped.
void CExtResizableDialog::OnSize(UINT type, int cx, int cy)
{
    Default();
    if (type == SIZE_MINIMIZED) return;
    CSize grown(cx - m_initialClient.cx, cy - m_initialClient.cy);
    for (const Anchor& anchor : m_anchors) {
        // A control destroyed since it was anchored is passed over rather than moved.
        if (!::IsWindow(anchor.control)) continue;
        CRect rect = anchor.start;
        rect.left += grown.cx * anchor.topLeft.cx / 100;
        rect.top += grown.cy * anchor.topLeft.cy / 100;
        rect.right += grown.cx * anchor.bottomRight.cx / 100;
        rect.bottom += grown.cy * anchor.bottomRight.cy / 100;
        ::SetWindowPos(anchor.control, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PlaceGrip();
    // The whole client is invalidated because a themed gradient depends on the dialog's height.
    Invalidate();
}

void CExtResizableDialog::OnGetMinMaxInfo(MINMAXINFO* info)
{
    Default();
    // Before OnInitDialog the minimum is zero, and the system's own limits stay.
    if (m_minTrack.cx > 0 && m_minTrack.cy > 0) {
        info->ptMinTrackSize.x = m_minTrack.cx;
        info->ptMinTrackSize.y = m_minTrack.cy;
    }
}

// The gripper and any child that already has a permanent CWnd are skipped, so repeated calls
// replace nothing twice.
int CExtResizableDialog::SubclassChildControls()
{
    if (m_hWnd == nullptr) return 0;
    int count = 0;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == m_hGrip || CWnd::FromHandlePermanent(child) != nullptr) continue;
        // A child with no kit counterpart, or one that fails to subclass, is dropped here, and
        // unique_ptr frees its object. The objects kept in m_kitControls live as long as the
        // dialog object.
        std::unique_ptr<CWnd> control(KitCreateControlFor(child));
        if (!control || !control->SubclassWindow(child)) continue;
        m_kitControls.push_back(std::move(control));
        ++count;
    }
    return count;
}
