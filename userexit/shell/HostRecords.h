// The scanning host's records as the user-exit shell reads and writes them. The host lays them out with
// 32-bit ints and 32-bit pointers; the byte offsets in the comments are those of the 32-bit build (checked in
// HostRecordLayout.cpp). The 64-bit test build uses the same declarations, with wider pointers.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "Feedlink.h"

// Gate codes: the first word of GATE_PARAMS.
enum {
    GATE_START = 1,
    GATE_SHEET = 5,
    GATE_END = 99,
};

// Request bits of GATE_PARAMS::flags, set by the exit and read by the host when the gate call returns.
enum : int32_t {
    GATE_FLAG_SHEET_1 = 0x1,
    GATE_FLAG_SHEET_2 = 0x2,
    GATE_FLAG_RECORD_STATUS = 0x8,
    GATE_FLAG_HOST = 0x10,
    GATE_FLAG_SHEET_0 = 0x100,
    GATE_FLAG_TERMINATE = 0x8000,
};

// Size of the host's gate text buffer (up to 63 characters and the terminator).
enum { GATE_TEXT_SIZE = 64 };

struct GATE_PARAMS {
    int32_t gate;           // 0
    uint8_t reserved4[8];   // 4
    char* record;           // 12: the current sheet's data record
    uint8_t reserved16[4];  // 16
    char* gateText;         // 20: GATE_TEXT_SIZE bytes
    uint8_t reserved24[4];  // 24
    int32_t gateValue;      // 28
    int32_t pageNumber;     // 32, 1-based
    int32_t formNumber;     // 36, 1-based
    int32_t flags;          // 40
};

// One field of a record layout.
enum { FIELD_NAME_SIZE = 40 };
struct FIELD_DEF {
    uint8_t reserved0;           // 0
    char name[FIELD_NAME_SIZE];  // 1
    char typeLetter;             // 41: 'A', 'N', 'D', 'E', '1' or '2'
    uint8_t reserved42[2];       // 42
    int32_t offset;              // 44: position in the data record, 0-based
    uint8_t reserved48[4];       // 48
    int32_t length;              // 52
    uint8_t reserved56[32];      // 56
};

struct RECORD_LAYOUT {
    uint8_t reserved0[264];   // 0
    int32_t recordLength;     // 264
    uint8_t reserved268[4];   // 268
    int32_t fieldCount;       // 272
    uint8_t reserved276[4];   // 276
    FIELD_DEF* fields;        // 280
    uint8_t reserved284[16];  // 284
};

struct PAGE_DEF {
    uint8_t reserved0[480];    // 0
    int32_t pageValueA;        // 480
    int32_t pageLength;        // 484: thousandths of an inch from the top row to the bottom row
    uint8_t reserved488[540];  // 488
};

enum { FORM_NAME_SIZE = 271 };
struct FORM_DEF {
    uint8_t reserved0;          // 0
    char name[FORM_NAME_SIZE];  // 1
    int32_t layoutIndex;        // 272
    PAGE_DEF* pages;            // 276
    uint8_t reserved280[16];    // 280
};

// Bits of APPLICATION_DEF::imageOff.
enum : uint8_t { IMAGE_OFF_SIDE0 = 0x1, IMAGE_OFF_SIDE1 = 0x2 };

struct APPLICATION_DEF {
    uint8_t reserved0[568];   // 0
    int32_t sheetType;        // 568: OMR sheet type, 0 to 8
    uint8_t reserved572[56];  // 572
    RECORD_LAYOUT* layouts;   // 628
    uint8_t reserved632[4];   // 632
    FORM_DEF* forms;          // 636
    uint8_t reserved640[14];  // 640
    uint8_t imageOff;         // 654
    uint8_t reserved655[1];   // 655
};

// The host's data block, handed to ExitGate as a character pointer.
enum { DATA_PATH_OFFSET = 5040, DATA_PATH_SIZE = 260 };
struct DATA_BLOCK {
    char reserved0[DATA_PATH_OFFSET];
    char dataPath[DATA_PATH_SIZE];  // 5040: empty when the host has none
};

struct SCANNER_CONFIG {
    uint8_t reserved0[780];   // 0
    int32_t modelFlags;       // 780
    uint8_t reserved784[60];  // 784
    int32_t resolution0;      // 844
    int32_t resolution1;      // 848
};

// The record the field operations fill for their caller.
enum { FIELD_INFO_NAME_SIZE = 44 };
struct FIELD_INFO {
    char name[FIELD_INFO_NAME_SIZE];  // 0
    int32_t number;                   // 44, 1-based
    int32_t offset;                   // 48
    int32_t length;                   // 52
    int32_t typeCode;                 // 56: 0 'A', 1 'N', 2 'D', 3 'E', 4 '1', 5 '2', 6 other
};

// The host's entry points of a user exit, as exported by every user-exit library (caller cleans up).
#ifdef _WIN32
#define USEREXIT_CALL __cdecl
#else
#define USEREXIT_CALL
#endif
typedef void(USEREXIT_CALL* EXITGATEPROC)(GATE_PARAMS* params, APPLICATION_DEF* application, int hostValue,
                                          FLXDATA* linkData, char* data, SCANNER_CONFIG* scanner);
typedef void(USEREXIT_CALL* GETSHELLVERSIONPROC)(int* major, int* minor);
typedef void(USEREXIT_CALL* SETVERSION13PROC)(int valueA, int valueB, void* block);
