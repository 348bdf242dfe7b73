// A Windows Installer session in the test process, opened on the test package without installing it, whose
// information messages are collected: what a custom action called with this session's handle writes to the
// installer's log.
#pragma once

#include <windows.h>
#include <msi.h>

#include <string>
#include <vector>

class InstallerSession {
public:
    InstallerSession();
    ~InstallerSession();
    InstallerSession(const InstallerSession&) = delete;
    InstallerSession& operator=(const InstallerSession&) = delete;

    MSIHANDLE handle() const { return m_package; }
    // The information messages so far that a custom action wrote (they start with the action's name).
    std::vector<std::wstring> ActionMessages() const;
    // True when one of them contains the text.
    bool Logged(const std::wstring& text) const;

private:
    static INT CALLBACK Collect(LPVOID context, UINT type, LPCWSTR message);

    MSIHANDLE m_package = 0;
    INSTALLUI_HANDLERW m_previousHandler = nullptr;
    std::vector<std::wstring> m_messages;
};
