/*
 * Replaces standard child controls with kit controls once the dialog's window exists.
 * EnumChildProc receives the dialog as its container and picks a kit class from each window's
 * class name and low style word. It hands the new object to the container, which deletes every
 * object it holds when it goes, and then subclasses the window. Windows that already have a
 * permanent window object are passed over, so a second pass from OnShowWindow leaves earlier
 * substitutions alone. The progress control paints the theme's background into a memory DC and
 * lets the standard control draw over it.
 */
#include "ProfUISMFCDlg.h"

IMPLEMENT_DYNAMIC(CProfUISMFCDlg, CExtResizableDialog)

BEGIN_MESSAGE_MAP(CProfUISMFCDlg, CExtResizableDialog)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CExtProgressCtrl, CProgressCtrl)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CGeneralSubclasserContainer::~CGeneralSubclasserContainer()
{
    for (INT_PTR i = 0; i < m_controls.GetSize(); ++i) delete m_controls[i];
    m_controls.RemoveAll();
}

int CGeneralSubclasserContainer::AddControl(CWnd* control)
{
    return static_cast<int>(m_controls.Add(control));
}

CProfUISMFCDlg::CProfUISMFCDlg(UINT templateId, CWnd* parent) : CExtResizableDialog(templateId, parent) {}

CProfUISMFCDlg::CProfUISMFCDlg(LPCSTR templateName, CWnd* parent) : CExtResizableDialog(templateName, parent) {}

CProfUISMFCDlg::~CProfUISMFCDlg()
{
    // The dialog's window (and with it the controls' windows) goes before the control objects.
    if (m_hWnd != nullptr) DestroyWindow();
}

void CProfUISMFCDlg::DoDataExchange(CDataExchange*) {}

BOOL CProfUISMFCDlg::OnInitDialog()
{
    CExtResizableDialog::OnInitDialog();
    SubclassChildren();
    return TRUE;
}

void CProfUISMFCDlg::OnShowWindow(BOOL show, UINT)
{
    Default();
    if (m_bAutoSubclassOnShow && show) SubclassChildren();
}

void CProfUISMFCDlg::SubclassChildren()
{
    EnumSubclassChildren();
    ShowSizeGrip(false);
}

// EnumChildWindows reaches grandchildren too; the dialog is passed as its container base, so the
// static callback can cast the LPARAM straight back.
void CProfUISMFCDlg::EnumSubclassChildren()
{
    ::EnumChildWindows(m_hWnd, &CProfUISMFCDlg::EnumChildProc,
                       reinterpret_cast<LPARAM>(static_cast<CGeneralSubclasserContainer*>(this)));
}

BOOL CALLBACK CProfUISMFCDlg::EnumChildProc(HWND child, LPARAM container)
{
    if (CWnd::FromHandlePermanent(child) != nullptr) return TRUE;
    auto* owner = reinterpret_cast<CGeneralSubclasserContainer*>(container);
    char name[201] = {};
    ::GetClassNameA(child, name, 200);
    // Only the low word of the style is kept, and the button kinds below must match it exactly: 2
    // or 3 is a check box, 7 a group box, 4 or 9 a radio button, and anything else a push button.
    DWORD style = static_cast<DWORD>(::GetWindowLongPtrA(child, GWL_STYLE)) & 0xFFFF;
    CWnd* control = nullptr;
    bool groupBox = false;
    if (lstrcmpiA(name, "edit") == 0) {
        control = new CExtEdit;
    } else if (lstrcmpiA(name, "Static") == 0) {
        control = new CExtLabel;
    } else if (lstrcmpiA(name, "BUTTON") == 0) {
        if (style == 2 || style == 3) control = new CExtCheckBox;
        else if (style == 7) {
            control = new CExtGroupBox;
            groupBox = true;
        } else if (style == 9 || style == 4)
            control = new CExtRadioButton;
        else
            control = new CExtButton;
    } else if (lstrcmpiA(name, "msctls_progress32") == 0) {
        control = new CExtProgressCtrl;
    } else if (lstrcmpiA(name, "ComboBox") == 0) {
        control = new CExtComboBox;
    }
    if (control == nullptr) return TRUE;
    // The object is stored before subclassing, so the container deletes it whether or not
    // SubclassWindow succeeds.
    owner->AddControl(control);
    control->SubclassWindow(child);
    if (groupBox) {
        static_cast<CExtGroupBox*>(control)->SetFrameStyle(CExtGroupBox::styleRounded);
        // A group box goes to the bottom of the Z order, so the controls inside its frame are
        // drawn over it.
        control->SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    return TRUE;
}

void CExtProgressCtrl::OnPaint()
{
    CRect client;
    GetClientRect(&client);
    CPaintDC paint(this);
    if (paint.m_hDC == nullptr) return;
    CExtMemoryDC dc(&paint, &client, CExtMemoryDC::optToMemory | CExtMemoryDC::optFillSurface);
    CExtPaintManager* manager = g_PaintManager.GetPM();
    if (manager->IsBackgroundThemed(this)) {
        // Visible children keep their own pixels.
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (!::IsWindowVisible(child)) continue;
            CRect rect;
            ::GetWindowRect(child, &rect);
            ScreenToClient(&rect);
            dc.ExcludeClipRect(&rect);
        }
        manager->PaintBackground(dc, this);
    } else {
        dc.FillSolidRect(&client, manager->GetColor(CExtPaintManager::colorDialogFace, this));
    }
    // The standard control then draws its bar into the same memory DC, whose handle is passed as
    // the WPARAM of WM_PAINT.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
    manager->OnPaintSessionComplete(this);
}
