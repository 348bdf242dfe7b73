// A further user exit for the chain tests: it appends each gate code it receives to the host's gate text
// ("1;12;99;"), so a test can see which gates reached it after it has been freed.
#include "HostRecords.h"

#include <stdio.h>
#include <string.h>

extern "C" __declspec(dllexport) void __cdecl ExitGate(GATE_PARAMS* params, APPLICATION_DEF*, int, FLXDATA*, char*,
                                                       SCANNER_CONFIG*)
{
    char code[16];
    snprintf(code, sizeof(code), "%d;", params->gate);
    const size_t used = strnlen(params->gateText, GATE_TEXT_SIZE - 1);
    const size_t room = GATE_TEXT_SIZE - 1 - used;
    strncat(params->gateText, code, room);
}
