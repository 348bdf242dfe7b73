// Definitions of the program-wide scanner state with their process-start values.
#include "ScannerState.h"

#include <string.h>

// All three flags start at 0; the family tests read this as the TWAIN family until detection sets
// a flag.
int g_b7700xFamily = 0;
int g_bOrbitalFamily = 0;
int g_bTwainFamily = 0;

int g_nScannerMode = SCANNER_MODE_NONE;
int g_bSingleHead = 0;
int g_nHeadMode = 0;

// The red and infrared passes start enabled, unlike every other flag here.
int g_bRedPassEnabled = 1;
int g_bIRPassEnabled = 1;
int g_nSpectrum = 0;
int g_bDQMEnabled = 0;
int g_bAutoRun = 0;

// Null until the link hands out its data block; ApplyOrbitalSerialSetup does nothing while it is
// null.
FLXDATA* g_pFlxData = nullptr;
unsigned char* g_pImageBuffer1 = nullptr;
unsigned char* g_pImageBuffer2 = nullptr;
void* g_pAuxBuffer = nullptr;
int g_nBufferWidth = 0;
int g_nBufferHeight = 0;
int g_nCurrentBuffer = 0;
int g_nPendingBuffer = 0;
int g_anSheetRows[2] = {0, 0};
int g_bRovexImageEnabled = 0;
int g_bTwainFlushDone = 0;

// The = {} zeroes all 101 positions, as the memset in ResetScannerState does again.
FLXTMPOS g_aTMPositions[TM_POSITION_COUNT] = {};

// Repeats each initializer above; a variable added above needs its line here too, or a test sees
// the value left by the one before.
void ResetScannerState()
{
    g_b7700xFamily = g_bOrbitalFamily = g_bTwainFamily = 0;
    g_nScannerMode = SCANNER_MODE_NONE;
    g_bSingleHead = g_nHeadMode = 0;
    g_bRedPassEnabled = g_bIRPassEnabled = 1;
    g_nSpectrum = g_bDQMEnabled = g_bAutoRun = 0;
    g_pFlxData = nullptr;
    g_pImageBuffer1 = g_pImageBuffer2 = nullptr;
    g_pAuxBuffer = nullptr;
    g_nBufferWidth = g_nBufferHeight = 0;
    g_nCurrentBuffer = g_nPendingBuffer = 0;
    g_anSheetRows[0] = g_anSheetRows[1] = 0;
    g_bRovexImageEnabled = g_bTwainFlushDone = 0;
    memset(g_aTMPositions, 0, sizeof(g_aTMPositions));
}
