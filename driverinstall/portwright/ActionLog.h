// What a custom action reports: each message goes to the Windows Installer log through the action's session as
// an information message, so that an administrator reading a verbose log (msiexec /l*v) sees why a driver is
// missing. The action itself still succeeds.
#pragma once

#include <windows.h>
#include <msi.h>

#include <string>

class ActionLog {
public:
    // session: the handle Windows Installer passed to the action (0: nothing is logged).
    ActionLog(MSIHANDLE session, const wchar_t* actionName) : m_session(session), m_action(actionName) {}

    // Logs "<action name>: <text>".
    void Info(const std::wstring& text) const;

    // The end of a message that says the job was not done: "the driver is not installed" or "... removed".
    const wchar_t* JobNotDone() const;

private:
    MSIHANDLE m_session;
    std::wstring m_action;
};

// How the installer's exit code reads in the log; empty for 0 (the job is done).
std::wstring DescribeInstallerExit(DWORD exitCode);
