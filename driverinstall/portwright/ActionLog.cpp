/*
 * Writes custom-action messages to the installer session as information records, each prefixed
 * with the action's name. It also turns the driver installer's exit code into a sentence for the
 * log.
 */
#include "ActionLog.h"

#include <msiquery.h>

#include <cwchar>

void ActionLog::Info(const std::wstring& text) const
{
    // A session handle of 0 logs nothing.
    if (m_session == 0) return;
    MSIHANDLE record = MsiCreateRecord(1);
    if (record == 0) return;
    // Field 0 is the template: "[1]" shows field 1 as it is, so brackets in a path are not read as properties.
    MsiRecordSetStringW(record, 0, L"[1]");
    MsiRecordSetStringW(record, 1, (m_action + L": " + text).c_str());
    MsiProcessMessage(m_session, INSTALLMESSAGE_INFO, record);
    MsiCloseHandle(record);
}

const wchar_t* ActionLog::JobNotDone() const
{
    // Any action name other than "UninstallDriver" gets the install wording.
    return m_action == L"UninstallDriver" ? L"the driver is not removed" : L"the driver is not installed";
}

std::wstring DescribeInstallerExit(DWORD exitCode)
{
    // Read as signed so that the installer's negative exits match the cases, e.g. 0xFFFFFFFC
    // becomes -4.
    const int code = static_cast<int>(exitCode);
    wchar_t hex[16];
    // Only the default case uses the hex form, e.g. 5 reads "0x00000005".
    std::swprintf(hex, 16, L"0x%08lX", static_cast<unsigned long>(exitCode));
    switch (code) {
    case 0: return {};
    case 1: return L"the driver installer is done, and Windows must be restarted to complete it (exit code 1).";
    case -2:
    case -3:
    case -5:
        return L"the driver installer refused its command line (exit code " + std::to_wstring(code) +
               L"); the driver is not changed.";
    case -4:
        return L"the driver installer could not load the driver-install library or one of its entry points "
               L"(exit code -4); the driver is not changed.";
    default:
        return L"the driver installer failed with the driver-install library's error " + std::wstring(hex) +
               L" (exit code " + std::to_wstring(code) + L").";
    }
}
