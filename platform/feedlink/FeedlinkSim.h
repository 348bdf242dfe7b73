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
// The calls of every operation since the last load (or the last FeedlinkSimClearCallLog), in order, one line
// each: "Operation(arguments)\n", numbers in decimal and pointers as "*" (null as "null"), for example
// "Digitize(1)" or "GetPageMargins(0, 1, *, *, *, *)". Copies at most size - 1 characters (text may be null to
// ask for the length) and returns the log's full length. A log longer than 4 MiB ends with the line "...".
FLXEXPORT int FLXAPI FeedlinkSimCallLog(char* text, int size);
// Empties the call log (the call counts and the scanner are left as they are).
FLXEXPORT void FLXAPI FeedlinkSimClearCallLog(void);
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
