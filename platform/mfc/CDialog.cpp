/*
 * Creates dialogs from resource or in-memory templates: modeless through Create and
 * CreateIndirect, modal through DoModal, which creates the window and then runs RunModalLoop. Both
 * paths hook window creation so the CDialog object is attached before AfxDlgProc receives
 * WM_INITDIALOG and calls OnInitDialog. EndDialog ends the modal loop with the result that DoModal
 * returns after hiding and destroying the window. Commands the dialog's maps do not handle go on
 * to the application. F1 and WM_COMMANDHELP turn into a help context derived from the template id.
 */
#include "CDialog.h"

#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_COMMANDHELP, &CDialog::OnCommandHelp)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND wnd, UINT message, WPARAM, LPARAM)
{
    // Only WM_INITDIALOG is handled here; returning FALSE for every other message leaves it to the
    // default dialog handling.
    if (message != WM_INITDIALOG) return FALSE;
    CWnd* object = CWnd::FromHandlePermanent(wnd);
    // TRUE for a window that is not a CDialog lets the system set the default focus.
    if (object == nullptr || !object->IsKindOf(RUNTIME_CLASS(CDialog))) return TRUE;
    try {
        // OnInitDialog's return value decides whether the system sets the focus.
        return static_cast<CDialog*>(object)->OnInitDialog();
    } catch (CException* e) {
        // The system's dialog code must not be unwound; the dialog ends as though cancelled.
        e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
        static_cast<CDialog*>(object)->EndDialog(-1);
        return FALSE;
    }
}

CDialog::CDialog() : m_lpszTemplateName(nullptr), m_nIDHelp(0), m_pParentWnd(nullptr), m_lpDialogTemplate(nullptr) {}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEA(templateId)),
      m_nIDHelp(templateId),
      m_pParentWnd(parent),
      m_lpDialogTemplate(nullptr)
{
}

CDialog::CDialog(LPCSTR templateName, CWnd* parent)
    : m_lpszTemplateName(templateName), m_nIDHelp(0), m_pParentWnd(parent), m_lpDialogTemplate(nullptr)
{
    // An integer resource id doubles as the help id, so help for a dialog built with id N resolves
    // to HID_BASE_RESOURCE + N.
    if (IS_INTRESOURCE(templateName)) m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
}

CDialog::~CDialog() = default;

LPCDLGTEMPLATEA CDialog::LoadTemplate(HINSTANCE& instance) const
{
    // An in-memory template set by InitModalIndirect comes before the name and leaves instance
    // unchanged.
    if (m_lpDialogTemplate != nullptr) return m_lpDialogTemplate;
    if (m_lpszTemplateName == nullptr) return nullptr;
    // instance is an output parameter: the module holding the template, which is passed on to
    // creation.
    instance = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    HRSRC resource = ::FindResourceA(instance, m_lpszTemplateName, RT_DIALOG);
    if (resource == nullptr) return nullptr;
    HGLOBAL loaded = ::LoadResource(instance, resource);
    return loaded != nullptr ? static_cast<LPCDLGTEMPLATEA>(::LockResource(loaded)) : nullptr;
}

HWND CDialog::FindModalOwner() const
{
    // The given parent, else the main window; in both cases its top-level window's last active popup.
    HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    if (owner == nullptr) {
        CWnd* mainWnd = AfxGetMainWnd();
        if (mainWnd != nullptr) owner = mainWnd->m_hWnd;
    }
    while (owner != nullptr && (::GetWindowLongPtrA(owner, GWL_STYLE) & WS_CHILD)) owner = ::GetParent(owner);
    if (owner != nullptr) owner = ::GetLastActivePopup(owner);
    return owner;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    return Create(MAKEINTRESOURCEA(templateId), parent);
}

