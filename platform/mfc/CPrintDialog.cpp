/*
 * Wraps the system print dialog's PRINTDLGA record and the page state of one print job built on
 * it. CPrintDialog frees the device buffers the dialog returns when it is destroyed, while the
 * printer DC it makes is deleted by CPrintInfo's destructor. DoModal and GetDefaults fill m_pd,
 * and CreatePrinterDC and GetDeviceName read the chosen device back out of hDevNames.
 */
#include "CPrintDialog.h"

#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CWnd)
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

HWND CCommonDialog::OwnerWindow() const
{
    if (m_pParentWnd != nullptr) return m_pParentWnd->m_hWnd;
    CWnd* mainWnd = AfxGetMainWnd();
    // Without a parent, the owner is the main window's most recently active popup, or none if this
    // thread has no main window.
    return mainWnd != nullptr ? ::GetLastActivePopup(mainWnd->m_hWnd) : nullptr;
}

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : CCommonDialog(parent), m_pd()
{
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = flags;
    // Only a full print dialog asks for PD_RETURNDC. A setup-only dialog never returns a DC.
    if (printSetupOnly) m_pd.Flags |= PD_PRINTSETUP;
    else
        m_pd.Flags |= PD_RETURNDC;
    m_pd.nFromPage = m_pd.nToPage = 1;
    m_pd.nMinPage = m_pd.nMaxPage = 1;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog()
{
    // The device context belongs to the caller once returned; the device buffers are ours.
    if (m_pd.hDevMode != nullptr) ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames != nullptr) ::GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal()
{
    m_pd.hwndOwner = OwnerWindow();
    BOOL enabled = m_pd.hwndOwner != nullptr && ::IsWindowEnabled(m_pd.hwndOwner);
    BOOL result = ::PrintDlgA(&m_pd);
    // Re-enables an owner that was enabled before the call but is still disabled afterward.
    if (enabled && !::IsWindowEnabled(m_pd.hwndOwner)) ::EnableWindow(m_pd.hwndOwner, TRUE);
    // A cancel and a failure of PrintDlgA both map to IDCANCEL.
    return result ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    DWORD flags = m_pd.Flags;
    // PD_RETURNDEFAULT makes PrintDlgA fill in the default printer without showing any window, so
    // no owner is set. The caller's flags are restored right after.
    m_pd.Flags |= PD_RETURNDEFAULT;
    m_pd.hwndOwner = nullptr;
    BOOL result = ::PrintDlgA(&m_pd);
    m_pd.Flags = flags;
    // If the caller wanted a DC but none came back, one is built from the returned device names.
    if (result && (flags & PD_RETURNDC) && m_pd.hDC == nullptr) CreatePrinterDC();
    return result;
}

HDC CPrintDialog::CreatePrinterDC()
{
    if (m_pd.hDevNames == nullptr) return nullptr;
    const DEVNAMES* names = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    if (names == nullptr) return nullptr;
    const DEVMODEA* mode =
        m_pd.hDevMode != nullptr ? static_cast<const DEVMODEA*>(::GlobalLock(m_pd.hDevMode)) : nullptr;
    const char* base = reinterpret_cast<const char*>(names);
    // DEVNAMES holds character offsets from its own start, so one base pointer resolves the
    // driver, device and port names. Any earlier hDC in m_pd is overwritten.
    m_pd.hDC = ::CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, mode);
    if (mode != nullptr) ::GlobalUnlock(m_pd.hDevMode);
    ::GlobalUnlock(m_pd.hDevNames);
    return m_pd.hDC;
}

CString CPrintDialog::GetDeviceName() const
{
    if (m_pd.hDevNames == nullptr) return CString();
    const DEVNAMES* names = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    if (names == nullptr) return CString();
    // The name is copied before the unlock, so the returned string does not depend on the locked
    // memory.
    CString device = reinterpret_cast<const char*>(names) + names->wDeviceOffset;
    ::GlobalUnlock(m_pd.hDevNames);
    return device;
}

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)),
      m_bDocObject(FALSE),
      m_bDirect(FALSE),
      m_bPreview(FALSE),
      m_bContinuePrinting(TRUE),
      m_nCurPage(1),
      m_nNumPreviewPages(0),
      m_lpUserData(nullptr)
{
    SetMinPage(1);
    // Until the view sets a real count, 0xFFFF stands for "pages unknown", which
    // CView::OnPrepareDC tests.
    SetMaxPage(0xFFFF);
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo()
{
    // The job owns the printer DC, so it is deleted here before the dialog, whose destructor frees
    // only the device buffers.
    if (m_pPD != nullptr && m_pPD->m_pd.hDC != nullptr) ::DeleteDC(m_pPD->m_pd.hDC);
    delete m_pPD;
}

UINT CPrintInfo::GetFromPage() const
{
    // Without PD_PAGENUMS, the range is the whole min-to-max range rather than the range the user
    // typed.
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? m_pPD->m_pd.nToPage : GetMaxPage();
}
