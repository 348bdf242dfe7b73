// A beep flag: the first ArmOrBeep sets it, later calls beep until DisarmBeep clears it again.
#pragma once

// 1 when the flag was clear (it is set now); else beeps and returns 0.
int ArmOrBeep();
// 0 when the flag is clear; else beeps and returns 1.
int BeepIfArmed();
// Clears the flag and, for the TWAIN family, the record of the one flush of this run (g_bTwainFlushDone); 0.
int DisarmBeep();

// The simple beep (MessageBeep(-1)); defined by the Windows part of the module, so that the flag's logic also
// builds without a Windows header.
void SimpleBeep();
