/*
 * Gives BeepFlag its beep: MessageBeep with 0xFFFFFFFF, the simple beep.
 */
#include <windows.h>

#include "BeepFlag.h"

void SimpleBeep()
{
    ::MessageBeep(0xFFFFFFFF);
}
