/*
 * Wraps a menu handle in a CMenu object that destroys the menu it holds when it goes away. It also
 * keeps a per-thread map of temporary wrappers for handles looked up with FromHandle. A handle
 * enters a wrapper through Attach, directly or via LoadMenu, CreateMenu and CreatePopupMenu, and
 * all of these fail if the wrapper already holds one. Temporary wrappers live until DeleteTempMap
 * empties their handles and frees them, so their menus survive.
 */
#include "Menu.h"

#include "CWnd.h"
#include "ModuleState.h"

#include <map>
#include <memory>

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {

// Created on the first FromHandle call and never deleted; each thread has its own map, so a
// wrapper returned on one thread is not found on another.
thread_local std::map<HMENU, std::unique_ptr<CMenu>>* t_tempMenus = nullptr;

}  // namespace

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* PASCAL CMenu::FromHandle(HMENU menu)
{
    if (menu == nullptr) return nullptr;
    if (t_tempMenus == nullptr) t_tempMenus = new std::map<HMENU, std::unique_ptr<CMenu>>();
    // operator[] inserts an empty slot for a new handle, so a second lookup of the same handle
    // returns the same wrapper.
    std::unique_ptr<CMenu>& entry = (*t_tempMenus)[menu];
    if (!entry) {
        entry = std::make_unique<CMenu>();
        entry->m_hMenu = menu;
    }
    return entry.get();
}

void PASCAL CMenu::DeleteTempMap()
{
    if (t_tempMenus == nullptr) return;
    for (auto& item : *t_tempMenus) item.second->m_hMenu = nullptr;  // wrappers never own their menu
    t_tempMenus->clear();
}

BOOL CMenu::Attach(HMENU menu)
{
    if (menu == nullptr || m_hMenu != nullptr) return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::LoadMenu(UINT id)
{
    return LoadMenu(MAKEINTRESOURCEA(id));
}

BOOL CMenu::LoadMenu(LPCSTR name)
{
    return Attach(::LoadMenuA(AfxGetResourceHandle(), name));
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr) return FALSE;
    // Detach empties the member before the system call, so the wrapper is empty even when
    // destruction fails.
    BOOL result = ::DestroyMenu(Detach());
    return result;
}

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const
{
    // With a null buffer the call returns the length without the terminator; the buffer then gets
    // one more character, e.g. "Open" gives 4 and a 5-character buffer.
    int length = ::GetMenuStringA(m_hMenu, id, nullptr, 0, flags);
    if (length <= 0) {
        text.Empty();
        return 0;
    }
    length = ::GetMenuStringA(m_hMenu, id, text.GetBuffer(length + 1), length + 1, flags);
    text.ReleaseBuffer(length);
    return length;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect)
{
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : nullptr, rect);
}
