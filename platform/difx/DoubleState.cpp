/*
 * Keeps the double's state as three files in one folder: script.ini with per-package answers keyed
 * by lower-case file name, store.ini whose Store section maps each package name to a made-up
 * driver-store path, and calls.log with one tab-separated UTF-8 line per call. The folder comes
 * from DIFX_DOUBLE_STATE, else a DifxDouble folder under the common application data folder.
 * ReadCalls parses the log back into the same Call fields that AppendCall wrote.
 */
#include "DoubleState.h"

#include <shlobj.h>

#include <cwchar>
#include <cwctype>

namespace difx_double {
namespace {

constexpr wchar_t kStoreSection[] = L"Store";
constexpr wchar_t kFieldSeparator = L'\t';

std::wstring ReadIni(const std::wstring& file, const std::wstring& section, const wchar_t* key)
{
    std::vector<wchar_t> buffer(4096);
    DWORD n = GetPrivateProfileStringW(section.c_str(), key, L"", buffer.data(), static_cast<DWORD>(buffer.size()),
                                       file.c_str());
    // n counts the characters copied, without the null; a missing file, section or key gives an
    // empty string.
    return std::wstring(buffer.data(), n);
}

DWORD ParseNumber(const std::wstring& text)
{
    // Base 0 takes decimal or 0x-prefixed hex, as Hex writes; empty text, and so a missing key,
    // reads as 0.
    return text.empty() ? 0 : static_cast<DWORD>(std::wcstoul(text.c_str(), nullptr, 0));
}

std::wstring Hex(DWORD value)
{
    wchar_t buffer[16];
    // Eight upper-case hex digits after 0x, e.g. 0xE000020B, eleven characters in the 16-wide
    // buffer.
    std::swprintf(buffer, 16, L"0x%08lX", static_cast<unsigned long>(value));
    return buffer;
}

bool WriteIni(const std::wstring& file, const std::wstring& section, const wchar_t* key, const std::wstring& value)
{
    return WritePrivateProfileStringW(section.c_str(), key, value.c_str(), file.c_str()) != FALSE;
}

// A log field holds no separator and no line break.
std::wstring Field(const std::wstring& text)
{
    // Spaces in their place keep every line at 13 fields, which ReadCalls relies on.
    std::wstring out = text;
    for (wchar_t& c : out) {
        if (c == kFieldSeparator || c == L'\r' || c == L'\n') c = L' ';
    }
    return out;
}

std::vector<std::wstring> SplitFields(const std::wstring& line)
{
    std::vector<std::wstring> fields;
    size_t start = 0;
    for (;;) {
        size_t end = line.find(kFieldSeparator, start);
        // Consecutive separators give empty fields and text with no separator gives one field:
        // a\t\tb splits into a, empty, b.
        fields.push_back(line.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) return fields;
        start = end + 1;
    }
}

std::string ToUtf8(const std::wstring& text)
{
    // Zero-length input would make the size query fail, so it is answered here.
    if (text.empty()) return {};
    // The first call asks for the byte count; the second fills a string of exactly that size.
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr, nullptr);
    return out;
}

std::wstring FromUtf8(const std::string& text)
{
    if (text.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
    return out;
}

}  // namespace

std::wstring StateFolder()
{
    wchar_t buffer[MAX_PATH];
    DWORD n = GetEnvironmentVariableW(L"DIFX_DOUBLE_STATE", buffer, MAX_PATH);
    // A value of MAX_PATH or more makes n the size it needs, so such a value is passed over like
    // an unset one.
    if (n > 0 && n < MAX_PATH) return buffer;
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) {
        return L"C:\\ProgramData\\DifxDouble";
    }
    return std::wstring(buffer) + L"\\DifxDouble";
}

std::wstring ScriptPath(const std::wstring& folder)
{
    return folder + L"\\script.ini";
}
std::wstring StorePath(const std::wstring& folder)
{
    return folder + L"\\store.ini";
}
std::wstring LogPath(const std::wstring& folder)
{
    return folder + L"\\calls.log";
}

std::wstring PackageName(const wchar_t* infPath)
{
    if (!infPath) return {};
    std::wstring path = infPath;
    // Both slash kinds count, so dir/Port.INF and dir\Port.INF both give port.inf.
    size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
    return name;
}

std::wstring StoreInfPath(const std::wstring& packageName)
{
    // A path recorded in the double's store only; for port.inf it ends
    // FileRepository\port.inf_double\port.inf.
    return L"C:\\windows\\System32\\DriverStore\\FileRepository\\" + packageName + L"_double\\" + packageName;
}

