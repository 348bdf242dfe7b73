// Helpers shared by the scanner layer's files: the family tests, the main window as the owner of message boxes,
// the plain error box, the bed-status read with its failure message and the serial Orbital set-up.
#pragma once

#include <windows.h>

#include "Feedlink.h"

// The 7700x family is tested first, then the serial Orbital family; everything else is the TWAIN family.
bool Is7700xScanner();
bool IsSerialOrbitalScanner();
bool IsTwainScanner();

// The application's main window, or null while there is none.
HWND MainWindowHandle();

// A plain Windows message box with the error icon and an OK button.
void ShowErrorBox(HWND owner, const char* text, const char* caption);

// Reads the bed status; a failed read shows "Scanner Status Failure" under "Scanner Error:" owned by the
// window and answers false.
bool ReadBedStatusOrTell(HWND owner, FLXBEDSTATUS& status);

// The serial Orbital set-up on the link's data block: feature bits 16-19 = 1, bit 22 set, bits 0-3 = 2, the
// buffer-information block's first word -1, then FlxUpdateFeatures.
void ApplyOrbitalSerialSetup();

// The serial line settings of the Orbital scanner.
int SetOrbitalSerialLine();
