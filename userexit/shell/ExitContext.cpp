/*
 * Keeps the arguments of the latest ExitGate and SetVersion13Params calls in one file-local
 * record, reached only through paired setters and getters. A setter overwrites its value and keeps
 * only the pointer, so each stored pointer is valid only while the host keeps its record.
 * CurrentGate and GateIsOneOf read the gate code through the stored parameters.
 */
#include "ExitContext.h"

namespace {

struct ExitContext {
    GATE_PARAMS* params = nullptr;
    APPLICATION_DEF* application = nullptr;
    int hostValue = 0;
    FLXDATA* linkData = nullptr;
    char* data = nullptr;
    SCANNER_CONFIG* scanner = nullptr;
    int version13A = 0;
    int version13B = 0;
    void* version13Block = nullptr;
};

// The default member initializers make every value 0 or null before the first call.
ExitContext g_context;

}  // namespace

void SetGateParams(GATE_PARAMS* params)
{
    g_context.params = params;
}
GATE_PARAMS* GetGateParams()
{
    return g_context.params;
}
void SetApplicationDef(APPLICATION_DEF* application)
{
    g_context.application = application;
}
APPLICATION_DEF* GetApplicationDef()
{
    return g_context.application;
}
void SetHostValue(int value)
{
    g_context.hostValue = value;
}
int GetHostValue()
{
    return g_context.hostValue;
}
void SetLinkData(FLXDATA* linkData)
{
    g_context.linkData = linkData;
}
FLXDATA* GetLinkData()
{
    return g_context.linkData;
}
void SetDataBlock(char* data)
{
    g_context.data = data;
}
char* GetDataBlock()
{
    return g_context.data;
}
void SetScannerConfig(SCANNER_CONFIG* scanner)
{
    g_context.scanner = scanner;
}
SCANNER_CONFIG* GetScannerConfig()
{
    return g_context.scanner;
}
void SetVersion13ParamA(int value)
{
    g_context.version13A = value;
}
int GetVersion13ParamA()
{
    return g_context.version13A;
}
void SetVersion13ParamB(int value)
{
    g_context.version13B = value;
}
int GetVersion13ParamB()
{
    return g_context.version13B;
}
void SetVersion13Block(void* block)
{
    g_context.version13Block = block;
}
void* GetVersion13Block()
{
    return g_context.version13Block;
}

int CurrentGate()
{
    // With no stored parameters the gate reads as 0, so no gate list matches unless it contains 0.
    return g_context.params != nullptr ? g_context.params->gate : 0;
}

// Linear scan; an empty list gives false.
bool GateIsOneOf(std::initializer_list<int> gates)
{
    const int gate = CurrentGate();
    for (int g : gates) {
        if (g == gate) return true;
    }
    return false;
}
