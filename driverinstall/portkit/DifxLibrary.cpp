#include "DifxLibrary.h"

#include <string>

#include "ProcAddress.h"

namespace {

constexpr DWORD kModulePathChars = 1024;
constexpr UINT kSystemPathChars = 1024;

// The library by its full path in a folder (given with its closing backslash); none when the folder is unknown.
HMODULE LoadFromFolder(const std::wstring& folder, const wchar_t* fileName)
{
    if (folder.empty()) return nullptr;
    return LoadLibraryW((folder + fileName).c_str());
}

// The program's own folder. Empty when the program's path has no folder part or does not fit.
std::wstring ProgramFolder()
{
    wchar_t path[kModulePathChars];
    DWORD n = GetModuleFileNameW(nullptr, path, kModulePathChars);
    if (n == 0 || n >= kModulePathChars) return {};
    std::wstring folder(path, n);
    size_t slash = folder.rfind(L'\\');
    if (slash == std::wstring::npos) return {};
    folder.resize(slash + 1);
    return folder;
}

std::wstring SystemFolder()
{
    wchar_t path[kSystemPathChars];
    UINT n = GetSystemDirectoryW(path, kSystemPathChars);
    if (n == 0 || n >= kSystemPathChars) return {};
    return std::wstring(path, n) + L"\\";
}

}  // namespace

void RestrictLibrarySearch()
{
    // The current folder leaves the search of every later load; where Windows has it, the search is
    // narrowed to the program's folder and the system folder (so PATH is left out too).
    SetDllDirectoryW(L"");
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) return;
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    auto setDefault = ProcAddress<SetDefaultDllDirectoriesFn>(kernel, "SetDefaultDllDirectories");
    if (setDefault != nullptr) setDefault(LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

const wchar_t* DifxLibraryFileName()
{
#ifdef _WIN64
    return L"DifxAPIx.dll";
#else
    return L"DifxAPI.dll";
#endif
}

bool LoadDifxLibrary(DifxLibrary& library)
{
    library = DifxLibrary();
    // Only the program's own folder and the system folder, each by full path: never the current folder or PATH,
    // where someone else could have put a library of that name.
    library.module = LoadFromFolder(ProgramFolder(), DifxLibraryFileName());
    if (!library.module) library.module = LoadFromFolder(SystemFolder(), DifxLibraryFileName());
    if (!library.module) return false;

    library.getPath = ProcAddress<DriverPackageGetPathWFn>(library.module, "DriverPackageGetPathW");
    library.uninstall = ProcAddress<DriverPackageUninstallWFn>(library.module, "DriverPackageUninstallW");
    library.install = ProcAddress<DriverPackageInstallWFn>(library.module, "DriverPackageInstallW");
    if (!library.getPath || !library.uninstall || !library.install) {
        FreeDifxLibrary(library);
        return false;
    }
    return true;
}

void FreeDifxLibrary(DifxLibrary& library)
{
    if (library.module) FreeLibrary(library.module);
    library = DifxLibrary();
}
