// The scanner link (Feedlink.dll): its records and operations as Trul, Barprobe and the simulated scanner
// share them. Plain C layout; no Windows header needed, so the measurement code and its native tests can use
// the records too. Every exported operation uses one calling convention (FLXAPI).
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#define FLXAPI __stdcall
#ifdef FEEDLINK_BUILD
#define FLXEXPORT __declspec(dllexport)
#else
#define FLXEXPORT __declspec(dllimport)
#endif
#else
#define FLXAPI
#define FLXEXPORT
#endif

// ---------------------------------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------------------------------

// Buffer-information block, reached through FLXDATA::pBufferInfo. The offsets in the comments are those of the
// 32-bit build (checked in FeedlinkLayout.cpp); the 64-bit test build uses the same declaration.
struct FLXBUFFERINFO {
    int32_t nSelectWord;      // 0x00: -1 written by the serial Orbital set-up
    uint8_t reserved0[0xB8];  // 0x04
    int32_t nOrbitalBuffer;   // 0xBC: buffer select before an Orbital pick: 1 = image buffer 1, 0 = buffer 2
    int32_t reserved1;        // 0xC0
    unsigned char* pImage1;   // 0xC4: image buffer 1
    int32_t reserved2;        // 0xC8 (32-bit build)
    unsigned char* pImage2;   // 0xCC: image buffer 2
    void* pAux;               // 0xD0: third pointer handed out with the two buffers
};

// Size of one side's OMR cell grid in the data block.
enum { FLX_OMR_CELLS_PER_SIDE = 10000 };

// The scanner link's data block. The link allocates and owns it; callers touch only these fields.
struct FLXDATA {
    uint32_t dwFeatures;                            // 0x0000: feature word
    uint8_t reserved0[0x34];                        // 0x0004
    int32_t nPickWord;                              // 0x0038: cleared before every Orbital pick
    uint8_t reserved1[0x10];                        // 0x003C
    int32_t anOmrRows[2];                           // 0x004C (76): OMR rows of side 0, then side 1
    int32_t nLinkValue;                             // 0x0054 (84): value handed out by the user exit
    uint8_t abOmrCells[2][FLX_OMR_CELLS_PER_SIDE];  // 0x0058 (88): OMR cell bytes, side 0 then side 1 (10088)
    uint8_t bPickByte;                              // 0x4E78: cleared before every Orbital pick
    uint8_t reserved2[0x4F7C - 0x4E79];             // 0x4E79
    int32_t nPickWord2;                             // 0x4F7C: cleared before every Orbital pick
    uint8_t reserved3[0x5068 - 0x4F80];             // 0x4F80
    FLXBUFFERINFO* pBufferInfo;                     // 0x5068: buffer-information block
};

// Feature-word bits the program edits.
enum : uint32_t {
    FLX_FEATURE_UPDATE = 0x00400000u,         // set before every FlxUpdateFeatures
    FLX_FEATURE_ORBITAL_CLEAR = 0x000E0000u,  // serial set-up: bits 16-19 become 1
    FLX_FEATURE_ORBITAL_SET = 0x00010000u,
    FLX_FEATURE_LOW_CLEAR = 0x0000000Du,  // serial set-up: bits 0-3 become 2
    FLX_FEATURE_LOW_SET = 0x00000002u,
};

// Descriptor word that FlxOpen receives by address.
typedef uint32_t FLXOPENDESC;
enum : uint32_t {
    FLX_OPEN_7700X = 0x00456003u,
    FLX_OPEN_TWAIN = 0x004C600Cu,  // OR (subfamily & 15) << 4
};

// A timing mark: its row along the timing track, then its column.
struct FLXTMPOS {
    int32_t nRow;
    int32_t nColumn;
};

// The 20-byte bed status; the meaning of each bit depends on the scanner family.
struct FLXBEDSTATUS {
    uint8_t abStatus[20];
};

// One entry of the LED drift test's details (the program passes them on without reading them).
struct recDriftDetails {
    int32_t nLed;
    int32_t nReference;
    int32_t nMeasured;
};

