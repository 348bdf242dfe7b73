/*
 * Finds and runs command handlers through static message maps, and keeps a wait cursor for each
 * thread. FindMessageEntry searches a map's entries and then its base maps through pfnGetBaseMap.
 * OnCmdMsg uses it in one of three ways: to run a WM_COMMAND handler, to run an update handler
 * that reports through a CCmdUI, or only to report which handler exists. CCmdUI::DoUpdate calls
 * OnCmdMsg a second time when items with no handler are to be disabled, and its setters act on
 * either a menu item by position or another window. BeginWaitCursor, EndWaitCursor and CWaitCursor
 * share one thread-local nesting counter.
 */
#include "CCmdTarget.h"

#include "Menu.h"
#include "CWnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

// A terminating entry alone: its pfn is null, so the entry loop in FindMessageEntry stops at once
// and CCmdTarget's own map matches nothing.
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0, nullptr}};

// Wait-cursor nesting of this thread and the cursor it replaced.
thread_local int t_nWaitCursorCount = 0;
thread_local HCURSOR t_hcurWaitCursorRestore = nullptr;

// change is +1 to enter, -1 to leave and 0 to show the current state again; the count is clamped
// at zero, so an unmatched end cannot go negative. Example: 0→1 saves the cursor being replaced;
// 1→2 sets the wait cursor again but keeps the saved one; 2→1 still shows wait; 1→0 restores the
// saved cursor, or the standard arrow when none was saved.
void DoWaitCursor(int change)
{
    t_nWaitCursorCount += change;
    if (t_nWaitCursorCount < 0) t_nWaitCursorCount = 0;
    if (t_nWaitCursorCount > 0) {
        HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
        // Only the outermost begin records the cursor to restore; if an inner begin or a Restore
        // call recorded it, it would save the wait cursor itself.
        if (change > 0 && t_nWaitCursorCount == 1) t_hcurWaitCursorRestore = previous;
    } else {
        ::SetCursor(t_hcurWaitCursorRestore != nullptr ? t_hcurWaitCursorRestore : ::LoadCursor(nullptr, IDC_ARROW));
    }
}

}  // namespace

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    // The base map getter is null, so the search ends at CCmdTarget.
    static const AFX_MSGMAP messageMap = {nullptr, &kNoEntries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id)
{
    // Searches from the most derived map to its bases, so a derived class's entry wins over a base
    // entry for the same message.
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry != nullptr && entry->pfn != nullptr; ++entry) {
            if (entry->nMessage != message) continue;
            // Other messages match on the message alone. Commands also need the notification code
            // and an id inside [nID, nLastID]; for example, an entry for 100..105 takes id 103.
            if (message != WM_COMMAND) return entry;
            if (entry->nCode == code && id >= entry->nID && id <= entry->nLastID) return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (entry == nullptr) return FALSE;
    // Probe mode records which object and entry would handle the command without running the
    // handler; DoUpdate uses this to learn whether a command handler exists.
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    AFX_MSGCALL call{WM_COMMAND, 0, 0, nID, nCode, pExtra, 0};
    // An update handler reports that it did not handle the item by calling ContinueRouting. The
    // flag is cleared before and after the call, so a stale value neither hides a handler nor
    // carries over to the next target.
    if (nCode == CN_UPDATE_COMMAND_UI) {
        CCmdUI* cmdUI = static_cast<CCmdUI*>(pExtra);
        cmdUI->m_bContinueRouting = FALSE;
        entry->pfn(this, call);
        BOOL handled = !cmdUI->m_bContinueRouting;
        cmdUI->m_bContinueRouting = FALSE;
        return handled;
    }
    entry->pfn(this, call);
    return TRUE;
}

void CCmdTarget::BeginWaitCursor()
{
    DoWaitCursor(1);
}
void CCmdTarget::EndWaitCursor()
{
    DoWaitCursor(-1);
}
void CCmdTarget::RestoreWaitCursor()
{
    DoWaitCursor(0);
}

CWaitCursor::CWaitCursor()
{
    DoWaitCursor(1);
}
CWaitCursor::~CWaitCursor()
{
    DoWaitCursor(-1);
}
void CWaitCursor::Restore()
{
    DoWaitCursor(0);
}

void CCmdUI::Enable(BOOL on)
{
    if (m_pMenu != nullptr) {
        // An item that opens a submenu is left alone; only plain items are enabled or grayed by
        // position.
        if (m_pSubMenu == nullptr)
            ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther != nullptr) {
        // A control losing the enabled state hands the focus on first, as dialogs expect.
        if (!on && ::GetFocus() == m_pOther->m_hWnd && m_pOther->GetParent() != nullptr)
            m_pOther->GetParent()->SendMessage(WM_NEXTDLGCTL, 0, FALSE);
        m_pOther->EnableWindow(on);
    }
    // Set even when nothing was changed, so DoUpdate knows the update handler made a decision.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check)
{
    if (m_pMenu != nullptr) {
        if (m_pSubMenu == nullptr)
            ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther != nullptr && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)) {
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
    }
}

void CCmdUI::SetRadio(BOOL on)
{
    SetCheck(on ? 1 : 0);
}

void CCmdUI::SetText(const char* text)
{
    if (m_pMenu != nullptr) {
        if (m_pSubMenu != nullptr) return;
        UINT state = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION);
        // Removes the item type bits so the item is rewritten as a plain string, keeping state
        // flags such as checked or grayed.
        state &= ~static_cast<UINT>(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP);
        ::ModifyMenuA(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, text);
    } else if (m_pOther != nullptr) {
        m_pOther->SetWindowText(text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    // An id of 0 or no target leaves nothing to update, and this counts as handled.
    if (m_nID == 0 || target == nullptr) return TRUE;
    m_bEnableChanged = FALSE;
    BOOL result = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // No handler called Enable. OnCmdMsg is asked in probe mode whether a command handler exists
    // anywhere on the route, and the item is enabled exactly when one does.
    if (disableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info{nullptr, nullptr};
        BOOL hasHandler = target->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(hasHandler);
        result = TRUE;
    }
    return result;
}
