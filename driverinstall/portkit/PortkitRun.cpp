/*
 * Carries out one run of the console installer. It checks the single switch and loads the
 * driver-install library. It removes the matching device nodes and then installs or uninstalls
 * both packages from the drivers folder. The library is freed on every path after it has loaded,
 * and the result becomes the exit code.
 */
#include "PortkitRun.h"

#include <windows.h>

#include <cwchar>
#include <string>

#include "DeviceRemoval.h"
#include "DifxLibrary.h"
#include "DriversFolder.h"
#include "ExitCodes.h"

namespace {

constexpr DWORD kInstallFlags = DRIVER_PACKAGE_FORCE | DRIVER_PACKAGE_LEGACY_MODE;     // 0x14
constexpr DWORD kUninstallFlags = DRIVER_PACKAGE_FORCE | DRIVER_PACKAGE_DELETE_FILES;  // 0x24
constexpr DWORD kStorePathChars = 260;

// Both ids are removed before either job.
constexpr const wchar_t* kDeviceHardwareIds[] = {L"FTDIBUS\\COMPORT&VID_0403&PID_6001", L"USB\\VID_0403&PID_6001"};

enum class Job { Install, Uninstall, None };

Job JobOf(const wchar_t* argument)
{
    if (std::wcscmp(argument, L"-u") == 0 || std::wcscmp(argument, L"-U") == 0) return Job::Uninstall;
    if (std::wcscmp(argument, L"-i") == 0 || std::wcscmp(argument, L"-I") == 0) return Job::Install;
    return Job::None;
}

void RemoveFtdiDevices()
{
    for (const wchar_t* id : kDeviceHardwareIds) RemoveDevicesByHardwareId(id);
}

// The bus package first; the port package only when the bus package installed or found no device.
DWORD InstallPackages(const DifxLibrary& library, const std::wstring& busInf, const std::wstring& portInf,
                      BOOL* restart)
{
    // If the bus package ends with an error other than "no such device", the port package is not
    // tried and that error is returned.
    DWORD result = library.install(busInf.c_str(), kInstallFlags, nullptr, restart);
    if (result == ERROR_SUCCESS || result == DIFX_ERROR_NO_SUCH_DEVINST) {
        result = library.install(portInf.c_str(), kInstallFlags, nullptr, restart);
        // A port package with no device to bind still counts as installed.
        if (result == DIFX_ERROR_NO_SUCH_DEVINST) result = ERROR_SUCCESS;
    }
    return result;
}

// Each package that is in the driver store is uninstalled there; only a result of 1 is kept.
DWORD UninstallPackages(const DifxLibrary& library, const std::wstring& busInf, const std::wstring& portInf,
                        BOOL* restart)
{
    DWORD result = ERROR_SUCCESS;
    for (const std::wstring* inf : {&busInf, &portInf}) {
        // A package that getPath does not find is skipped and leaves the result unchanged.
        wchar_t storePath[kStorePathChars] = {};
        DWORD length = kStorePathChars;
        if (library.getPath(inf->c_str(), storePath, &length) == ERROR_SUCCESS) {
            // Ends the path even if getPath filled the whole buffer.
            storePath[kStorePathChars - 1] = L'\0';
            result = library.uninstall(storePath, kUninstallFlags, nullptr, restart);
            // Any other uninstall error becomes success. The port package's result replaces the
            // bus package's.
            if (result != ERROR_SUCCESS && result != 1) result = ERROR_SUCCESS;
        }
    }
    return result;
}

}  // namespace

int RunPortkit(int argumentCount, wchar_t* const* arguments)
{
    // The argument count is checked before the library is loaded, so these exits need no cleanup.
    if (argumentCount < 1) return kExitNoArgument;
    if (argumentCount > 1) return kExitTooManyArguments;

    DifxLibrary library;
    if (!LoadDifxLibrary(library)) return kExitLibraryMissing;

    BOOL restart = FALSE;
    const std::wstring drivers = GetDriversFolder();
    const std::wstring busInf = drivers + L"\\ftdibus.inf";
    const std::wstring portInf = drivers + L"\\ftdiport.inf";

    const Job job = JobOf(arguments[0]);
    // The library is already loaded here, so it is freed before this exit.
    if (job == Job::None) {
        FreeDifxLibrary(library);
        return kExitUnknownSwitch;
    }

    RemoveFtdiDevices();
    DWORD result = job == Job::Install ? InstallPackages(library, busInf, portInf, &restart)
                                       : UninstallPackages(library, busInf, portInf, &restart);
    // Restart is reported only on success. An error code is returned unchanged, even if a restart
    // was asked for.
    if (result == ERROR_SUCCESS && restart) result = kExitRestartNeeded;

    FreeDifxLibrary(library);
    // A DWORD error with its top bit set becomes a negative exit code.
    return static_cast<int>(result);
}
