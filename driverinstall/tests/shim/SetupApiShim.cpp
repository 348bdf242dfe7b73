// Test-only stand-in for setupapi.dll, put next to the installer under test and taken first through
// WINEDLLOVERRIDES="setupapi=n,b". Wine's SetupDiSetClassInstallParamsW is a stub that always fails, which
// would skip every removal; this one accepts the DIF_REMOVE parameters the installer must pass (and refuses
// any others). Wine also counts every device as present; here a device whose Enum key holds a non-zero
// "Phantom" value is not plugged in, and a device list asked for with DIGCF_PRESENT leaves it out, as Windows
// does. The other calls the installer makes go to Wine's own setupapi.dll, loaded by its full path.
#include <windows.h>
#include <setupapi.h>

#include <string>

namespace {

HMODULE SystemSetupApi()
{
    static HMODULE module = [] {
        wchar_t path[MAX_PATH];
        UINT n = GetSystemDirectoryW(path, MAX_PATH);
        if (n == 0 || n + 14 >= MAX_PATH) return HMODULE(nullptr);
        lstrcatW(path, L"\\setupapi.dll");
        return LoadLibraryW(path);
    }();
    return module;
}

template <typename Fn>
Fn Real(const char* name)
{
    HMODULE module = SystemSetupApi();
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}

// A device not plugged in: its Enum key holds a non-zero "Phantom" value.
bool IsPhantom(const wchar_t* instanceId)
{
    const std::wstring key = std::wstring(L"System\\CurrentControlSet\\Enum\\") + instanceId;
    DWORD phantom = 0;
    DWORD size = sizeof phantom;
    return RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"Phantom", RRF_RT_REG_DWORD, nullptr, &phantom, &size) ==
               ERROR_SUCCESS &&
           phantom != 0;
}

// The devices of a full list that are present, opened into a new list (or the caller's existing one).
HDEVINFO PresentOnly(HDEVINFO all, const GUID* classGuid, DWORD flags, HDEVINFO existing, HWND parent, PCWSTR machine)
{
    auto create = Real<decltype(&SetupDiCreateDeviceInfoListExW)>("SetupDiCreateDeviceInfoListExW");
    auto enumerate = Real<decltype(&SetupDiEnumDeviceInfo)>("SetupDiEnumDeviceInfo");
    auto instanceIdOf = Real<decltype(&SetupDiGetDeviceInstanceIdW)>("SetupDiGetDeviceInstanceIdW");
    auto open = Real<decltype(&SetupDiOpenDeviceInfoW)>("SetupDiOpenDeviceInfoW");
    if (!create || !enumerate || !instanceIdOf || !open) return INVALID_HANDLE_VALUE;
    HDEVINFO present =
        existing ? existing : create((flags & DIGCF_ALLCLASSES) ? nullptr : classGuid, parent, machine, nullptr);
    if (present == INVALID_HANDLE_VALUE) return present;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
    for (DWORD i = 0; enumerate(all, i, &device); ++i) {
        wchar_t id[512];
        if (instanceIdOf(all, &device, id, 512, nullptr) && !IsPhantom(id)) open(present, id, parent, 0, nullptr);
    }
    return present;
}

}  // namespace

extern "C" {

BOOL WINAPI ShimSetClassInstallParamsW(HDEVINFO, PSP_DEVINFO_DATA device, PSP_CLASSINSTALL_HEADER header, DWORD size)
{
    const auto* params = reinterpret_cast<const SP_REMOVEDEVICE_PARAMS*>(header);
    const bool valid = device && header && size == sizeof(SP_REMOVEDEVICE_PARAMS) &&
                       header->cbSize == sizeof(SP_CLASSINSTALL_HEADER) && header->InstallFunction == DIF_REMOVE &&
                       params->Scope == DI_REMOVEDEVICE_GLOBAL && params->HwProfile == 0;
    if (!valid) SetLastError(ERROR_INVALID_PARAMETER);
    return valid ? TRUE : FALSE;
}

HDEVINFO WINAPI ShimGetClassDevsExW(const GUID* classGuid, PCWSTR enumerator, HWND parent, DWORD flags,
                                    HDEVINFO existing, PCWSTR machine, PVOID reserved)
{
    auto fn = Real<decltype(&SetupDiGetClassDevsExW)>("SetupDiGetClassDevsExW");
    if (!fn) return INVALID_HANDLE_VALUE;
    if (!(flags & DIGCF_PRESENT)) return fn(classGuid, enumerator, parent, flags, existing, machine, reserved);
    HDEVINFO all = fn(classGuid, enumerator, parent, flags & ~DIGCF_PRESENT, nullptr, machine, reserved);
    if (all == INVALID_HANDLE_VALUE) return all;
    HDEVINFO present = PresentOnly(all, classGuid, flags, existing, parent, machine);
    Real<decltype(&SetupDiDestroyDeviceInfoList)>("SetupDiDestroyDeviceInfoList")(all);
    return present;
}

BOOL WINAPI ShimGetDeviceInfoListDetailW(HDEVINFO set, PSP_DEVINFO_LIST_DETAIL_DATA_W detail)
{
    auto fn = Real<decltype(&SetupDiGetDeviceInfoListDetailW)>("SetupDiGetDeviceInfoListDetailW");
    return fn ? fn(set, detail) : FALSE;
}

BOOL WINAPI ShimEnumDeviceInfo(HDEVINFO set, DWORD index, PSP_DEVINFO_DATA device)
{
    auto fn = Real<decltype(&SetupDiEnumDeviceInfo)>("SetupDiEnumDeviceInfo");
    return fn ? fn(set, index, device) : FALSE;
}

BOOL WINAPI ShimGetDeviceRegistryPropertyW(HDEVINFO set, PSP_DEVINFO_DATA device, DWORD property, PDWORD type,
                                           PBYTE buffer, DWORD size, PDWORD required)
{
    auto fn = Real<decltype(&SetupDiGetDeviceRegistryPropertyW)>("SetupDiGetDeviceRegistryPropertyW");
    return fn ? fn(set, device, property, type, buffer, size, required) : FALSE;
}

BOOL WINAPI ShimCallClassInstaller(DI_FUNCTION function, HDEVINFO set, PSP_DEVINFO_DATA device)
{
    auto fn = Real<decltype(&SetupDiCallClassInstaller)>("SetupDiCallClassInstaller");
    return fn ? fn(function, set, device) : FALSE;
}

BOOL WINAPI ShimDestroyDeviceInfoList(HDEVINFO set)
{
    auto fn = Real<decltype(&SetupDiDestroyDeviceInfoList)>("SetupDiDestroyDeviceInfoList");
    return fn ? fn(set) : FALSE;
}

}  // extern "C"
