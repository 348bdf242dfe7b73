/*
 * Keeps named command profiles in a map that owns them: ProfileSetup creates a profile the first
 * time a name is used and adds the window to it, while ProfileGetPtr only looks a name up and
 * never creates one.
 */
#include "CmdManager.h"

#include <algorithm>

CExtCmdManager::CExtCmdManagerAutoPtr g_CmdManager;

void CExtCmdProfile::AddWindow(HWND window)
{
    // A null window is ignored and a window already listed is not added twice.
    if (window != nullptr && !HasWindow(window)) m_windows.push_back(window);
}

bool CExtCmdProfile::HasWindow(HWND window) const
{
    return std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

BOOL CExtCmdManager::ProfileSetup(const char* profileName, HWND window)
{
    if (profileName == nullptr || *profileName == '\0') return FALSE;
    // operator[] inserts an empty slot for an unknown name, and the next line fills it, so
    // repeated setups of one name share a single profile.
    std::unique_ptr<CExtCmdProfile>& profile = m_profiles[CString(profileName)];
    if (!profile) profile = std::make_unique<CExtCmdProfile>(profileName);
    profile->AddWindow(window);
    return TRUE;
}

CExtCmdProfile* CExtCmdManager::ProfileGetPtr(const char* profileName)
{
    if (profileName == nullptr) return nullptr;
    auto found = m_profiles.find(CString(profileName));
    return found != m_profiles.end() ? found->second.get() : nullptr;
}
