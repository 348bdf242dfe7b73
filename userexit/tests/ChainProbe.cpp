// A further user exit for the chain tests: it appends each gate code it receives to the host's gate text
// ("1;12;99;"), so a test can see which gates reached it after it has been freed. A gate whose stop request
// (0x8000) was already set when the call reached it is marked "!" ("5!;").
#include "HostRecords.h"

#include <stdio.h>
#include <string.h>

extern "C" __declspec(dllexport) void __cdecl ExitGate(GATE_PARAMS* params, APPLICATION_DEF*, int, FLXDATA*, char*,
                                                       SCANNER_CONFIG*)
{
    char code[16];
    snprintf(code, sizeof(code), "%d%s;", params->gate, (params->flags & GATE_FLAG_TERMINATE) != 0 ? "!" : "");
    const size_t used = strnlen(params->gateText, GATE_TEXT_SIZE - 1);
    const size_t room = GATE_TEXT_SIZE - 1 - used;
    strncat(params->gateText, code, room);
}
