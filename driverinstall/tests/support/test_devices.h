// Device nodes made for a test in the machine's device tree (Wine's real SetupAPI): a root-enumerated,
// not-present device with the hardware ids the test chooses.
#pragma once

#include <string>
#include <vector>

// Creates and registers a device node with the given hardware ids (none: no hardware-id property);
// returns its instance id, empty on failure.
std::wstring CreateTestDevice(const std::vector<std::wstring>& hardwareIds);
bool TestDeviceExists(const std::wstring& instanceId);
// Removes every device node that CreateTestDevice made, in this or an earlier run.
void RemoveAllTestDevices();
