// The library's stored settings: the tools folder and the dialogs' option texts, under the current user's
// "Software\Corvanta\TwxGen" key, so they last across runs.
#include "TwxGen.h"

#include "TextCopy.h"

#include <string>

namespace {

// Option texts get a subkey of their own, with one value per dialog key.
const char kLibraryKey[] = "Software\\Corvanta\\TwxGen";
const char kOptionsKey[] = "Software\\Corvanta\\TwxGen\\DialogOptions";

// Reads a REG_SZ value in two steps. The first query only learns the type and byte size; any other
// type, or a size over maxBytes, fails without reading.
bool ReadText(const char* keyPath, const char* name, std::string& value, DWORD maxBytes)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    DWORD type = 0, size = 0;
    bool ok = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ &&
              size <= maxBytes;
    if (ok) {
        std::string buffer(size + 1, '\0');
        ok = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&buffer[0]), &size) == ERROR_SUCCESS;
        if (ok) value.assign(buffer.c_str());  // up to the first terminator, which a stored text may lack
    }
    RegCloseKey(key);
    return ok;
}

}  // namespace

extern "C" void GenGetToolsDir(char* folder)
{
    if (folder == nullptr) return;
    std::string value;
    // A missing, unreadable, empty or too-large setting (over 520 bytes) falls back to the
    // program's folder.
    if (!ReadText(kLibraryKey, "ToolsDirectory", value, MAX_PATH * 2) || value.empty()) {
        // Default: the folder of the program.
        char path[MAX_PATH] = {};
        DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
        // A path that fills the whole buffer may have been cut, so it is dropped and the result is
        // an empty folder.
        value = (length > 0 && length < MAX_PATH) ? path : "";
        size_t slash = value.find_last_of('\\');
        // The folder keeps no trailing backslash, and a path without any backslash gives an empty
        // folder.
        value = slash == std::string::npos ? std::string() : value.substr(0, slash);
    }
    // The caller's buffer is taken to hold MAX_PATH characters, so a longer setting is cut to 259
    // characters.
    twxgen::CopyText(value, folder, MAX_PATH);
}

extern "C" int GenGetDialogOpts(HWND, char* key, char* options, int size)
{
    // The text is emptied only once the buffer is known to be usable, so every later failure
    // returns -1 with an empty text.
    if (options == nullptr || size <= 0) return -1;
    options[0] = '\0';
    if (key == nullptr || *key == '\0') return -1;
    std::string value;
    // Stored texts over 1000 bytes are refused outright rather than cut.
    if (!ReadText(kOptionsKey, key, value, TWXGEN_MAX_OPTIONS * 2)) return -1;
    twxgen::CopyText(value, options, static_cast<unsigned>(size));
    // The length after the cut: "x=10;y=20" read into 4 characters gives "x=1" and 3.
    return static_cast<int>(strlen(options));
}

extern "C" int GenSetDialogOpts(HWND, char* key, char* options)
{
    if (key == nullptr || *key == '\0' || options == nullptr) return 0;
    // At most 499 characters, so the stored value with its terminator takes at most 500 bytes.
    std::string value(options, strnlen(options, TWXGEN_MAX_OPTIONS - 1));
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kOptionsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return 0;
    LONG result = RegSetValueExA(handle, key, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>(value.size() + 1));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS ? 1 : 0;
}
