/*
 * Holds the test program's application object and a test environment that starts MFC and removes
 * the tests' registry key at the end. HttpAssociation replaces the "http" association in
 * HKEY_CLASSES_ROOT for its lifetime, keeping the old tree in a backup key under the current user.
 * HelpRecord names a record file in the program folder through an environment variable that
 * programs started from here inherit. Its Next polls that file line by line while pumping
 * messages.
 */
#include "AppFrameworkTestApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

CTestProfiApp theTestApp;

namespace {

const char kBackupKey[] = "Software\\AppFrameworkTests\\HttpBackup";

class AppFrameworkEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        AfxWinInit(::GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        theTestApp.SetRegistryKey("AppFrameworkTests");
    }
    void TearDown() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\AppFrameworkTests"); }
};
// It is registered during static initialization, so the environment's SetUp runs before the first
// test.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AppFrameworkEnvironment);

}  // namespace

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\'));
}

HttpAssociation::HttpAssociation(const std::string& program) : m_saved(false)
{
    HKEY backup = nullptr;
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kBackupKey);
    HKEY http = nullptr;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, "http", 0, KEY_READ, &http) == ERROR_SUCCESS) {
        if (::RegCreateKeyExA(HKEY_CURRENT_USER, kBackupKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &backup,
                              nullptr) == ERROR_SUCCESS) {
            m_saved = ::RegCopyTreeA(http, nullptr, backup) == ERROR_SUCCESS;
            ::RegCloseKey(backup);
        }
        ::RegCloseKey(http);
    }
    ::RegDeleteTreeA(HKEY_CLASSES_ROOT, "http");
    ::RegDeleteKeyA(HKEY_CLASSES_ROOT, "http");
    if (program.empty()) return;
    HKEY command = nullptr;
    if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", 0, nullptr, 0, KEY_WRITE, nullptr, &command,
                          nullptr) == ERROR_SUCCESS) {
        // AssocQueryStringA with ASSOCSTR_EXECUTABLE reads the program from this quoted command
        // line.
        std::string line = "\"" + program + "\" %1";
        ::RegSetValueExA(command, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(line.c_str()),
                         static_cast<DWORD>(line.size() + 1));
        ::RegCloseKey(command);
    }
}

HttpAssociation::~HttpAssociation()
{
    ::RegDeleteTreeA(HKEY_CLASSES_ROOT, "http");
    ::RegDeleteKeyA(HKEY_CLASSES_ROOT, "http");
    // Without a saved copy, the association stays deleted.
    if (!m_saved) return;
    HKEY backup = nullptr, http = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kBackupKey, 0, KEY_READ, &backup) == ERROR_SUCCESS) {
        if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, "http", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &http, nullptr) ==
            ERROR_SUCCESS) {
            ::RegCopyTreeA(backup, nullptr, http);
            ::RegCloseKey(http);
        }
        ::RegCloseKey(backup);
    }
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kBackupKey);
}

HelpRecord::HelpRecord() : m_path(ProgramFolder() + "\\help-record.txt"), m_read(0)
{
    ::DeleteFileA(m_path.c_str());
    ::SetEnvironmentVariableA("TRUL_HELP_RECORD", m_path.c_str());
}

HelpRecord::~HelpRecord()
{
    ::DeleteFileA(m_path.c_str());
}

std::string HelpRecord::Next(DWORD timeoutMs)
{
    DWORD start = ::GetTickCount();
    for (;;) {
        std::ifstream file(m_path, std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        std::string text = content.str();
        // The whole file is read again on each poll, and only text after m_read is searched. Each
        // complete line is returned once; a last line without its newline waits for the next poll.
        size_t end = text.find('\n', m_read);
        if (end != std::string::npos) {
            std::string line = text.substr(m_read, end - m_read);
            m_read = end + 1;
            return line;
        }
        // The unsigned difference stays right when the tick count wraps.
        if (::GetTickCount() - start > timeoutMs) return std::string();
        PumpMessages();
        ::Sleep(50);
    }
}
