// Declarations of the driver-install library's published interface (DIFxAPI), written for this project:
// the three entry points the console installer loads at run time, their flags and result codes.
#pragma once

#include <windows.h>

// Flags of DriverPackageInstallW / DriverPackageUninstallW.
constexpr DWORD DRIVER_PACKAGE_REPAIR = 0x00000001;
constexpr DWORD DRIVER_PACKAGE_SILENT = 0x00000002;
constexpr DWORD DRIVER_PACKAGE_FORCE = 0x00000004;
constexpr DWORD DRIVER_PACKAGE_ONLY_IF_DEVICE_PRESENT = 0x00000008;
constexpr DWORD DRIVER_PACKAGE_LEGACY_MODE = 0x00000010;
constexpr DWORD DRIVER_PACKAGE_DELETE_FILES = 0x00000020;

// Results beyond the Win32 error codes.
constexpr DWORD DIFX_ERROR_NO_SUCH_DEVINST = 0xE000020B;
constexpr DWORD DIFX_ERROR_DRIVER_PACKAGE_NOT_IN_STORE = 0xE0000302;

struct DIFX_INSTALLERINFO_W {
    PWSTR pApplicationId;
    PWSTR pDisplayName;
    PWSTR pProductName;
    PWSTR pMfgName;
};

using DriverPackageInstallWFn = DWORD(WINAPI*)(PCWSTR infPath, DWORD flags, const DIFX_INSTALLERINFO_W* installerInfo,
                                               BOOL* needReboot);
using DriverPackageUninstallWFn = DWORD(WINAPI*)(PCWSTR infPath, DWORD flags, const DIFX_INSTALLERINFO_W* installerInfo,
                                                 BOOL* needReboot);
using DriverPackageGetPathWFn = DWORD(WINAPI*)(PCWSTR infPath, PWSTR destInfPath, DWORD* numOfChars);
