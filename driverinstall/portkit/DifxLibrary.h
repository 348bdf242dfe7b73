// The driver-install library, loaded at run time with its three entry points.
#pragma once

#include <windows.h>

#include "DifxApi.h"

struct DifxLibrary {
    HMODULE module = nullptr;
    DriverPackageGetPathWFn getPath = nullptr;
    DriverPackageUninstallWFn uninstall = nullptr;
    DriverPackageInstallWFn install = nullptr;
};

// "DifxAPI.dll" in the 32-bit build, "DifxAPIx.dll" in the 64-bit build.
const wchar_t* DifxLibraryFileName();

// Takes the current folder and PATH out of the process's library search (the program's folder and the system
// folder stay). Called first thing, before any library is loaded.
void RestrictLibrarySearch();

// Loads the library from the program's own folder, else from the system folder, each by its full path, and
// binds the entry points.
// False (and nothing left loaded) when the library or any entry point is missing.
bool LoadDifxLibrary(DifxLibrary& library);
void FreeDifxLibrary(DifxLibrary& library);
