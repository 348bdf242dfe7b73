#include "TestDevices.h"

#include <windows.h>
#include <setupapi.h>

namespace {

// The "Ports" device class.
constexpr GUID kPortsClass = {0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
constexpr wchar_t kDeviceName[] = L"PORTKITTEST";
constexpr wchar_t kInstancePrefix[] = L"ROOT\\PORTKITTEST\\";
constexpr DWORD kInstanceIdChars = 512;

void MarkAbsent(const std::wstring& instanceId)
{
    const std::wstring key = L"System\\CurrentControlSet\\Enum\\" + instanceId;
    const DWORD phantom = 1;
    // Writes Phantom=1 under the device's Enum key; a failed write is not reported, and the device
    // then stays listed as present.
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"Phantom", REG_DWORD, &phantom, sizeof phantom);
}

}  // namespace

std::wstring CreateTestDevice(const std::vector<std::wstring>& hardwareIds, Presence presence)
{
    HDEVINFO set = SetupDiCreateDeviceInfoList(&kPortsClass, nullptr);
    if (set == INVALID_HANDLE_VALUE) return {};
    std::wstring instanceId;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
    if (SetupDiCreateDeviceInfoW(set, kDeviceName, &kPortsClass, nullptr, nullptr, DICD_GENERATE_ID, &device)) {
        std::vector<wchar_t> multiSz;
        // Builds a REG_MULTI_SZ: each id with its own null, then one more null ending the list;
        // ids A and BC give A\0BC\0\0, five characters, ten bytes.
        for (const std::wstring& id : hardwareIds)
            multiSz.insert(multiSz.end(), id.c_str(), id.c_str() + id.size() + 1);
        multiSz.push_back(L'\0');
        // With no ids the property is left unset and creation still goes on.
        bool ok = hardwareIds.empty() ||
                  SetupDiSetDeviceRegistryPropertyW(set, &device, SPDRP_HARDWAREID,
                                                    reinterpret_cast<const BYTE*>(multiSz.data()),
                                                    static_cast<DWORD>(multiSz.size() * sizeof(wchar_t)));
        wchar_t id[kInstanceIdChars];
        // Only a registered node is in the device tree; the instance id is fetched after that, so
        // an empty result means any step failed.
        if (ok && SetupDiRegisterDeviceInfo(set, &device, 0, nullptr, nullptr, nullptr) &&
            SetupDiGetDeviceInstanceIdW(set, &device, id, kInstanceIdChars, nullptr)) {
            instanceId = id;
            if (presence == Presence::Absent) MarkAbsent(instanceId);
        }
    }
    // Destroying the list on every path does not undo the registration; the node stays in the
    // tree.
    SetupDiDestroyDeviceInfoList(set);
    return instanceId;
}

bool TestDeviceExists(const std::wstring& instanceId)
{
    // The device's key in the device tree; Wine's SetupDiOpenDeviceInfoW does not open a device marked absent.
    const std::wstring key = L"System\\CurrentControlSet\\Enum\\" + instanceId;
    HKEY opened = nullptr;
    // Only the key's presence counts, so a device marked Phantom still exists here.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

void RemoveAllTestDevices()
{
    HDEVINFO set = SetupDiGetClassDevsW(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
    if (set == INVALID_HANDLE_VALUE) return;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
        wchar_t id[kInstanceIdChars];
        if (SetupDiGetDeviceInstanceIdW(set, &device, id, kInstanceIdChars, nullptr) &&
            _wcsnicmp(id, kInstancePrefix, wcslen(kInstancePrefix)) == 0) {
            SetupDiRemoveDevice(set, &device);
        }
    }
    SetupDiDestroyDeviceInfoList(set);
}

bool DeviceListed(const std::wstring& setupApiPath, DWORD flags, const std::wstring& instanceId)
{
    // Loads the setupapi.dll at the given path, for example the shim, so the list comes from that
    // copy's SetupDiGetClassDevsExW; enumeration and id lookup on the returned set still use the
    // SetupAPI this program links.
    HMODULE setupApi = LoadLibraryW(setupApiPath.c_str());
    if (!setupApi) return false;
    // Going through void (*)() lets the conversion to the exact prototype pass compilers'
    // function-cast warnings.
    auto getClassDevs = reinterpret_cast<decltype(&SetupDiGetClassDevsExW)>(
        reinterpret_cast<void (*)()>(GetProcAddress(setupApi, "SetupDiGetClassDevsExW")));
    bool listed = false;
    HDEVINFO set =
        getClassDevs ? getClassDevs(nullptr, nullptr, nullptr, flags, nullptr, nullptr, nullptr) : INVALID_HANDLE_VALUE;
    if (set != INVALID_HANDLE_VALUE) {
        SP_DEVINFO_DATA device = {};
        device.cbSize = sizeof device;
        for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
            wchar_t id[kInstanceIdChars];
            if (SetupDiGetDeviceInstanceIdW(set, &device, id, kInstanceIdChars, nullptr) &&
                _wcsicmp(id, instanceId.c_str()) == 0) {
                listed = true;
            }
        }
        SetupDiDestroyDeviceInfoList(set);
    }
    FreeLibrary(setupApi);
    return listed;
}