BOOL CDialog::Create(LPCSTR templateName, CWnd* parent)
{
    m_lpszTemplateName = templateName;
    // A help id already set by the constructor is kept.
    if (IS_INTRESOURCE(templateName) && m_nIDHelp == 0)
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
    m_pParentWnd = parent;
    HINSTANCE instance = nullptr;
    LPCDLGTEMPLATEA dialogTemplate = LoadTemplate(instance);
    if (dialogTemplate == nullptr) return FALSE;
    return CreateIndirect(dialogTemplate, parent, instance);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent, HINSTANCE instance)
{
    // Fails for an object that is already attached to a window.
    if (dialogTemplate == nullptr || m_hWnd != nullptr) return FALSE;
    if (instance == nullptr) instance = AfxGetResourceHandle();
    m_pParentWnd = parent;
    // The hook and unhook bracket this one call, so only this creation attaches to this object.
    AfxHookWindowCreate(this);
    HWND wnd = ::CreateDialogIndirectParamA(instance, dialogTemplate, parent != nullptr ? parent->m_hWnd : nullptr,
                                            AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    if (wnd == nullptr) {
        // Creation may have attached the handle before failing; detaching leaves the object able
        // to be created again.
        if (m_hWnd != nullptr) Detach();
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent)
{
    m_lpDialogTemplate = dialogTemplate;
    m_pParentWnd = parent;
    return dialogTemplate != nullptr;
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE instance = nullptr;
    LPCDLGTEMPLATEA dialogTemplate = LoadTemplate(instance);
    if (dialogTemplate == nullptr) return -1;
    if (instance == nullptr) instance = AfxGetResourceHandle();

    HWND owner = FindModalOwner();
    // The owner is disabled only if it was enabled, so it is enabled again only when this call
    // disabled it; the desktop is never disabled.
    bool enableOwner = owner != nullptr && owner != ::GetDesktopWindow() && ::IsWindowEnabled(owner);
    if (enableOwner) ::EnableWindow(owner, FALSE);

    // -1 remains the result if creation fails or the loop ends without EndDialog.
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    AfxHookWindowCreate(this);
    HWND wnd = ::CreateDialogIndirectParamA(instance, dialogTemplate, owner, AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    if (wnd == nullptr) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        if (m_hWnd != nullptr) Detach();
    }
    // The loop is skipped when creation failed, so DoModal then returns -1.
    if (m_nFlags & WF_CONTINUEMODAL) RunModalLoop(0x0001 | ((GetStyle() & DS_NOIDLEMSG) ? 0x0002 : 0));
    if (m_hWnd != nullptr)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (enableOwner) ::EnableWindow(owner, TRUE);
    // Runs after the owner is enabled again, because a disabled window cannot be activated.
    if (owner != nullptr && m_hWnd != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
    if (m_hWnd != nullptr) DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int result)
{
    // Ends RunModalLoop with the result that DoModal returns; a modeless dialog only gets the
    // system call.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(result);
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog()
{
    // Data from the members to the controls; the focus goes to the first tab stop.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // If the control data fails validation, the dialog stays open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control != nullptr) ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // Only keyboard messages aimed at the dialog or its controls go through IsDialogMessage, which
    // gives Tab, the arrow keys, Enter and Escape their dialog meaning.
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
    if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
    return ::IsDialogMessageA(m_hWnd, msg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) return FALSE;
    // Commands the dialog does not handle go to the application (help, exit ...).
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam)
{
    // Without an explicit context, help for the template id is used; with neither, nothing is
    // shown and FALSE is returned.
    if (lParam == 0 && m_nIDHelp != 0) lParam = static_cast<LPARAM>(HID_BASE_RESOURCE + m_nIDHelp);
    if (lParam == 0) return FALSE;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_eHelpType == afxHTMLHelp) HtmlHelp(static_cast<DWORD_PTR>(lParam), 0x000F);
    else
        WinHelp(static_cast<DWORD_PTR>(lParam), HELP_CONTEXT);
    return TRUE;
}

BOOL CDialog::OnHelpInfo(HELPINFO*)
{
    // F1 in a dialog: the dialog's own help.
    return static_cast<BOOL>(SendMessage(WM_COMMANDHELP, 0, 0));
}
