// The scanner layer that reports to the user: detection probes, opening and closing the link, mode selection
// with its status table, readiness and flushing of the bed. Plain functions on the program-wide scanner state.
#pragma once

#include <windows.h>

#include <string>

// 0 the serial Orbital scanner answered; -3 its drivers are in use (after a message); other: no such scanner.
int DetectOrbitalScanner();
// 0 a TWAIN scanner was found and its link opened; -3 none found; other: the link's open failure code.
int OpenTwainScanner();
void CloseScannerLink();
// type: 1 OMR, 2 Image, 3 serial Orbital, 4 image buffers only. The TWAIN family serves 1 and 2 with the image
// buffers only, as Image-mode pictures (g_nScannerMode 2); 4 keeps mode 4.
bool SelectScannerMode(int type);
// False after a message; a TWAIN scanning-system failure ends the process with exit code 1.
bool EnsureScannerReady();
bool RecoverScannerReady(HWND owner);
bool ReselectOrbitalScanner();
bool FlushScannerBed();

// The select-scanner status table. A positive code counts by its low 16 bits, a negative one as it is.
int ReduceSelectCode(int code);
// "Error:  " followed by the text of the (reduced) code.
std::string SelectScannerErrorText(int reducedCode);

// The wait of the 7700x flush for a clear bed: at most maxReads status reads, pauseMs between two reads. When
// the bed is still not clear, the flush tells the user and answers false.
struct BedClearWait {
    int maxReads;
    DWORD pauseMs;
};
extern BedClearWait g_flushBedWait;  // 200 reads, 50 ms apart: about ten seconds

// "A scanning system failure has been detected - the program will terminate." under "Scanner Error:", owned by
// the main window, then the process ends with exit code 1.
void EndOnScanningSystemFailure();
