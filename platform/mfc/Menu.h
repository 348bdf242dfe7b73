// CMenu: a menu handle with the class library's operations. Menus found by handle are temporary wrappers.
#pragma once

#include "CObject.h"
#include "CString.h"

// Holds at most one menu handle in m_hMenu; copying is deleted because the destructor destroys the
// held menu and two copies would destroy it twice.
class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Returns a wrapper owned by the per-thread temporary map, or null for a null handle; callers
    // must not delete it or keep it past DeleteTempMap.
    static CMenu* PASCAL FromHandle(HMENU menu);
    static void PASCAL DeleteTempMap();

    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL LoadMenu(UINT id);
    BOOL LoadMenu(LPCSTR name);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    // Both return the held handle, null when the wrapper is empty.
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    // These inline members pass m_hMenu straight to the system call without checking it.
    UINT CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }
    UINT EnableMenuItem(UINT item, UINT enable) { return ::EnableMenuItem(m_hMenu, item, enable); }
    BOOL RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
    BOOL DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr)
    {
        return ::AppendMenuA(m_hMenu, flags, id, text);
    }
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr)
    {
        return ::InsertMenuA(m_hMenu, position, flags, id, text);
    }
    UINT GetMenuState(UINT id, UINT flags) const { return ::GetMenuState(m_hMenu, id, flags); }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    int GetMenuString(UINT id, CString& text, UINT flags) const;
    // Returns a temporary wrapper from FromHandle, null when the item at position has no submenu.
    CMenu* GetSubMenu(int position) const;
    BOOL TrackPopupMenu(UINT flags, int x, int y, class CWnd* owner, LPCRECT rect = nullptr);

    // Owned handle: DestroyMenu and the destructor destroy it unless Detach took it first.
    HMENU m_hMenu = nullptr;
};
