#include "DeviceRemoval.h"

#include <cstdlib>

namespace {

constexpr DWORD kFirstBufferBytes = 8192;

}  // namespace

HardwareIdList ReadHardwareIds(HDEVINFO list, SP_DEVINFO_DATA* device)
{
    // Two characters more than the size passed, so that the closing NULs always fit.
    size_t capacity = kFirstBufferBytes / sizeof(wchar_t) + 2;
    auto buffer = static_cast<wchar_t*>(std::malloc(capacity * sizeof(wchar_t)));
    if (!buffer) return nullptr;

    DWORD type = 0;
    DWORD required = 0;
    DWORD size = kFirstBufferBytes;
    while (!SetupDiGetDeviceRegistryPropertyW(list, device, SPDRP_HARDWAREID, &type, reinterpret_cast<BYTE*>(buffer),
                                              size, &required)) {
        // Only a larger list is worth another try; anything else ends here.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || type != REG_MULTI_SZ || required <= size) {
            std::free(buffer);
            return nullptr;
        }
        std::free(buffer);
        capacity = required / sizeof(wchar_t) + 2;
        buffer = static_cast<wchar_t*>(std::malloc(capacity * sizeof(wchar_t)));
        if (!buffer) return nullptr;
        size = required;
    }

    // Close the list after the data returned; a size beyond what was passed is not trusted.
    const size_t end = required / sizeof(wchar_t);
    if (end + 1 >= capacity) {
        std::free(buffer);
        return nullptr;
    }
    buffer[end] = L'\0';
    buffer[end + 1] = L'\0';

    HardwareIdList ids = SplitMultiSz(buffer);
    if (!ids) std::free(buffer);
    return ids;
}

void RemoveDevicesByHardwareId(const wchar_t* hardwareId)
{
    // Without DIGCF_PRESENT the list holds the devices that are not plugged in as well.
    HDEVINFO list = SetupDiGetClassDevsExW(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES, nullptr, nullptr, nullptr);
    if (list == INVALID_HANDLE_VALUE) return;

    SP_DEVINFO_LIST_DETAIL_DATA_W detail = {};
    detail.cbSize = sizeof detail;
    if (SetupDiGetDeviceInfoListDetailW(list, &detail)) {
        SP_DEVINFO_DATA device = {};
        device.cbSize = sizeof device;
        for (DWORD index = 0; SetupDiEnumDeviceInfo(list, index, &device); ++index) {
            HardwareIdList ids = ReadHardwareIds(list, &device);
            if (HardwareIdsContain(ids, hardwareId)) {
                SP_REMOVEDEVICE_PARAMS params = {};
                params.ClassInstallHeader.cbSize = sizeof(SP_CLASSINSTALL_HEADER);
                params.ClassInstallHeader.InstallFunction = DIF_REMOVE;
                params.Scope = DI_REMOVEDEVICE_GLOBAL;
                params.HwProfile = 0;
                if (SetupDiSetClassInstallParamsW(list, &device, &params.ClassInstallHeader, sizeof params)) {
                    SetupDiCallClassInstaller(DIF_REMOVE, list, &device);
                }
            }
            FreeHardwareIds(ids);
        }
    }
    SetupDiDestroyDeviceInfoList(list);
}
