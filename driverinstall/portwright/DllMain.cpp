/*
 * Keeps this library's module handle in g_hModule when a process loads it.
 */
#include <windows.h>

#include "ModuleHandle.h"

HMODULE g_hModule = nullptr;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) g_hModule = instance;
    return TRUE;
}
