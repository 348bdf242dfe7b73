#include "SettingsMgr.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "SuiteFolders.h"
#include "TWXRegistry.h"

namespace {

const char kDefaultKeyPath[] = "Software\\Corvanta\\Tallyware Plus 8";
const char kDefaultSection[] = "Settings";
const char kSuiteKey[] = "Software\\Corvanta";
const char kGlobalStore[] = "Global";
const unsigned kRegistryTextSize = 10240;
const int kIniTextSize = 1024;

const char* SectionOrDefault(const char* section)
{
    return section != NULL ? section : kDefaultSection;
}

// Joins a section onto a key path with one '\' between them, unless either side already brings one.
CString JoinKeyPath(const CString& path, const CString& section)
{
    if (section.IsEmpty()) return path;
    CString joined = path;
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\' && section[0] != '\\') joined += '\\';
    joined += section;
    return joined;
}

// Whether a section, key and value make one entry of an INI file that reads back as written. A line break
// anywhere would start lines of its own (further keys or sections), an '=' in the key would end the key early,
// a ']' would end the section's name, and a key starting with '[' or ';' would read as a section or a comment.
bool IsOneIniEntry(const CString& section, const CString& key, const CString& value)
{
    for (const CString* text : {&section, &key, &value})
        if (text->Find('\r') >= 0 || text->Find('\n') >= 0) return false;
    if (section.Find(']') >= 0 || key.Find('=') >= 0) return false;
    return key.IsEmpty() || (key[0] != '[' && key[0] != ';');
}

// Copies text into the caller's buffer of *length characters, cut to fit with its terminator; *length becomes
// the number of characters delivered. False when the text did not fit whole.
bool CopyToCaller(const char* text, char* buffer, unsigned* length)
{
    const size_t full = std::strlen(text);
    const unsigned capacity = *length;
    if (capacity == 0) {
        *length = 0;
        return false;
    }
    size_t count = full < capacity ? full : capacity - 1;
    std::memcpy(buffer, text, count);
    buffer[count] = '\0';
    *length = static_cast<unsigned>(count);
    return count == full;
}

// Copies as many default bytes as fit into the caller's buffer; without a default no byte is valid.
void DeliverBinaryDefault(const void* defaultData, unsigned defaultSize, void* buffer, unsigned* size)
{
    unsigned count = 0;
    if (defaultData != NULL && buffer != NULL) {
        count = defaultSize < *size ? defaultSize : *size;
        std::memcpy(buffer, defaultData, count);
    }
    *size = count;
}

}  // namespace

CSettingsMgr::CSettingsMgr() : CSettingsMgr(4, kDefaultSection, kDefaultKeyPath, true) {}

CSettingsMgr::CSettingsMgr(bool readOnly) : CSettingsMgr(4, kDefaultSection, kDefaultKeyPath, readOnly) {}

CSettingsMgr::CSettingsMgr(int mode) : CSettingsMgr(mode, kDefaultSection, kDefaultKeyPath, true) {}

CSettingsMgr::CSettingsMgr(int mode, bool readOnly) : CSettingsMgr(mode, kDefaultSection, kDefaultKeyPath, readOnly) {}

CSettingsMgr::CSettingsMgr(const char* section)
    : CSettingsMgr(4, section != NULL && *section != '\0' ? section : kDefaultSection, kDefaultKeyPath, true)
{
}

CSettingsMgr::CSettingsMgr(const char* section, bool readOnly)
    : CSettingsMgr(4, SectionOrDefault(section), kDefaultKeyPath, readOnly)
{
}

CSettingsMgr::CSettingsMgr(int mode, const char* section)
    : CSettingsMgr(mode, SectionOrDefault(section), kDefaultKeyPath, true)
{
}

CSettingsMgr::CSettingsMgr(int mode, const char* section, bool readOnly)
    : CSettingsMgr(mode, SectionOrDefault(section), kDefaultKeyPath, readOnly)
{
}

CSettingsMgr::CSettingsMgr(int mode, const char* section, const char* keyPath, bool readOnly)
    : m_bOpen(false), m_bReadOnly(readOnly), m_pRegistry(NULL), m_nMode(mode)
{
    Init(mode, CString(section), CString(keyPath), readOnly);
}

CSettingsMgr::~CSettingsMgr()
{
    Close();
}

