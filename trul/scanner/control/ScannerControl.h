// The scanner layer that reports to the user: detection probes, opening and closing the link, mode selection
// with its status table, readiness and flushing of the bed. Plain functions on the program-wide scanner state.
#pragma once

#include <windows.h>

int DetectOrbitalScanner();
int OpenTwainScanner();
void CloseScannerLink();
// type: 1 OMR, 2 Image, 3 serial Orbital, 4 image buffers only (TWAIN family).
bool SelectScannerMode(int type);
bool EnsureScannerReady();
bool RecoverScannerReady(HWND owner);
bool ReselectOrbitalScanner();
bool FlushScannerBed();
