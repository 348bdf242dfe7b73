/*
 * Opens the test package with no interface and routes the installer's info messages to Collect,
 * which keeps them in order. ActionMessages keeps only those of the two custom actions, and Logged
 * searches these. The destructor closes the package and puts the previous handler back.
 */
#include "InstallerSession.h"

#include <msiquery.h>

#include "ScratchFolder.h"

InstallerSession::InstallerSession()
{
    MsiSetInternalUI(INSTALLUILEVEL_NONE, nullptr);
    m_previousHandler = MsiSetExternalUIW(&InstallerSession::Collect, INSTALLLOGMODE_INFO, this);
    MsiOpenPackageW(ArtifactPath(L"portwright_test.msi").c_str(), &m_package);
}

InstallerSession::~InstallerSession()
{
    if (m_package != 0) MsiCloseHandle(m_package);
    MsiSetExternalUIW(m_previousHandler, 0, nullptr);
}

INT CALLBACK InstallerSession::Collect(LPVOID context, UINT type, LPCWSTR message)
{
    // The high byte of type holds the message kind; the lower bits carry flags.
    if ((type & 0xFF000000u) == INSTALLMESSAGE_INFO && message != nullptr) {
        static_cast<InstallerSession*>(context)->m_messages.push_back(message);
    }
    return 0;
}

std::vector<std::wstring> InstallerSession::ActionMessages() const
{
    std::vector<std::wstring> found;
    for (const std::wstring& message : m_messages) {
        // rfind at position 0 tests for a prefix only.
        if (message.rfind(L"InstallDriver: ", 0) == 0 || message.rfind(L"UninstallDriver: ", 0) == 0) {
            found.push_back(message);
        }
    }
    return found;
}

bool InstallerSession::Logged(const std::wstring& text) const
{
    for (const std::wstring& message : ActionMessages()) {
        if (message.find(text) != std::wstring::npos) return true;
    }
    return false;
}
