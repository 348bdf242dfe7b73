/*
 * Keeps a fixed array of loaded user-exit modules and their count, shared by every function here.
 * LoadUserExit appends only while the current gate is GATE_START. CallUserExits passes one gate's
 * arguments to each module's ExitGate in load order. FreeUserExits releases the modules and resets
 * the count, so a later start can load again.
 */
#include "UserExitChain.h"

#include "ExitContext.h"
#include "ResultCodes.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HMODULE g_ahUserExits[MAX_USER_EXITS];
int g_nUserExits = 0;

}  // namespace

int LoadUserExit(const char* path)
{
    if (CurrentGate() != GATE_START) return UE_WRONG_GATE;
    if (g_nUserExits >= MAX_USER_EXITS) return UE_TOO_MANY_EXITS;
    ::SetErrorMode(SEM_NOOPENFILEERRORBOX);
    // A null path is never loaded and ends as UE_LOAD_FAILED below; the error mode set just above
    // keeps a failed load from raising a system box.
    HMODULE module = path != nullptr ? ::LoadLibraryA(path) : nullptr;
    ::SetErrorMode(0);
    if (module == nullptr) return UE_LOAD_FAILED;
    // A library that would chain itself would call its own gates without end.
    if (module == reinterpret_cast<HMODULE>(&__ImageBase)) {
        ::FreeLibrary(module);
        return UE_LOAD_FAILED;
    }
    g_ahUserExits[g_nUserExits++] = module;
    return UE_OK;
}

int CallUserExits(GATE_PARAMS* params, APPLICATION_DEF* application, int hostValue, FLXDATA* linkData, char* data,
                  SCANNER_CONFIG* scanner)
{
    for (int i = 0; i < g_nUserExits; ++i) {
        FARPROC proc = ::GetProcAddress(g_ahUserExits[i], "ExitGate");
        // A module without ExitGate is skipped but stays chained and counted.
        if (proc == nullptr) continue;
        reinterpret_cast<EXITGATEPROC>(reinterpret_cast<void*>(proc))(params, application, hostValue, linkData, data,
                                                                      scanner);
    }
    return g_nUserExits;
}

int GetUserExitCount()
{
    return g_nUserExits;
}

HMODULE GetUserExitModule(int i)
{
    return i >= 0 && i < g_nUserExits ? g_ahUserExits[i] : nullptr;
}

int FreeUserExits()
{
    const int count = g_nUserExits;
    for (int i = 0; i < count; ++i) ::FreeLibrary(g_ahUserExits[i]);
    g_nUserExits = 0;
    return count;
}
