// CTWXRegistry: one registry key under a root key, opened for reading or created for writing, with typed
// reads and writes of its values. Values are read as raw data bytes whatever their registry type.
#pragma once

#include <windows.h>

#include "CString.h"

class CTWXRegistry {
public:
    CTWXRegistry(const char* keyPath, HKEY root, bool readOnly);
    virtual ~CTWXRegistry();

    bool Open(const char* keyPath, bool readOnly);
    bool IsOpen() const { return m_hKey != NULL; }
    HKEY GetKey() const { return m_hKey; }

    bool GetString(const char* valueName, const char* defaultText, char* buffer, unsigned* size);
    CString GetString(const char* valueName, const char* defaultText, unsigned size);
    char GetChar(const char* valueName, char defaultChar);
    int GetInt(const char* valueName, int defaultValue);
    double GetDouble(const char* valueName, double defaultValue);
    bool GetBool(const char* valueName, bool defaultValue);
    bool GetBinary(const char* valueName, const void* defaultData, unsigned defaultSize, void* buffer, unsigned* size);

    bool WriteString(const char* valueName, const char* text);
    bool WriteBinary(const char* valueName, const void* data, unsigned size);

private:
    CTWXRegistry(const CTWXRegistry&) = delete;
    CTWXRegistry& operator=(const CTWXRegistry&) = delete;

    // Reads a value's data into a 100-byte text buffer (kept NUL-terminated); false when the value is missing
    // or larger than the buffer.
    bool QuerySmallText(const char* valueName, char (&text)[101]);

    CString m_strKeyPath;
    HKEY m_hKey;
    bool m_bOwnsKey;
    bool m_bReadOnly;
    HKEY m_hRootKey;
};
