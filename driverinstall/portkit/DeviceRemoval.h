// Removal of device nodes, present or not, by hardware id, through SetupAPI.
#pragma once

#include <windows.h>
#include <setupapi.h>

#include "HardwareIds.h"

// The device's SPDRP_HARDWAREID list, or null when the property cannot be read.
HardwareIdList ReadHardwareIds(HDEVINFO list, SP_DEVINFO_DATA* device);

// Removes every device node of the machine whose hardware ids contain the given id. Failures are passed over.
void RemoveDevicesByHardwareId(const wchar_t* hardwareId);
