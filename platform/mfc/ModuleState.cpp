/*
 * Tracks which module state is current on each thread, falling back to this module's own static
 * state, and routes instance, resource and application lookups through it. AFX_MAINTAIN_STATE2
 * installs a state when constructed and restores the previous one when destroyed.
 */
#include "ModuleState.h"

// Linker-provided symbol at the start of this module's image; its address is the module's instance
// handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// Null means this module's static state is in effect; every thread starts with null.
thread_local AFX_MODULE_STATE* t_pCurrentState = nullptr;

}  // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState()
{
    // The module this layer is linked into: a program or a library, each with its own copy.
    static AFX_MODULE_STATE state = [] {
        AFX_MODULE_STATE s;
        s.m_hCurrentInstanceHandle = reinterpret_cast<HINSTANCE>(&__ImageBase);
        s.m_hCurrentResourceHandle = s.m_hCurrentInstanceHandle;
        return s;
    }();
    return &state;
}

AFX_MODULE_STATE* AfxGetAppModuleState()
{
    return AfxGetStaticModuleState();
}

AFX_MODULE_STATE* AfxGetModuleState()
{
    return t_pCurrentState != nullptr ? t_pCurrentState : AfxGetStaticModuleState();
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state)
{
    AFX_MODULE_STATE* previous = t_pCurrentState;
    t_pCurrentState = state;
    return previous;
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : m_pPrevState(AfxSetModuleState(state)) {}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2()
{
    AfxSetModuleState(m_pPrevState);
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resource)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = resource;
}

// Ignores both arguments and returns the current resource handle.
HINSTANCE AfxFindResourceHandle(LPCSTR, LPCSTR)
{
    return AfxGetResourceHandle();
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

const char* AfxGetAppName()
{
    const char* name = AfxGetModuleState()->m_lpszCurrentAppName;
    // An unset name comes back as an empty string rather than null.
    return name != nullptr ? name : "";
}
