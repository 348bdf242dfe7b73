// ExitContext: the stored arguments of the current ExitGate call (and the three values of SetVersion13Params),
// through which every operation of the shell reaches the host's records. One per loaded library; all start as
// 0 and each value is replaced by the next call that sets it.
#pragma once

#include "HostRecords.h"

#include <initializer_list>

void SetGateParams(GATE_PARAMS* params);
GATE_PARAMS* GetGateParams();
void SetApplicationDef(APPLICATION_DEF* application);
APPLICATION_DEF* GetApplicationDef();
void SetHostValue(int value);
int GetHostValue();
void SetLinkData(FLXDATA* linkData);
FLXDATA* GetLinkData();
void SetDataBlock(char* data);
char* GetDataBlock();
void SetScannerConfig(SCANNER_CONFIG* scanner);
SCANNER_CONFIG* GetScannerConfig();
void SetVersion13ParamA(int value);
int GetVersion13ParamA();
void SetVersion13ParamB(int value);
int GetVersion13ParamB();
void SetVersion13Block(void* block);
void* GetVersion13Block();

// The gate code of the stored parameters; 0 when no ExitGate call has stored any.
int CurrentGate();
// True when the current gate is one of the listed codes.
bool GateIsOneOf(std::initializer_list<int> gates);
