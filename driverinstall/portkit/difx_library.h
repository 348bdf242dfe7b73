// The driver-install library, loaded at run time with its three entry points.
#pragma once

#include <windows.h>

#include "difx_api.h"

struct DifxLibrary {
  HMODULE module = nullptr;
  DriverPackageGetPathWFn getPath = nullptr;
  DriverPackageUninstallWFn uninstall = nullptr;
  DriverPackageInstallWFn install = nullptr;
};

// "DifxAPI.dll" in the 32-bit build, "DifxAPIx.dll" in the 64-bit build.
const wchar_t* DifxLibraryFileName();

// Loads the library by its bare name, then from the program's own folder, and binds the entry points.
// False (and nothing left loaded) when the library or any entry point is missing.
bool LoadDifxLibrary(DifxLibrary& library);
void FreeDifxLibrary(DifxLibrary& library);
