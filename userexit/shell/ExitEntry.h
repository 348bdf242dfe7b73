// The library's three exports, by plain names with the caller-cleans-up convention.
#pragma once

#include "HostRecords.h"

extern "C" {
void __cdecl ExitGate(GATE_PARAMS* params, APPLICATION_DEF* application, int hostValue, FLXDATA* linkData, char* data,
                      SCANNER_CONFIG* scanner);
void __cdecl GetUserExitShellVersionInfo(int* major, int* minor);
void __cdecl SetVersion13Params(int valueA, int valueB, void* block);
}
