// Device nodes made for a test in the machine's device tree (Wine's real SetupAPI): root-enumerated devices
// with the hardware ids the test chooses, plugged in or not. Wine lists every device as present; a device that
// is not plugged in is marked with the "Phantom" value of its Enum key, which the SetupAPI shim honours.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

enum class Presence { Present, Absent };

// Creates and registers a device node with the given hardware ids (none: no hardware-id property);
// returns its instance id, empty on failure.
std::wstring CreateTestDevice(const std::vector<std::wstring>& hardwareIds, Presence presence = Presence::Present);

// Whether a device list asked for with the given flags (through the setupapi.dll at that path) holds the device.
bool DeviceListed(const std::wstring& setupApiPath, DWORD flags, const std::wstring& instanceId);
bool TestDeviceExists(const std::wstring& instanceId);
// Removes every device node that CreateTestDevice made, in this or an earlier run.
void RemoveAllTestDevices();
