/*
 * Finds the help server's host name: the per-user setting first, then the machine-wide one, then
 * the built-in default. A stored value counts only if it is a REG_SZ that passes IsPlainHostName.
 */
#include "HelpHost.h"

#include <cctype>

bool IsPlainHostName(const char* name)
{
    if (name == nullptr || *name == '\0') return false;
    size_t length = 0;
    for (const char* p = name; *p != '\0'; ++p, ++length) {
        unsigned char ch = static_cast<unsigned char>(*p);
        if (!std::isalnum(ch) && ch != '.' && ch != '-') return false;
    }
    // A name such as "docs.example.org" passes, while one starting with a dot or hyphen, or longer
    // than 253 characters, fails.
    return length <= 253 && name[0] != '.' && name[0] != '-';
}

namespace {

bool ReadHost(HKEY root, CString& host)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(root, PROFI_HELP_HOST_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    char value[256] = {};
    // One byte is held back from the size, so the terminator below always has room.
    DWORD size = sizeof(value) - 1, type = 0;
    LONG result =
        ::RegQueryValueExA(key, PROFI_HELP_HOST_VALUE, nullptr, &type, reinterpret_cast<LPBYTE>(value), &size);
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ) return false;
    value[size < sizeof(value) ? size : sizeof(value) - 1] = '\0';
    if (!IsPlainHostName(value)) return false;
    host = value;
    return true;
}

}  // namespace

CString GetHelpHostName()
{
    CString host;
    if (ReadHost(HKEY_CURRENT_USER, host) || ReadHost(HKEY_LOCAL_MACHINE, host)) return host;
    return PROFI_DEFAULT_HELP_HOST;
}
