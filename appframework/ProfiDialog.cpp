/*
 * Ties a dialog's life to the general library. OnInitDialog reads the dialog's option text under
 * its options key and makes its help id current. OnDestroy writes the text back and restores the
 * help id that was current before. The remaining members are helpers for derived dialogs: caption,
 * text loading, radio groups and group-box order.
 */
#include "ProfiDialog.h"

#include "AppFrameworkIds.h"
#include "ProfiApp.h"
#include "TwxGen.h"

IMPLEMENT_DYNCREATE(CProfiDialog, CExtResizableDialog)
IMPLEMENT_DYNAMIC(CDlgPleaseWait, CProfiDialog)

BEGIN_MESSAGE_MAP(CProfiDialog, CExtResizableDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDlgPleaseWait, CProfiDialog)
END_MESSAGE_MAP()

CProfiDialog::CProfiDialog() : m_nHelpId(-1), m_nPrevHelpId(0) {}

CProfiDialog::CProfiDialog(UINT templateId, CWnd* parent)
    : CExtResizableDialog(templateId, parent), m_nHelpId(-1), m_nPrevHelpId(0)
{
}

CProfiDialog::CProfiDialog(UINT templateId, int helpId, CWnd* parent)
    : CExtResizableDialog(templateId, parent), m_nHelpId(helpId), m_nPrevHelpId(0)
{
}

CProfiDialog::~CProfiDialog()
{
    // A window still open goes now, while OnDestroy can still write the options and restore the help id.
    if (m_hWnd != nullptr) DestroyWindow();
}

int CProfiDialog::SetHelpId(int id)
{
    int previous = m_nHelpId;
    m_nHelpId = id;
    return previous;
}

BOOL CProfiDialog::OnInitDialog()
{
    CExtResizableDialog::OnInitDialog();
    // Without a key set beforehand, a named template gives its name, and a numeric one gives, for
    // id 131, "Dialog box 131".
    if (m_strOptionsKey.IsEmpty()) {
        if (m_lpszTemplateName != nullptr && !IS_INTRESOURCE(m_lpszTemplateName)) m_strOptionsKey = m_lpszTemplateName;
        else
            m_strOptionsKey.Format("Dialog box %d",
                                   static_cast<int>(LOWORD(reinterpret_cast<UINT_PTR>(m_lpszTemplateName))));
    }
    char key[256] = {};
    // The library gets a copy cut to 255 characters.
    lstrcpynA(key, m_strOptionsKey, sizeof(key));
    // The option text holds at most 499 characters plus the terminator; it is cleared first, so a
    // library call that writes nothing leaves it empty.
    char* options = m_strOptions.GetBuffer(500);
    options[0] = '\0';
    GenGetDialogOpts(m_hWnd, key, options, 500);
    options[499] = '\0';
    m_strOptions.ReleaseBuffer();
    // Only a positive help id is made current, and the id it replaces is kept for OnDestroy.
    if (m_nHelpId > 0) m_nPrevHelpId = GenSetHelpId(m_nHelpId);
    if (m_hWnd != nullptr) SubclassChildControls();
    if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
    return TRUE;
}

void CProfiDialog::OnDestroy()
{
    char key[256] = {};
    lstrcpynA(key, m_strOptionsKey, sizeof(key));
    // The library takes a writable buffer, so it gets a copy and the member stays unchanged.
    CString options = m_strOptions;
    GenSetDialogOpts(m_hWnd, key, options.GetBuffer());
    options.ReleaseBuffer();
    // The saved id goes back, and the id current at that moment is stored in its place.
    if (m_nHelpId > 0) m_nPrevHelpId = GenSetHelpId(m_nPrevHelpId);
    CExtResizableDialog::OnDestroy();
}

void CProfiDialog::HtmlHelp(DWORD_PTR data, UINT command)
{
    // The application class derives from CProfiApp; any other application gets no help from here.
    CProfiApp* app = DYNAMIC_DOWNCAST(CProfiApp, AfxGetApp());
    if (app != nullptr) app->ShowHelp(this, data, command);
}

void CProfiDialog::SetCaption(const CString& caption)
{
    m_strCaption = caption;
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) SetWindowText(m_strCaption);
}

void CProfiDialog::SubclassKitControls()
{
    if (m_hWnd != nullptr) SubclassChildControls();
}

CString CProfiDialog::LoadText(UINT stringId)
{
    CString text;
    if (!text.LoadString(stringId)) {
        CString message;
        message.Format("Internal error loading text resource %i\n", static_cast<int>(stringId));
        AfxMessageBox(message, MB_OK);
        // After the error box, the caller gets an empty text.
        return CString();
    }
    return text;
}

void CProfiDialog::CheckRadioInGroup(CWnd* radio)
{
    if (radio == nullptr || m_hWnd == nullptr) return;
    // Both directions around the group, each bounded by the number of children in case the walk never
    // comes back.
    int children = 0;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        ++children;
    for (BOOL previous : {TRUE, FALSE}) {
        HWND control = radio->m_hWnd;
        for (int step = 0; step <= children; ++step) {
            control = ::GetNextDlgGroupItem(m_hWnd, control, previous);
            if (control == nullptr || control == radio->m_hWnd) break;
            // Only checked items that report a radio-button dialog code are cleared; the given
            // radio is checked after both walks.
            if ((::SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
                ::SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
                ::SendMessageA(control, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    radio->SendMessage(BM_SETCHECK, BST_CHECKED);
}

void CProfiDialog::SendGroupBoxesToBack()
{
    if (m_hWnd == nullptr) return;
    // The group boxes are gathered first and moved afterwards, since moving a window to the bottom
    // changes the sibling chain being walked.
    std::vector<HWND> groups;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char name[512] = {};
        ::GetClassNameA(child, name, sizeof(name));
        // Only the low four style bits are compared, so a group box with WS_GROUP or other higher
        // bits still matches BS_GROUPBOX.
        if (lstrcmpiA(name, "BUTTON") == 0 && (::GetWindowLongPtrA(child, GWL_STYLE) & 0x0F) == BS_GROUPBOX)
            groups.push_back(child);
    }
    for (HWND group : groups) ::SetWindowPos(group, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void CProfiDialog::DialogHook(int, int)
{
    // A place for derived dialogs to hook into; the base does nothing.
}

CDlgPleaseWait::CDlgPleaseWait(CWnd* parent) : CProfiDialog(IDD_PLEASE_WAIT, parent) {}

CDlgPleaseWait::~CDlgPleaseWait() = default;

void CDlgPleaseWait::DoDataExchange(CDataExchange*) {}