bool CSettingsMgr::Init(int mode, CString section, CString keyPath, bool readOnly)
{
    m_bOpen = false;
    m_pRegistry = NULL;
    m_strIniPath.Empty();

    switch (mode) {
    case 1: m_strIniPath = GetIniPath(kGlobalStore); break;
    case 2: m_strIniPath = GetIniPath(keyPath); break;
    case 3: m_pRegistry = new CTWXRegistry(JoinKeyPath(kSuiteKey, section), HKEY_CURRENT_USER, readOnly); break;
    case 4: m_pRegistry = new CTWXRegistry(JoinKeyPath(keyPath, section), HKEY_CURRENT_USER, readOnly); break;
    case 5: m_pRegistry = new CTWXRegistry(JoinKeyPath(keyPath, section), HKEY_LOCAL_MACHINE, true); break;
    default: break;
    }

    m_nMode = mode;
    m_strSection = section;
    m_strKeyPath = keyPath;
    m_bReadOnly = readOnly;

    // An INI mode whose file path could not be formed (too long) has no store to open.
    if ((mode == 1 || mode == 2) && m_strIniPath.IsEmpty()) return m_bOpen;

    if (!m_strIniPath.IsEmpty() && !m_bReadOnly) {
        // Make the file exist, creating its folder once when the first try fails.
        HANDLE file =
            CreateFileA(m_strIniPath, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file == INVALID_HANDLE_VALUE) {
            CString folder = m_strIniPath;
            PathRemoveFileSpecA(folder.GetBuffer());
            folder.ReleaseBuffer(-1);
            SHCreateDirectoryExA(NULL, folder, NULL);
            file = CreateFileA(m_strIniPath, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                               NULL);
            if (file == INVALID_HANDLE_VALUE) return false;
        }
        CloseHandle(file);
    }

    if (m_pRegistry == NULL) {
        m_bOpen = true;
    } else if (m_pRegistry->IsOpen()) {
        m_bOpen = true;
    } else {
        delete m_pRegistry;
        m_pRegistry = NULL;
    }
    return m_bOpen;
}

void CSettingsMgr::Close()
{
    delete m_pRegistry;
    m_pRegistry = NULL;
    m_nMode = -1;
    m_strSection.Empty();
    m_strKeyPath.Empty();
    m_strIniPath.Empty();
    m_bOpen = false;
}

CString CSettingsMgr::ReadIniString(CString key, CString defaultText)
{
    // Without a file path there is no store to read; the platform would look elsewhere.
    if (m_strIniPath.IsEmpty()) return defaultText;
    char text[kIniTextSize] = "";
    GetPrivateProfileStringA(m_strSection, key, defaultText, text, kIniTextSize, m_strIniPath);
    return CString(text);
}

bool CSettingsMgr::WriteIniString(CString key, CString value)
{
    if (m_strIniPath.IsEmpty()) return false;
    // Every INI write passes here: a text that cannot be one entry is refused before the file is touched.
    if (!IsOneIniEntry(m_strSection, key, value)) return false;
    return WritePrivateProfileStringA(m_strSection, key, value, m_strIniPath) != FALSE;
}

// The stored text of a value, or the default when it is missing; the object is open.
CString CSettingsMgr::ReadValue(const char* key, const char* defaultText)
{
    if (IsRegistryMode()) return m_pRegistry->GetString(key, defaultText, kRegistryTextSize);
    return ReadIniString(key, defaultText);
}

bool CSettingsMgr::WriteText(const char* key, const char* text)
{
    if (!CanWrite()) return false;
    if (IsRegistryMode()) return m_pRegistry->WriteString(key, text);
    return WriteIniString(key, text);
}

CString CSettingsMgr::GetString(const char* key, const char* defaultText)
{
    if (!m_bOpen) return CString(defaultText);
    return ReadValue(key, defaultText);
}

bool CSettingsMgr::GetString(const char* key, const char* defaultText, char* buffer, unsigned* length)
{
    if (buffer == NULL || length == NULL) return false;
    if (!m_bOpen) {
        if (defaultText == NULL) {
            *length = 0;
        } else {
            CopyToCaller(defaultText, buffer, length);
        }
        return false;
    }
    return CopyToCaller(ReadValue(key, defaultText), buffer, length);
}

char CSettingsMgr::GetChar(const char* key, char defaultChar)
{
    if (!m_bOpen) return defaultChar;
    if (IsRegistryMode()) return m_pRegistry->GetChar(key, defaultChar);
    return ReadIniString(key, CString(defaultChar, 1)).GetAt(0);
}

