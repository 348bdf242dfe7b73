// Helpers shared by the sheet steps and the test engine (members of CTrulView live in TrulView.h).
#pragma once

#include "afxwin.h"

#include "Feedlink.h"
#include "ScannerLayer.h"

// The link's buffer index of an image buffer number: 0 for buffer 1, 1 for any other number.
inline int LinkBufferIndex(int buffer)
{
    return buffer == 1 ? 0 : 1;
}

// "Scanner Status Failure" under "Scanner Error:" with the error icon, owned by the window.
void ShowStatusReadFailure(CWnd& owner);

// The end-of-sheet bed check: reads the bed status (a failed read shows its message) and shows it, then decides
// whether the sheet ended well: not for an abnormal end of page (7700x and TWAIN families, after the bed-condition
// report) or a bed-condition report that found a problem (serial Orbital family). On success the sheet's thickness
// goes into g_nSheetThickness and the status read is left in status; 1 the sheet ended well, 0 it failed.
int CheckBedAfterSheet(CWnd& owner, FLXBEDSTATUS& status);

// The drift-details window of the general library with the link's drift records (12 bytes each) and aggregates.
void ShowDriftDetailsWindow(void* details, int count, int a, int b, int c, int d);
