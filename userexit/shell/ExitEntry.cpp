/*
 * Implements the library's three exports. ExitGate stores its arguments, runs the barcode check's
 * gate handling and then the chained user exits.
 */
#include "ExitEntry.h"

#include "DispatchGate.h"
#include "ExitContext.h"
#include "UserExitChain.h"

#include "afxwin.h"

extern "C" void __cdecl ExitGate(GATE_PARAMS* params, APPLICATION_DEF* application, int hostValue, FLXDATA* linkData,
                                 char* data, SCANNER_CONFIG* scanner)
{
    SetApplicationDef(application);
    SetHostValue(hostValue);
    SetLinkData(linkData);
    SetDataBlock(data);
    // All arguments are stored before dispatch because the handlers read them through the getters.
    SetGateParams(params);
    SetScannerConfig(scanner);

    // Dialogs and resources of the barcode check come from this library for the rest of the call.
    AFX_MAINTAIN_STATE2 state(AfxGetStaticModuleState());
    // params is dereferenced, so it must not be null.
    DispatchGate(params->gate, params);
    CallUserExits(params, application, hostValue, linkData, data, scanner);
    // After gate 99 the chained exits are freed, once their last call has run.
    if (params->gate == GATE_END) FreeUserExits();
}

extern "C" void __cdecl GetUserExitShellVersionInfo(int* major, int* minor)
{
    *major = 6;
    *minor = 0;
}

extern "C" void __cdecl SetVersion13Params(int valueA, int valueB, void* block)
{
    SetVersion13ParamA(valueA);
    SetVersion13ParamB(valueB);
    SetVersion13Block(block);
}
