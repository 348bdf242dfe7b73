// The kit's command manager: named command profiles, one per window set that uses the kit's menus.
#pragma once

#include "afxwin.h"

#include <map>
#include <memory>

class CExtCmdProfile {
public:
    explicit CExtCmdProfile(const char* name) : m_sName(name) {}
    const CString& GetName() const { return m_sName; }
    // Windows that use this profile.
    void AddWindow(HWND window);
    bool HasWindow(HWND window) const;

private:
    CString m_sName;
    std::vector<HWND> m_windows;
};

class CExtCmdManager {
public:
    // Sets up the profile of that name (created when none exists) and ties the window to it. FALSE for an
    // empty name.
    BOOL ProfileSetup(const char* profileName, HWND window = nullptr);
    CExtCmdProfile* ProfileGetPtr(const char* profileName);
    size_t ProfileCount() const { return m_profiles.size(); }

    class CExtCmdManagerAutoPtr {
    public:
        CExtCmdManagerAutoPtr() : m_manager(new CExtCmdManager) {}
        CExtCmdManager* operator->() const { return m_manager.get(); }
        CExtCmdManager* GetCmdManager() const { return m_manager.get(); }

    private:
        std::unique_ptr<CExtCmdManager> m_manager;
    };

private:
    std::map<CString, std::unique_ptr<CExtCmdProfile>> m_profiles;
};

extern CExtCmdManager::CExtCmdManagerAutoPtr g_CmdManager;
