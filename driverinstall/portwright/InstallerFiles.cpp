#include "InstallerFiles.h"

#include <windows.h>

#include "ModuleHandle.h"
#include "ResourceIds.h"
#include "WindowsBitness.h"

namespace {

constexpr InstallerFileSet kFiles32 = {IDR_PORTKIT_32, L"Portkit.exe", IDR_DIFXAPI_32, L"DIFxAPI.dll"};
constexpr InstallerFileSet kFiles64 = {IDR_PORTKIT_64, L"PortkitX.exe", IDR_DIFXAPI_64, L"DIFxAPIx.dll"};

// An installer that has just ended may still hold its files for a moment (its handles are closed
// shortly after the process is signalled), which shows as a sharing violation; that is waited out for up to
// a second. Any other failure, such as an installer still running, is final.
template <typename Remove>
void RemoveSoon(Remove remove, const std::wstring& path)
{
    for (int attempt = 0; !remove(path.c_str()) && GetLastError() == ERROR_SHARING_VIOLATION && attempt < 20;
         ++attempt) {
        Sleep(50);
    }
}

}  // namespace

const InstallerFileSet& InstallerFilesForThisWindows()
{
    return IsWindows64Bit() ? kFiles64 : kFiles32;
}

bool FindResourceBytes(const wchar_t* typeName, int id, const void*& data, unsigned long& size)
{
    data = nullptr;
    size = 0;
    HRSRC resource = FindResourceW(g_hModule, MAKEINTRESOURCEW(id), typeName);
    if (!resource) return false;
    size = SizeofResource(g_hModule, resource);
    HGLOBAL loaded = LoadResource(g_hModule, resource);
    if (!loaded || size == 0) return false;
    data = LockResource(loaded);
    return data != nullptr;
}

void WriteResourceToFile(const wchar_t* typeName, int id, const std::wstring& path)
{
    const void* data = nullptr;
    unsigned long size = 0;
    if (!FindResourceBytes(typeName, id, data, size)) return;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, data, size, &written, nullptr);
    CloseHandle(file);
}

void ExtractInstallerFiles(const std::wstring& folder)
{
    const InstallerFileSet& files = InstallerFilesForThisWindows();
    WriteResourceToFile(kInstallerResourceType, files.installerResource, folder + L"\\" + files.installerName);
    WriteResourceToFile(kInstallerResourceType, files.libraryResource, folder + L"\\" + files.libraryName);
}

void RemoveInstallerFiles(const std::wstring& folder)
{
    const InstallerFileSet& files = InstallerFilesForThisWindows();
    RemoveSoon(DeleteFileW, folder + L"\\" + files.installerName);
    RemoveSoon(DeleteFileW, folder + L"\\" + files.libraryName);
}
