// The end of a selection that failed with a code: the status table's message (or, for -9, enabling the image).
#pragma once

// A non-zero code of a selection: -9 with RovexImageEnable(0) answering non-zero sets g_bRovexImageEnabled and
// g_nScannerMode -9 without a message; every other code shows "Error:  " + its text under
// "Select Scanner Error:", owned by the main window.
void TellSelectFailure(int code);