// Image metrics; selector 1 describes side 0, selector 2 side 1.
struct FLXIMAGEMETRICS {
    int32_t nXResolution;  // dots per inch
    int32_t nYResolution;  // dots per inch
    int32_t nImageWidth;   // both sides side by side
    int32_t nImageHeight;  // rows
    int32_t nReserved4;
    int32_t nOriginColumn;  // the side's origin column
    int32_t nTopRow;        // the side's top row
    int32_t nReserved7;
    int32_t nBottomRow;  // the side's bottom row
};

// Tune parameters.
enum FLXTUNEPARAM {
    FLX_TUNE_EDGE_THRESHOLD = 5,
    FLX_TUNE_TM_TOLERANCE = 7,
    FLX_TUNE_TM_THRESHOLD = 8,
    FLX_TUNE_HEAD_CONTROL = 30,
    FLX_TUNE_IMAGE_ROWS = 33,
    FLX_TUNE_TM_SPACING = 52,
};

// Spectrum codes of SelectSpectra.
enum { FLX_SPECTRUM_RED = 32, FLX_SPECTRUM_IR = 16 };

// Status words (status << 16) | code.
inline int FlxStatusOf(int word)
{
    return (int)(((uint32_t)word >> 16) & 0xFFFFu);
}
inline int FlxCodeOf(int word)
{
    return (int)((uint32_t)word & 0xFFFFu);
}
inline int FlxMakeStatusWord(int status, int code)
{
    return (int)((((uint32_t)status & 0xFFFFu) << 16) | ((uint32_t)code & 0xFFFFu));
}
enum { FLX_STATUS_DONE = 1, FLX_STATUS_CHECK_FAILED = 2 };

// One bit of the bed status (byte 0 to 19, bit 0 = value 1); bytes outside the record read as 0.
inline int FlxBedBit(const FLXBEDSTATUS& status, int byteIndex, int bit)
{
    if (byteIndex < 0 || byteIndex >= (int)sizeof(status.abStatus) || bit < 0 || bit > 7) return 0;
    return (status.abStatus[byteIndex] >> bit) & 1;
}

