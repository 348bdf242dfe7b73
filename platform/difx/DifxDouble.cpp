// Test double of the driver-install library: the three published entry points, answering from the script in
// the double's state folder and logging every call. It installs nothing; the "driver store" is a list in a
// file. Built without one entry point (DIFX_DOUBLE_OMIT_*) it stands for an incomplete library.
#include <windows.h>

#include <cwchar>

#include "DifxApi.h"
#include "DoubleState.h"

namespace {

// The double's own module handle, set in DllMain, so each logged call names the library file that
// answered.
HMODULE g_self = nullptr;

std::wstring ModulePath(HMODULE module)
{
    wchar_t buffer[MAX_PATH];
    DWORD n = GetModuleFileNameW(module, buffer, MAX_PATH);
    // Empty when the call fails or the path fills the whole buffer, which may mean it was cut
    // short.
    return n > 0 && n < MAX_PATH ? std::wstring(buffer, n) : std::wstring();
}

std::wstring CurrentFolder()
{
    wchar_t buffer[MAX_PATH];
    DWORD n = GetCurrentDirectoryW(MAX_PATH, buffer);
    // A folder longer than the buffer makes the call return the size it needs, which also gives an
    // empty string.
    return n > 0 && n < MAX_PATH ? std::wstring(buffer, n) : std::wstring();
}

// Fills the fields every entry point shares: the path or "(null)", whether a restart flag was
// passed and its value on entry, and the calling process, command line, current folder and this
// module's path.
difx_double::Call BeginCall(const wchar_t* function, PCWSTR infPath, const BOOL* needReboot)
{
    difx_double::Call call;
    call.function = function;
    call.infPath = infPath ? infPath : L"(null)";
    call.restartFlag = needReboot != nullptr;
    call.restartBefore = needReboot && *needReboot;
    call.process = ModulePath(nullptr);
    call.commandLine = GetCommandLineW();
    call.currentFolder = CurrentFolder();
    call.module = ModulePath(g_self);
    return call;
}

// Records the result and the restart flag's value on return, appends the entry and hands the
// result back; every return of the entry points goes through here, so each call logs one line.
DWORD EndCall(const std::wstring& folder, difx_double::Call& call, DWORD result, const BOOL* needReboot)
{
    call.result = result;
    call.restartAfter = needReboot && *needReboot;
    difx_double::AppendCall(folder, call);
    return result;
}

}  // namespace

extern "C" {

#ifndef DIFX_DOUBLE_OMIT_INSTALL
__declspec(dllexport) DWORD WINAPI
    DriverPackageInstallW(PCWSTR infPath, DWORD flags, const DIFX_INSTALLERINFO_W* installerInfo, BOOL* needReboot)
{
    // Looked up on each call, so it follows the DIFX_DOUBLE_STATE of the calling process.
    const std::wstring folder = difx_double::StateFolder();
    difx_double::Call call = BeginCall(L"DriverPackageInstallW", infPath, needReboot);
    call.flags = flags;
    call.installerInfo = installerInfo != nullptr;
    // A null path is logged and refused before any script is read.
    if (!infPath) return EndCall(folder, call, ERROR_INVALID_PARAMETER, needReboot);

    // Script and store are keyed by the lower-case file name, so C:\Pkg\Port.INF and port.inf are
    // one package.
    const std::wstring name = difx_double::PackageName(infPath);
    // Missing keys read as 0, so a package with no script section installs with ERROR_SUCCESS and
    // no delay.
    const difx_double::PackageScript script = difx_double::ReadPackageScript(folder, name);
    Sleep(script.delayMs);
    // A package that installs, or is staged with no device present, is in the store afterwards.
    if (script.installResult == ERROR_SUCCESS || script.installResult == DIFX_ERROR_NO_SUCH_DEVINST) {
        difx_double::AddToStore(folder, name);
    }
    // Only ever sets the flag; a TRUE passed in stays TRUE.
    if (script.installSetsRestart && needReboot) *needReboot = TRUE;
    return EndCall(folder, call, script.installResult, needReboot);
}
#endif

#ifndef DIFX_DOUBLE_OMIT_UNINSTALL
__declspec(dllexport) DWORD WINAPI
    DriverPackageUninstallW(PCWSTR infPath, DWORD flags, const DIFX_INSTALLERINFO_W* installerInfo, BOOL* needReboot)
{
    const std::wstring folder = difx_double::StateFolder();
    difx_double::Call call = BeginCall(L"DriverPackageUninstallW", infPath, needReboot);
    call.flags = flags;
    call.installerInfo = installerInfo != nullptr;
    if (!infPath) return EndCall(folder, call, ERROR_INVALID_PARAMETER, needReboot);

    const std::wstring name = difx_double::PackageName(infPath);
    // A package not in the store is refused before its script is read, whatever UninstallResult
    // says.
    if (difx_double::StoredInf(folder, name).empty()) {
        return EndCall(folder, call, DIFX_ERROR_DRIVER_PACKAGE_NOT_IN_STORE, needReboot);
    }
    const difx_double::PackageScript script = difx_double::ReadPackageScript(folder, name);
    Sleep(script.delayMs);
    // Only a successful uninstall takes the package out of the store.
    if (script.uninstallResult == ERROR_SUCCESS) difx_double::RemoveFromStore(folder, name);
    if (script.uninstallSetsRestart && needReboot) *needReboot = TRUE;
    return EndCall(folder, call, script.uninstallResult, needReboot);
}
#endif

#ifndef DIFX_DOUBLE_OMIT_GETPATH
__declspec(dllexport) DWORD WINAPI DriverPackageGetPathW(PCWSTR infPath, PWSTR destInfPath, DWORD* numOfChars)
{
    const std::wstring folder = difx_double::StateFolder();
    difx_double::Call call = BeginCall(L"DriverPackageGetPathW", infPath, nullptr);
    // Logs the buffer size offered, 0 when no size pointer was given.
    call.length = numOfChars ? *numOfChars : 0;
    if (!infPath || !numOfChars) return EndCall(folder, call, ERROR_INVALID_PARAMETER, nullptr);

    const std::wstring stored = difx_double::StoredInf(folder, difx_double::PackageName(infPath));
    if (stored.empty()) return EndCall(folder, call, DIFX_ERROR_DRIVER_PACKAGE_NOT_IN_STORE, nullptr);
    // Counts the terminating null: a stored path of 40 characters needs 41.
    const DWORD needed = static_cast<DWORD>(stored.size() + 1);
    // Size query: with no buffer or one too small, the needed size is written back and nothing is
    // copied.
    if (!destInfPath || *numOfChars < needed) {
        *numOfChars = needed;
        return EndCall(folder, call, ERROR_INSUFFICIENT_BUFFER, nullptr);
    }
    // Copies the null as well.
    wmemcpy(destInfPath, stored.c_str(), needed);
    *numOfChars = needed;
    return EndCall(folder, call, ERROR_SUCCESS, nullptr);
}
#endif

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    // Remembers the module handle for the path each logged call reports.
    if (reason == DLL_PROCESS_ATTACH) g_self = instance;
    return TRUE;
}

}  // extern "C"
