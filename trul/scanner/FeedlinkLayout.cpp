// Compile-time checks of the scanner link's record layouts. The byte offsets are those the link and its callers
// agree on in the shipped 32-bit build; the fields before the first pointer are the same in every build.
#include "Feedlink.h"

// A position is 8 bytes with the column at offset 4, so the row sits at 0; the 101 positions take
// 808 bytes.
static_assert(sizeof(FLXTMPOS) == 8, "FLXTMPOS is two 32-bit ints");
static_assert(offsetof(FLXTMPOS, nColumn) == 4, "FLXTMPOS row then column");
static_assert(sizeof(FLXBEDSTATUS) == 20, "the bed status is 20 bytes");
static_assert(sizeof(recDriftDetails) == 12, "a drift detail entry is 12 bytes");
// Nine 4-byte ints, nBottomRow at 32 = 8 × 4, the ninth and last.
static_assert(sizeof(FLXIMAGEMETRICS) == 9 * 4, "image metrics are nine ints");
static_assert(offsetof(FLXIMAGEMETRICS, nBottomRow) == 32, "bottom row is int 8");
static_assert(sizeof(FLXOPENDESC) == 4, "the open descriptor is one 32-bit word");

static_assert(offsetof(FLXDATA, dwFeatures) == 0x0000, "FLXDATA feature word");
static_assert(offsetof(FLXDATA, nPickWord) == 0x0038, "FLXDATA +0x38");
// The two sides' OMR row counts lie back to back at 76 and 80, directly before nLinkValue at 84.
static_assert(offsetof(FLXDATA, anOmrRows) == 76, "FLXDATA OMR rows of side 0");
static_assert(offsetof(FLXDATA, anOmrRows) + 4 == 80, "FLXDATA OMR rows of side 1");
static_assert(offsetof(FLXDATA, nLinkValue) == 84, "FLXDATA link value");
static_assert(offsetof(FLXDATA, abOmrCells) == 88, "FLXDATA OMR cells of side 0");
// Side 1's cells start at 10088 = 88 + FLX_OMR_CELLS_PER_SIDE, which pins that constant to 10000.
static_assert(offsetof(FLXDATA, abOmrCells) + FLX_OMR_CELLS_PER_SIDE == 10088, "FLXDATA OMR cells of side 1");
static_assert(offsetof(FLXDATA, bPickByte) == 0x4E78, "FLXDATA +0x4E78");
static_assert(offsetof(FLXDATA, nPickWord2) == 0x4F7C, "FLXDATA +0x4F7C");
static_assert(offsetof(FLXDATA, pBufferInfo) == 0x5068, "FLXDATA buffer-information pointer");

static_assert(offsetof(FLXBUFFERINFO, nSelectWord) == 0x00, "FLXBUFFERINFO first word");
static_assert(offsetof(FLXBUFFERINFO, nOrbitalBuffer) == 0xBC, "FLXBUFFERINFO Orbital buffer select");

#if defined(_WIN32) && !defined(_WIN64)
// These pointer offsets hold only where pointers are 4 bytes, so they are checked only in a 32-bit
// Windows build; pImage1 and pImage2 lie 8 bytes apart, pImage2 and pAux 4.
static_assert(offsetof(FLXBUFFERINFO, pImage1) == 0xC4, "FLXBUFFERINFO image buffer 1");
static_assert(offsetof(FLXBUFFERINFO, pImage2) == 0xCC, "FLXBUFFERINFO image buffer 2");
static_assert(offsetof(FLXBUFFERINFO, pAux) == 0xD0, "FLXBUFFERINFO third pointer");
#endif
