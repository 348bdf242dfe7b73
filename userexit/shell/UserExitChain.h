// The chain of further user-exit libraries: loaded during GATE_START, called after the shell's own work at
// every gate, freed after GATE_END.
#pragma once

#include "HostRecords.h"

#include <windows.h>

enum { MAX_USER_EXITS = 100 };

// Adds a library to the chain; codes 0, 1 (not GATE_START), 9 (chain full), 10 (cannot be loaded).
int LoadUserExit(const char* path);
// Calls ExitGate of every chained library with the arguments unchanged; returns the count.
int CallUserExits(GATE_PARAMS* params, APPLICATION_DEF* application, int hostValue, FLXDATA* linkData, char* data,
                  SCANNER_CONFIG* scanner);
int GetUserExitCount();
HMODULE GetUserExitModule(int i);
// Frees every chained library in load order; returns the former count.
int FreeUserExits();
