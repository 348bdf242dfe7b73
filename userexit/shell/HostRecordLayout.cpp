// Compile-time checks of the host records' layout. The offsets hold in the shipped 32-bit build; the
// records without pointers have them in every build.
#include "HostRecords.h"

// The assert message names type, field and offset, for example "FIELD_DEF::name at 1".
#define CHECK_AT(type, field, at) static_assert(offsetof(type, field) == (at), #type "::" #field " at " #at)

// The size 88 is the 32 reserved bytes after offset 56.
CHECK_AT(FIELD_DEF, name, 1);
CHECK_AT(FIELD_DEF, typeLetter, 41);
CHECK_AT(FIELD_DEF, offset, 44);
CHECK_AT(FIELD_DEF, length, 52);
static_assert(sizeof(FIELD_DEF) == 88, "FIELD_DEF is 88 bytes");

// The size 1028 is the 540 reserved bytes after offset 488.
CHECK_AT(PAGE_DEF, pageValueA, 480);
CHECK_AT(PAGE_DEF, pageLength, 484);
static_assert(sizeof(PAGE_DEF) == 1028, "PAGE_DEF is 1028 bytes");

CHECK_AT(FIELD_INFO, number, 44);
CHECK_AT(FIELD_INFO, offset, 48);
CHECK_AT(FIELD_INFO, length, 52);
CHECK_AT(FIELD_INFO, typeCode, 56);
static_assert(sizeof(FIELD_INFO) == 60, "FIELD_INFO is 60 bytes");

// The offset 5040 is DATA_PATH_OFFSET, so dataPath directly follows the reserved bytes.
CHECK_AT(DATA_BLOCK, dataPath, 5040);
CHECK_AT(SCANNER_CONFIG, modelFlags, 780);
CHECK_AT(SCANNER_CONFIG, resolution0, 844);
CHECK_AT(SCANNER_CONFIG, resolution1, 848);

// These fields come before any pointer in their record, so their offsets hold in every build.
CHECK_AT(GATE_PARAMS, gate, 0);
CHECK_AT(FORM_DEF, name, 1);
CHECK_AT(FORM_DEF, layoutIndex, 272);
CHECK_AT(RECORD_LAYOUT, recordLength, 264);
CHECK_AT(RECORD_LAYOUT, fieldCount, 272);
CHECK_AT(APPLICATION_DEF, sheetType, 568);

#if defined(_WIN32) && !defined(_WIN64)
// The offset 12 assumes 4-byte pointers; 8-byte alignment would move it.
CHECK_AT(GATE_PARAMS, record, 12);
CHECK_AT(GATE_PARAMS, gateText, 20);
CHECK_AT(GATE_PARAMS, gateValue, 28);
CHECK_AT(GATE_PARAMS, pageNumber, 32);
CHECK_AT(GATE_PARAMS, formNumber, 36);
CHECK_AT(GATE_PARAMS, flags, 40);
CHECK_AT(FORM_DEF, pages, 276);
// The size is 296: a 4-byte pointer at 276 and 16 reserved bytes.
static_assert(sizeof(FORM_DEF) == 296, "FORM_DEF is 296 bytes");
CHECK_AT(RECORD_LAYOUT, fields, 280);
static_assert(sizeof(RECORD_LAYOUT) == 300, "RECORD_LAYOUT is 300 bytes");
CHECK_AT(APPLICATION_DEF, layouts, 628);
CHECK_AT(APPLICATION_DEF, forms, 636);
// imageOff is 654: the 14 reserved bytes after offset 640.
CHECK_AT(APPLICATION_DEF, imageOff, 654);
#endif
