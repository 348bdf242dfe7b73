// Control entries of the simulated Feedlink.dll, for tests and tools that drive the stand-in. They are not
// operations of the scanner link; programs that use the link never call them.
#pragma once

#include "Feedlink.h"

// Environment variable that names the scenario file.
#define FEEDLINK_SCENARIO_VARIABLE "FEEDLINK_SCENARIO"

#ifdef __cplusplus
extern "C" {
#endif

// Reads the scenario named by FEEDLINK_SCENARIO again (the built-in one when it is unset) and starts the
// scanner afresh. 1 = loaded; 0 = refused (the message went to standard error and the debug output, and no
// scanner answers until the next load).
FLXEXPORT int FLXAPI FeedlinkSimReload(void);
// The last refusal's message ("" after a successful load); copies at most size - 1 characters.
FLXEXPORT int FLXAPI FeedlinkSimLastError(char* text, int size);
// Calls of an operation since the last load.
FLXEXPORT int FLXAPI FeedlinkSimCallCount(const char* operation);
// Arguments of the last FlxClipRegion: x, y, width, height, side, image type, a, b; 0 when there was none.
FLXEXPORT int FLXAPI FeedlinkSimLastClip(int values[8]);
// Sheets in the bed, and sheets stacked in stacker 0 or 1.
FLXEXPORT int FLXAPI FeedlinkSimSheetsInBed(void);
FLXEXPORT int FLXAPI FeedlinkSimSheetsStacked(int stacker);
// Sheet pictures kept (each sheet kind is drawn once per mode, spectrum and head setting; at most 16 are kept).
FLXEXPORT int FLXAPI FeedlinkSimImagesDrawn(void);

#ifdef __cplusplus
}
#endif