// ---------------------------------------------------------------------------------------------------------------
// Operations. Buffer 0 = image buffer 1, 1 = image buffer 2; head 0 top, 1 bottom.
// ---------------------------------------------------------------------------------------------------------------
#ifdef __cplusplus
extern "C" {
#endif

// Status words: (status << 16) | code, status 1 = done.
FLXEXPORT int FLXAPI Digitize(int buffer);
FLXEXPORT int FLXAPI WaitDigitizeEOP(int buffer);
FLXEXPORT int FLXAPI CheckDigitization(int buffer);
FLXEXPORT int FLXAPI GetPageMargins(int buffer, int head, int* trailing, int* leading, int* guide, int* outboard);
FLXEXPORT int FLXAPI AcquireTM(int buffer, int head);  // low word = marks found
// Status words: high word 2 = failure.
FLXEXPORT int FLXAPI PerformLightCheck(int buffer, int head);
FLXEXPORT int FLXAPI PerformDarkCheck(int buffer, int head);

// 0 = success, else a code.
FLXEXPORT int FLXAPI FlxOpen(const FLXOPENDESC* descriptor, FLXDATA** data);
FLXEXPORT int FLXAPI FlxModeSet(int unit, int a, int b, int c, int d);
FLXEXPORT int FLXAPI FlxCommSet(int unit, int queueSize, int dataBits, int stopBits, int parity, int baud,
                                int handshake);  // -3 = drivers in use
FLXEXPORT int FLXAPI FlxIsScanner(int unit);
FLXEXPORT int FLXAPI SelectScanner(int type, unsigned char** image1, unsigned char** image2, void** aux);
FLXEXPORT int FLXAPI FlxGetImageBuffer(int unit, int buffer, unsigned char** image);
FLXEXPORT int FLXAPI FlxDetectTwainScanner(int subfamily);
FLXEXPORT int FLXAPI FlxSetTuneParams(int unit, int param, int value);
FLXEXPORT int FLXAPI SetPrePickMode(int mode);
FLXEXPORT int FLXAPI Flush(int unit);
FLXEXPORT int FLXAPI Advance(int stacker);
FLXEXPORT int FLXAPI StackSheet(int stacker);
FLXEXPORT int FLXAPI TestForLedDrift(int buffer, recDriftDetails* details, int count);  // 0x40000 = no reference

// Non-zero = success.
FLXEXPORT int FLXAPI SelectSpectra(int spectrum);
FLXEXPORT int FLXAPI RovexImageEnable(int unit);
FLXEXPORT int FLXAPI RovexImageDisable(int unit);
FLXEXPORT int FLXAPI GetScannerBedStatus(FLXBEDSTATUS* status);
FLXEXPORT int FLXAPI GetTMPositions(int unit, int head, FLXTMPOS* positions);

// A value.
FLXEXPORT int FLXAPI FlxDetect7700x(void);             // -3 = absent
FLXEXPORT int FLXAPI FlxGetTwainSubfamily(int index);  // <= 0 ends the list
FLXEXPORT int FLXAPI GetScannerMetrics(int which);     // 3 width, 4 height; -1 = failure
FLXEXPORT int FLXAPI FlxFlush(int unit, int count);    // unprocessed sheets
FLXEXPORT int FLXAPI MapCountToMils(int count);
FLXEXPORT int FLXAPI MapMilsToCount(int mils);
FLXEXPORT int FLXAPI FlxGetOMRLength(int side);
FLXEXPORT int FLXAPI FlxImgVal(unsigned char cell, int features);  // 205 = no value
FLXEXPORT int FLXAPI FlxClipRegion(FLXDATA* data, int x, int y, int width, int height, int side, int imageType, int a,
                                   int b);  // non-zero = failure

// No result relied on.
FLXEXPORT void FLXAPI FlxGetFLXDATA(FLXDATA** data, int mode);
FLXEXPORT void FLXAPI FlxUpdateFeatures(FLXDATA* data);
FLXEXPORT void FLXAPI FlxClose(FLXDATA* data);
FLXEXPORT void FLXAPI ShutDownScanner(void);
FLXEXPORT void FLXAPI MakeScannerReady(void);
FLXEXPORT void FLXAPI GetDriftLimits(void);
FLXEXPORT void FLXAPI Clear(int unit);
FLXEXPORT void FLXAPI FlxPick(int unit, int count);
FLXEXPORT void FLXAPI DrlRead(int a, int b, int c);
FLXEXPORT void FLXAPI SetTMTraceOn(void);
FLXEXPORT void FLXAPI SetTMTraceOff(void);
FLXEXPORT void FLXAPI FlxGetTuneParams(FLXDATA* data, int param, int* value, int a, int b);
FLXEXPORT void FLXAPI t1_set_thickness_range(int low, int high);
FLXEXPORT void FLXAPI GetDQMAggregates(int* a, int* b, int* c, int* d);
FLXEXPORT void FLXAPI GetTMThresholds(int n, int head, int* thresholds);
FLXEXPORT void FLXAPI FlxThickSet(int a, int b, int c);
FLXEXPORT int FLXAPI FlxBuildBubbles(FLXDATA* data, int column, int row, int a, int b, int lastColumn, int lastRow,
                                     int mode);
FLXEXPORT int FLXAPI FlxOmrToWorld(FLXDATA* data, int column, int row, int lastColumn, int lastRow, int* x, int* y,
                                   int* width, int* height, int* unused1, int* unused2, int* unused3, int* unused4,
                                   int bitsPerPixel, int pageLength, int pageValueA, int resolution);
FLXEXPORT int FLXAPI FlxGetImageMetrics(FLXDATA* data, int which, FLXIMAGEMETRICS* metrics);
FLXEXPORT int FLXAPI GetPositionAndSizeValues(int side, int x, int y, uint16_t* p4, uint16_t* p5, uint16_t* p6,
                                              uint16_t* p7, uint32_t* p8, uint32_t* p9, uint32_t* p10, uint16_t* p11,
                                              uint16_t* p12);
FLXEXPORT int FLXAPI GetAdaptiveSkewAndXValues(int side, uint16_t* p2, uint16_t* p3, uint16_t* p4, uint16_t* p5,
                                               int flags);

#ifdef __cplusplus
}
#endif