bool ResetState(const std::wstring& folder)
{
    // Creating an existing folder fails without harm; the final check decides the result.
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const std::wstring& file : {ScriptPath(folder), StorePath(folder), LogPath(folder)}) {
        // A file already missing counts as deleted; any other failed deletion stops the reset with
        // false.
        if (!DeleteFileW(file.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    }
    return GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES;
}

PackageScript ReadPackageScript(const std::wstring& folder, const std::wstring& packageName)
{
    const std::wstring file = ScriptPath(folder);
    PackageScript script;
    script.installResult = ParseNumber(ReadIni(file, packageName, L"InstallResult"));
    script.installSetsRestart = ParseNumber(ReadIni(file, packageName, L"InstallSetsRestart")) != 0;
    script.uninstallResult = ParseNumber(ReadIni(file, packageName, L"UninstallResult"));
    script.uninstallSetsRestart = ParseNumber(ReadIni(file, packageName, L"UninstallSetsRestart")) != 0;
    // With every key missing the script reads as success for both calls, no restart and no delay.
    script.delayMs = ParseNumber(ReadIni(file, packageName, L"DelayMs"));
    return script;
}

bool WritePackageScript(const std::wstring& folder, const std::wstring& packageName, const PackageScript& script)
{
    const std::wstring file = ScriptPath(folder);
    // Stops at the first failed write, leaving the keys before it written.
    return WriteIni(file, packageName, L"InstallResult", Hex(script.installResult)) &&
           WriteIni(file, packageName, L"InstallSetsRestart", script.installSetsRestart ? L"1" : L"0") &&
           WriteIni(file, packageName, L"UninstallResult", Hex(script.uninstallResult)) &&
           WriteIni(file, packageName, L"UninstallSetsRestart", script.uninstallSetsRestart ? L"1" : L"0") &&
           WriteIni(file, packageName, L"DelayMs", std::to_wstring(script.delayMs));
}

std::wstring StoredInf(const std::wstring& folder, const std::wstring& packageName)
{
    return ReadIni(StorePath(folder), kStoreSection, packageName.c_str());
}

bool AddToStore(const std::wstring& folder, const std::wstring& packageName)
{
    CreateDirectoryW(folder.c_str(), nullptr);
    // Adding a name already there writes the same path again, so it stays one entry.
    return WriteIni(StorePath(folder), kStoreSection, packageName.c_str(), StoreInfPath(packageName));
}

bool RemoveFromStore(const std::wstring& folder, const std::wstring& packageName)
{
    // A null value deletes the key from the Store section.
    return WritePrivateProfileStringW(kStoreSection, packageName.c_str(), nullptr, StorePath(folder).c_str()) != FALSE;
}

bool AppendCall(const std::wstring& folder, const Call& call)
{
    // The field order here must match the indexes ReadCalls reads; each line ends with one
    // newline.
    const std::wstring line = Field(call.function) + kFieldSeparator + Field(call.infPath) + kFieldSeparator +
                              Hex(call.flags) + kFieldSeparator + std::to_wstring(call.length) + kFieldSeparator +
                              (call.installerInfo ? L"1" : L"0") + kFieldSeparator + (call.restartFlag ? L"1" : L"0") +
                              kFieldSeparator + (call.restartBefore ? L"1" : L"0") + kFieldSeparator +
                              (call.restartAfter ? L"1" : L"0") + kFieldSeparator + Hex(call.result) + kFieldSeparator +
                              Field(call.process) + kFieldSeparator + Field(call.commandLine) + kFieldSeparator +
                              Field(call.currentFolder) + kFieldSeparator + Field(call.module) + L"\n";
    const std::string bytes = ToUtf8(line);
    CreateDirectoryW(folder.c_str(), nullptr);
    // FILE_APPEND_DATA with OPEN_ALWAYS creates the log on first use and puts every write at its
    // end.
    HANDLE file = CreateFileW(LogPath(folder).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}

std::vector<Call> ReadCalls(const std::wstring& folder)
{
    std::vector<Call> calls;
    HANDLE file = CreateFileW(LogPath(folder).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return calls;
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    CloseHandle(file);

    const std::wstring text = FromUtf8(bytes);
    size_t start = 0;
    // Splits on newlines; a last line without one is read to the end of the text.
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        const std::vector<std::wstring> f = SplitFields(text.substr(start, end - start));
        start = end + 1;
        // Lines without exactly 13 fields, such as a blank line, are skipped.
        if (f.size() != 13) continue;
        Call call;
        call.function = f[0];
        call.infPath = f[1];
        call.flags = ParseNumber(f[2]);
        call.length = ParseNumber(f[3]);
        call.installerInfo = f[4] == L"1";
        call.restartFlag = f[5] == L"1";
        call.restartBefore = f[6] == L"1";
        call.restartAfter = f[7] == L"1";
        call.result = ParseNumber(f[8]);
        call.process = f[9];
        call.commandLine = f[10];
        call.currentFolder = f[11];
        call.module = f[12];
        calls.push_back(call);
    }
    return calls;
}

}  // namespace difx_double
