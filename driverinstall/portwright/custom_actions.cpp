// The two custom actions: write the installer that fits this Windows into the work folder, run it with
// " -I" or " -U", wait for it (at most five minutes), delete what was written. Always successful.
#include <windows.h>
#include <msi.h>

#include <cwchar>
#include <memory>
#include <string>

#include "installer_files.h"
#include "verified_file.h"
#include "work_folder.h"

namespace {

constexpr size_t kCommandLineChars = 2048;
constexpr DWORD kInstallerWaitMs = 300000;

void StartAndWait(std::wstring commandLine, const std::wstring& folder) {
  if (commandLine.size() >= kCommandLineChars) return;
  std::unique_ptr<wchar_t[]> buffer(new wchar_t[kCommandLineChars]);
  if (wcscpy_s(buffer.get(), kCommandLineChars, commandLine.c_str()) != 0) return;

  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(nullptr, buffer.get(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW | CREATE_DEFAULT_ERROR_MODE,
                      nullptr, folder.c_str(), &startup, &process)) {
    return;
  }
  WaitForSingleObject(process.hProcess, kInstallerWaitMs);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);  // the installer's result is not looked at
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

UINT RunInstaller(const wchar_t* installerSwitch) {
  std::wstring folder;
  if (!GetWorkFolder(folder)) return ERROR_SUCCESS;

  ExtractInstallerFiles(folder);
  const InstallerFileSet& files = InstallerFilesForThisWindows();
  const std::wstring installer = folder + L"\\" + files.installerName;
  {
    // Run only what this action has just written: a file left there by someone else, or one whose
    // writing failed, is neither started nor loaded.
    VerifiedFile installerFile(files.installerResource, installer);
    VerifiedFile libraryFile(files.libraryResource, folder + L"\\" + files.libraryName);
    if (installerFile.IsVerified() && libraryFile.IsVerified()) {
      StartAndWait(L"\"" + installer + L"\"" + installerSwitch, folder);
    }
  }
  RemoveInstallerFiles(folder);
  return ERROR_SUCCESS;
}

}  // namespace

extern "C" __declspec(dllexport) UINT WINAPI InstallDriver(MSIHANDLE) { return RunInstaller(L" -I"); }

extern "C" __declspec(dllexport) UINT WINAPI UninstallDriver(MSIHANDLE) { return RunInstaller(L" -U"); }
