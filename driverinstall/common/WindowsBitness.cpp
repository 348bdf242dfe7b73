#include "WindowsBitness.h"

#include <windows.h>

#include "ProcAddress.h"

bool IsWindows64Bit()
{
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (!kernel) return false;
    using GetSystemWow64DirectoryWFn = UINT(WINAPI*)(LPWSTR, UINT);
    auto getWow64Directory = ProcAddress<GetSystemWow64DirectoryWFn>(kernel, "GetSystemWow64DirectoryW");
    if (!getWow64Directory) return false;
    // Only 64-bit Windows has a WOW64 system folder; 32-bit Windows answers "not implemented".
    wchar_t buffer[260];
    if (getWow64Directory(buffer, 260) != 0) return true;
    return GetLastError() != ERROR_CALL_NOT_IMPLEMENTED;
}
