// The installer and driver-install library that fit the Windows in use, written from this library's
// resources into the work folder and deleted again.
#pragma once

#include <string>

// Resource type of the carried files.
inline constexpr wchar_t kInstallerResourceType[] = L"BIN";

struct InstallerFileSet {
    int installerResource;
    const wchar_t* installerName;
    int libraryResource;
    const wchar_t* libraryName;
};

// PortkitX and the 64-bit library on 64-bit Windows, else Portkit and the 32-bit library.
const InstallerFileSet& InstallerFilesForThisWindows();

// The bytes of one resource of this module; false when it is missing or empty.
bool FindResourceBytes(const wchar_t* typeName, int id, const void*& data, unsigned long& size);

// Writes one resource of this module to a file, replacing an existing one. Failures are silent.
void WriteResourceToFile(const wchar_t* typeName, int id, const std::wstring& path);

// Write and delete the installer and the library for the Windows in use in the work folder (which the caller
// creates and removes).
void ExtractInstallerFiles(const std::wstring& folder);
void RemoveInstallerFiles(const std::wstring& folder);
