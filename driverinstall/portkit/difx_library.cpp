#include "difx_library.h"

#include <string>

#include "proc_address.h"

namespace {

constexpr DWORD kModulePathChars = 1024;

// Second try: the library next to the program. None when the program's path has no folder part or does not fit.
HMODULE LoadFromProgramFolder(const wchar_t* fileName) {
  wchar_t path[kModulePathChars];
  DWORD n = GetModuleFileNameW(nullptr, path, kModulePathChars);
  if (n == 0 || n >= kModulePathChars) return nullptr;
  std::wstring folder(path, n);
  size_t slash = folder.rfind(L'\\');
  if (slash == std::wstring::npos) return nullptr;
  folder.resize(slash + 1);
  return LoadLibraryW((folder + fileName).c_str());
}

}  // namespace

const wchar_t* DifxLibraryFileName() {
#ifdef _WIN64
  return L"DifxAPIx.dll";
#else
  return L"DifxAPI.dll";
#endif
}

bool LoadDifxLibrary(DifxLibrary& library) {
  library = DifxLibrary();
  // The bare name lets Windows search for the library.
  library.module = LoadLibraryW(DifxLibraryFileName());
  if (!library.module) library.module = LoadFromProgramFolder(DifxLibraryFileName());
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

void FreeDifxLibrary(DifxLibrary& library) {
  if (library.module) FreeLibrary(library.module);
  library = DifxLibrary();
}
