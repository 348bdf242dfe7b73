#include "TWXRegistry.h"

#include <cstdlib>
#include <cstring>

namespace {

// Copies text into a buffer of size bytes, cut to fit with its terminator. size must be at least 1.
void CopyBounded(char* buffer, unsigned size, const char* text)
{
    size_t length = std::strlen(text);
    if (length > size - 1) length = size - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

}  // namespace

CTWXRegistry::CTWXRegistry(const char* keyPath, HKEY root, bool readOnly)
    : m_hKey(NULL), m_bOwnsKey(false), m_bReadOnly(readOnly), m_hRootKey(root)
{
    Open(keyPath, readOnly);
}

CTWXRegistry::~CTWXRegistry()
{
    if (m_bOwnsKey && m_hKey != NULL) RegCloseKey(m_hKey);
    m_hKey = NULL;
    m_bOwnsKey = false;
}

bool CTWXRegistry::Open(const char* keyPath, bool readOnly)
{
    if (m_hKey != NULL) {
        RegCloseKey(m_hKey);
        m_hKey = NULL;
    }
    m_strKeyPath = keyPath;
    m_bOwnsKey = true;
    m_bReadOnly = readOnly;

    LONG result;
    if (readOnly) {
        result = RegOpenKeyExA(m_hRootKey, m_strKeyPath, 0, KEY_READ, &m_hKey);
    } else {
        result = RegCreateKeyExA(m_hRootKey, m_strKeyPath, 0, NULL, REG_OPTION_NON_VOLATILE,
                                 KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY, NULL, &m_hKey, NULL);
    }
    if (result != ERROR_SUCCESS) m_hKey = NULL;
    return m_hKey != NULL;
}

bool CTWXRegistry::GetString(const char* valueName, const char* defaultText, char* buffer, unsigned* size)
{
    if (buffer == NULL || size == NULL || *size == 0) return false;
    const unsigned capacity = *size;
    // The buffer holds the default (cut to fit) whenever the value cannot be read.
    if (defaultText != NULL) CopyBounded(buffer, capacity, defaultText);
    if (m_hKey == NULL) return false;

    DWORD dataSize = capacity;
    LONG result = RegQueryValueExA(m_hKey, valueName, NULL, NULL, reinterpret_cast<BYTE*>(buffer), &dataSize);
    if (result == ERROR_SUCCESS) {
        // A value stored without its terminator is ended here; one that fills the buffer without a
        // terminator does not fit and counts as too large.
        if (dataSize == 0 || buffer[dataSize - 1] != '\0') {
            if (dataSize < capacity) {
                buffer[dataSize] = '\0';
            } else {
                result = ERROR_MORE_DATA;
            }
        }
    }
    if (result != ERROR_SUCCESS) {
        // The platform leaves the buffer undefined on a value too large: put the default back.
        if (defaultText != NULL) CopyBounded(buffer, capacity, defaultText);
        return false;
    }
    *size = dataSize;
    return true;
}

CString CTWXRegistry::GetString(const char* valueName, const char* defaultText, unsigned size)
{
    CString text;
    if (size == 0) return text;
    char* buffer = text.GetBuffer(static_cast<int>(size));
    buffer[0] = '\0';
    unsigned inOut = size;
    GetString(valueName, defaultText, buffer, &inOut);
    text.ReleaseBuffer(-1);
    return text;
}

bool CTWXRegistry::QuerySmallText(const char* valueName, char (&text)[101])
{
    std::memset(text, 0, sizeof text);
    if (m_hKey == NULL) return false;
    DWORD dataSize = 100;
    return RegQueryValueExA(m_hKey, valueName, NULL, NULL, reinterpret_cast<BYTE*>(text), &dataSize) == ERROR_SUCCESS;
}

char CTWXRegistry::GetChar(const char* valueName, char defaultChar)
{
    char text[100] = {defaultChar, '\0'};
    if (m_hKey == NULL) return defaultChar;
    // The first byte is the answer whatever the query reports: a stored text's first character, NUL for an
    // empty text, and still the default when the value is missing.
    DWORD dataSize = sizeof text;
    RegQueryValueExA(m_hKey, valueName, NULL, NULL, reinterpret_cast<BYTE*>(text), &dataSize);
    return text[0];
}

int CTWXRegistry::GetInt(const char* valueName, int defaultValue)
{
    char text[101];
    if (!QuerySmallText(valueName, text)) return defaultValue;
    return std::atoi(text);
}

double CTWXRegistry::GetDouble(const char* valueName, double defaultValue)
{
    char text[101];
    if (!QuerySmallText(valueName, text)) return defaultValue;
    return std::atof(text);
}

bool CTWXRegistry::GetBool(const char* valueName, bool defaultValue)
{
    char text[101];
    if (!QuerySmallText(valueName, text)) return defaultValue;
    return text[0] == '1' || text[0] == 'T' || text[0] == 't';
}

bool CTWXRegistry::GetBinary(const char* valueName, const void* defaultData, unsigned defaultSize, void* buffer,
                             unsigned* size)
{
    if (size == NULL) return false;
    const unsigned capacity = buffer != NULL ? *size : 0;
    if (m_hKey != NULL && buffer != NULL) {
        DWORD dataSize = capacity;
        if (RegQueryValueExA(m_hKey, valueName, NULL, NULL, static_cast<BYTE*>(buffer), &dataSize) == ERROR_SUCCESS) {
            *size = dataSize;
            return true;
        }
    }
    // Default path: as many default bytes as fit; without a default no byte is valid.
    unsigned count = 0;
    if (defaultData != NULL && buffer != NULL) {
        count = defaultSize < capacity ? defaultSize : capacity;
        std::memcpy(buffer, defaultData, count);
    }
    *size = count;
    return false;
}

bool CTWXRegistry::WriteString(const char* valueName, const char* text)
{
    if (m_bReadOnly || text == NULL) return false;
    DWORD dataSize = static_cast<DWORD>(std::strlen(text) + 1);
    return RegSetValueExA(m_hKey, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), dataSize) == ERROR_SUCCESS;
}

bool CTWXRegistry::WriteBinary(const char* valueName, const void* data, unsigned size)
{
    if (m_bReadOnly) return false;
    return RegSetValueExA(m_hKey, valueName, 0, REG_BINARY, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}
