// SKELETON: scanner-control placeholders until detection, selection and readiness are written.
#include "ScannerControl.h"

int DetectOrbitalScanner() { return -1; }
int OpenTwainScanner() { return -3; }
void CloseScannerLink() {}
bool SelectScannerMode(int) { return false; }
bool EnsureScannerReady() { return false; }
bool RecoverScannerReady(HWND) { return false; }
bool ReselectOrbitalScanner() { return false; }
bool FlushScannerBed() { return false; }
