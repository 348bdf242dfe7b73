/*
 * Keeps the program's chosen printer as two global memory blocks, device mode and device names,
 * held by the application object. DoPrintDialog seeds a print dialog with copies of them and, when
 * the user presses OK, replaces them with copies of the dialog's choice. GetPrinterDeviceDefaults
 * fills them from the system's default printer the first time and hands out fresh copies.
 */
#include "CPrintDialog.h"
#include "CWinApp.h"

#include <cstring>

namespace {

// Returns a new movable block with the same size and bytes that the caller then owns, or null when
// the source is null or the allocation fails.
HGLOBAL CopyGlobal(HGLOBAL source)
{
    if (source == nullptr) return nullptr;
    SIZE_T size = ::GlobalSize(source);
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (copy == nullptr) return nullptr;
    void* to = ::GlobalLock(copy);
    const void* from = ::GlobalLock(source);
    if (to != nullptr && from != nullptr) std::memcpy(to, from, size);
    ::GlobalUnlock(source);
    ::GlobalUnlock(copy);
    return copy;
}

}  // namespace

int CWinApp::DoPrintDialog(CPrintDialog* dialog)
{
    // The dialog starts on the program's chosen printer and the choice is kept for next time.
    if (dialog->m_pd.hDevMode == nullptr) dialog->m_pd.hDevMode = CopyGlobal(m_hDevMode);
    if (dialog->m_pd.hDevNames == nullptr) dialog->m_pd.hDevNames = CopyGlobal(m_hDevNames);
    int result = static_cast<int>(dialog->DoModal());
    // Only OK replaces the stored choice; the old blocks are freed first, and the dialog keeps its
    // own blocks.
    if (result == IDOK) {
        if (m_hDevMode != nullptr) ::GlobalFree(m_hDevMode);
        if (m_hDevNames != nullptr) ::GlobalFree(m_hDevNames);
        m_hDevMode = CopyGlobal(dialog->m_pd.hDevMode);
        m_hDevNames = CopyGlobal(dialog->m_pd.hDevNames);
    }
    return result;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGA* pd)
{
    if (m_hDevNames == nullptr) {
        CPrintDialog defaults(TRUE);
        if (!defaults.GetDefaults()) return FALSE;
        m_hDevMode = CopyGlobal(defaults.m_pd.hDevMode);
        m_hDevNames = CopyGlobal(defaults.m_pd.hDevNames);
    }
    // Copies are handed out so the caller can change or free them without touching the stored
    // choice.
    pd->hDevMode = CopyGlobal(m_hDevMode);
    pd->hDevNames = CopyGlobal(m_hDevNames);
    return pd->hDevNames != nullptr;
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE);
    DoPrintDialog(&dialog);
}
