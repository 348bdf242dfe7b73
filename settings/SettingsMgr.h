// CSettingsMgr: one settings store (an INI file of the suite's settings folder or a registry key), chosen by a
// store mode, a section, a key path and a read-only flag, with typed reads that fall back to the caller's
// default and typed writes that report success.
//
// Store modes: 1 the global INI file, 2 the INI file named after the key path, 3 a key under
// HKCU\Software\Corvanta, 4 the key path under HKEY_CURRENT_USER, 5 the key path under HKEY_LOCAL_MACHINE
// (read-only). Any other mode has no store.
#pragma once

#include <windows.h>

#include "CString.h"

class CTWXRegistry;

class CSettingsMgr {
public:
    CSettingsMgr();
    explicit CSettingsMgr(bool readOnly);
    explicit CSettingsMgr(int mode);
    CSettingsMgr(int mode, bool readOnly);
    explicit CSettingsMgr(const char* section);
    CSettingsMgr(const char* section, bool readOnly);
    CSettingsMgr(int mode, const char* section);
    CSettingsMgr(int mode, const char* section, bool readOnly);
    CSettingsMgr(int mode, const char* section, const char* keyPath, bool readOnly);
    virtual ~CSettingsMgr();

    bool Init(int mode, CString section, CString keyPath, bool readOnly);
    void Close();
    bool IsOpen() const { return m_bOpen; }

    CString GetString(const char* key, const char* defaultText);
    bool GetString(const char* key, const char* defaultText, char* buffer, unsigned* length);
    char GetChar(const char* key, char defaultChar);
    bool GetBool(const char* key, bool defaultValue);
    int GetInt(const char* key, int defaultValue);
    double GetDouble(const char* key, double defaultValue);
    bool GetBinary(const char* key, const void* defaultData, unsigned defaultSize, void* buffer, unsigned* size);

    bool WriteString(const char* key, const char* value);
    bool WriteBool(const char* key, bool value);
    BOOL WriteBool(const char* key, BOOL value);
    bool WriteInt(const char* key, int value);
    bool WriteDouble(const char* key, double value);
    bool WriteBinary(const char* key, const void* data, unsigned size);

    // The INI file in the INI modes (empty otherwise), and the store mode (-1 after Close).
    const CString& GetIniPathName() const { return m_strIniPath; }
    int GetMode() const { return m_nMode; }

    // Hexadecimal text of byte blocks in INI files: two upper-case digits per byte, no separators.
    static bool HexToBytes(CString text, void* buffer, int size);
    static CString BytesToHex(const void* data, int size);

private:
    CSettingsMgr(const CSettingsMgr&) = delete;
    CSettingsMgr& operator=(const CSettingsMgr&) = delete;

    bool IsRegistryMode() const { return m_nMode >= 3 && m_nMode <= 5; }
    bool CanWrite() const { return m_bOpen && !m_bReadOnly; }
    CString ReadValue(const char* key, const char* defaultText);
    bool WriteText(const char* key, const char* text);

    CString ReadIniString(CString key, CString defaultText);
    bool WriteIniString(CString key, CString value);

    bool m_bOpen;
    bool m_bReadOnly;
    CTWXRegistry* m_pRegistry;
    int m_nMode;
    CString m_strSection;
    CString m_strKeyPath;
    CString m_strIniPath;
};
