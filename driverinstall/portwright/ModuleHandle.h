// This library's module handle, kept at process attach; every resource lookup goes through it.
#pragma once

#include <windows.h>

extern HMODULE g_hModule;
