// Program-wide state of the attached scanner and of the two sheet image buffers. Reached only from the
// user-interface thread; plain globals, never locked. No Windows header, so the measurements and their native
// tests link the same definitions as the program.
#pragma once

#include "Feedlink.h"

// Scanner family: exactly one flag is set after a successful start.
extern int g_b7700xFamily;
extern int g_bOrbitalFamily;
extern int g_bTwainFamily;

// Scanner mode and heads.
enum {
    SCANNER_MODE_NONE = 0,
    SCANNER_MODE_OMR = 1,
    SCANNER_MODE_IMAGE = 2,
    SCANNER_MODE_ORBITAL = 3,
    SCANNER_MODE_BUFFERS_ONLY = 4,
    SCANNER_MODE_ROVEX_PASSING = -9,
};
extern int g_nScannerMode;
extern int g_bSingleHead;  // only the top read head is used
extern int g_nHeadMode;    // tune parameter 30: 0 both heads, 2 top head only

// Passes and colour.
extern int g_bRedPassEnabled;
extern int g_bIRPassEnabled;
extern int g_nSpectrum;  // 32 red, 16 infrared
extern int g_bDQMEnabled;
extern int g_bAutoRun;

// Link and image buffers (owned by the scanner link).
extern FLXDATA* g_pFlxData;
extern unsigned char* g_pImageBuffer1;
extern unsigned char* g_pImageBuffer2;
extern void* g_pAuxBuffer;
extern int g_nBufferWidth;
extern int g_nBufferHeight;
extern int g_nCurrentBuffer;
extern int g_nPendingBuffer;
extern int g_anSheetRows[2];  // rows of the image in buffer 1 and buffer 2 (scanner mode 3)
extern int g_bRovexImageEnabled;
extern int g_bTwainFlushDone;

enum { TM_POSITION_COUNT = 101 };
extern FLXTMPOS g_aTMPositions[TM_POSITION_COUNT];

// Puts every variable back to its process-start value (for tests that need a fresh state).
void ResetScannerState();