bool CSettingsMgr::GetBool(const char* key, bool defaultValue)
{
    if (!m_bOpen) return defaultValue;
    if (IsRegistryMode()) return m_pRegistry->GetBool(key, defaultValue);

    CString result = defaultValue ? "1" : "0";
    CString text = ReadIniString(key, result);
    text.MakeUpper();
    if (text == "0" || text == "FALSE" || text == "F" || text == "N") result = "0";
    if (text == "1" || text == "TRUE" || text == "T" || text == "Y" || text == "YES") result = "1";
    return result != "0";
}

int CSettingsMgr::GetInt(const char* key, int defaultValue)
{
    if (!m_bOpen) return defaultValue;
    if (IsRegistryMode()) return m_pRegistry->GetInt(key, defaultValue);

    CString defaultText;
    defaultText.Format("%d", defaultValue);
    CString text = ReadIniString(key, defaultText);
    return text.IsEmpty() ? defaultValue : std::atoi(text);
}

double CSettingsMgr::GetDouble(const char* key, double defaultValue)
{
    if (!m_bOpen) return defaultValue;
    if (IsRegistryMode()) return m_pRegistry->GetDouble(key, defaultValue);

    CString defaultText;
    defaultText.Format("%lf", defaultValue);
    CString text = ReadIniString(key, defaultText);
    return text.IsEmpty() ? defaultValue : std::atof(text);
}

bool CSettingsMgr::GetBinary(const char* key, const void* defaultData, unsigned defaultSize, void* buffer,
                             unsigned* size)
{
    if (size == NULL) return false;
    if (m_bOpen && IsRegistryMode()) return m_pRegistry->GetBinary(key, defaultData, defaultSize, buffer, size);
    if (m_bOpen && buffer != NULL) {
        CString text = ReadIniString(key, "");
        if (!text.IsEmpty()) {
            unsigned pairs = static_cast<unsigned>(text.GetLength() / 2);
            unsigned count = *size < pairs ? *size : pairs;
            HexToBytes(text, buffer, static_cast<int>(count));
            *size = count;
            return true;
        }
    }
    DeliverBinaryDefault(defaultData, defaultSize, buffer, size);
    return false;
}

bool CSettingsMgr::WriteString(const char* key, const char* value)
{
    if (value == NULL) return false;
    return WriteText(key, value);
}

bool CSettingsMgr::WriteBool(const char* key, bool value)
{
    return WriteText(key, value ? "1" : "0");
}

BOOL CSettingsMgr::WriteBool(const char* key, BOOL value)
{
    return WriteBool(key, value != FALSE) ? TRUE : FALSE;
}

bool CSettingsMgr::WriteInt(const char* key, int value)
{
    CString text;
    text.Format("%d", value);
    return WriteText(key, text);
}

bool CSettingsMgr::WriteDouble(const char* key, double value)
{
    CString text;
    text.Format("%lf", value);
    return WriteText(key, text);
}

bool CSettingsMgr::WriteBinary(const char* key, const void* data, unsigned size)
{
    if (!CanWrite() || (data == NULL && size != 0)) return false;
    if (IsRegistryMode()) return m_pRegistry->WriteBinary(key, data, size);
    return WriteIniString(key, BytesToHex(data, static_cast<int>(size)));
}

bool CSettingsMgr::HexToBytes(CString text, void* buffer, int size)
{
    // Digits below 'A' count from '0', all others from 'A' + 10, in 8 bits: only upper-case hexadecimal
    // decodes correctly, and nothing is validated.
    auto digit = [](char ch) -> unsigned char {
        return ch < 'A' ? static_cast<unsigned char>(ch - '0') : static_cast<unsigned char>(ch - 'A' + 10);
    };
    unsigned char* bytes = static_cast<unsigned char*>(buffer);
    const int pairs = text.GetLength() / 2;
    for (int i = 0; i < size && i < pairs; ++i) {
        bytes[i] = static_cast<unsigned char>(digit(text[2 * i]) * 16 + digit(text[2 * i + 1]));
    }
    return true;
}

CString CSettingsMgr::BytesToHex(const void* data, int size)
{
    CString text;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (int i = 0; i < size; ++i) text.AppendFormat("%02X", bytes[i]);
    return text;
}
