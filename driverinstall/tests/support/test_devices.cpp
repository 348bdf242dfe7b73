#include "test_devices.h"

#include <windows.h>
#include <setupapi.h>

namespace {

// The "Ports" device class.
constexpr GUID kPortsClass = {0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
constexpr wchar_t kDeviceName[] = L"PORTKITTEST";
constexpr wchar_t kInstancePrefix[] = L"ROOT\\PORTKITTEST\\";
constexpr DWORD kInstanceIdChars = 512;

}  // namespace

std::wstring CreateTestDevice(const std::vector<std::wstring>& hardwareIds) {
  HDEVINFO set = SetupDiCreateDeviceInfoList(&kPortsClass, nullptr);
  if (set == INVALID_HANDLE_VALUE) return {};
  std::wstring instanceId;
  SP_DEVINFO_DATA device = {};
  device.cbSize = sizeof device;
  if (SetupDiCreateDeviceInfoW(set, kDeviceName, &kPortsClass, nullptr, nullptr, DICD_GENERATE_ID, &device)) {
    std::vector<wchar_t> multiSz;
    // Each id goes in with its null and one more null ends the list: ids A and BC give A\0BC\0\0,
    // ten bytes.
    for (const std::wstring& id : hardwareIds) multiSz.insert(multiSz.end(), id.c_str(), id.c_str() + id.size() + 1);
    multiSz.push_back(L'\0');
    // With no ids the property is left unset and creation still goes on.
    bool ok = hardwareIds.empty() ||
              SetupDiSetDeviceRegistryPropertyW(set, &device, SPDRP_HARDWAREID,
                                                reinterpret_cast<const BYTE*>(multiSz.data()),
                                                static_cast<DWORD>(multiSz.size() * sizeof(wchar_t)));
    wchar_t id[kInstanceIdChars];
    // The instance id is read only after registration, so an empty result means any step failed.
    if (ok && SetupDiRegisterDeviceInfo(set, &device, 0, nullptr, nullptr, nullptr) &&
        SetupDiGetDeviceInstanceIdW(set, &device, id, kInstanceIdChars, nullptr)) {
      instanceId = id;
    }
  }
  SetupDiDestroyDeviceInfoList(set);
  return instanceId;
}

bool TestDeviceExists(const std::wstring& instanceId) {
  // A list with no class, used only to open one device into; the opened element goes with the
  // list.
  HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
  SP_DEVINFO_DATA device = {};
  device.cbSize = sizeof device;
  // Opens by instance id with no flags; success means SetupAPI knows the device.
  bool exists = SetupDiOpenDeviceInfoW(set, instanceId.c_str(), nullptr, 0, &device) != FALSE;
  SetupDiDestroyDeviceInfoList(set);
  return exists;
}

void RemoveAllTestDevices() {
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
