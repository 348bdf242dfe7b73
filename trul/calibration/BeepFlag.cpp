/*
 * Keeps the beep flag in g_bBeepArmed: the first call arms it, later calls beep, and DisarmBeep
 * clears it.
 */
#include "BeepFlag.h"

#include "CalibrationState.h"
#include "ScannerState.h"

int ArmOrBeep()
{
    if (!g_bBeepArmed) {
        g_bBeepArmed = 1;
        return 1;
    }
    SimpleBeep();
    return 0;
}

int BeepIfArmed()
{
    if (!g_bBeepArmed) return 0;
    SimpleBeep();
    return 1;
}

int DisarmBeep()
{
    g_bBeepArmed = 0;
    if (g_bTwainFamily) g_bTwainFlushDone = 0;
    return 0;
}
