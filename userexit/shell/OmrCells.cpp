/*
 * Tests cell coordinates against the sheet type's column count and the link's row counts. It then
 * reads or writes the side's cell bytes in FLXDATA, or has FlxBuildBubbles build bubbles for one
 * cell or for both whole sides. CellTests is shared by the single-cell operations and also yields
 * the cell's byte place. Every operation that tests the gate refuses GATE_START, gate 6 and
 * GATE_END.
 */
#include "OmrCells.h"

#include "ExitContext.h"
#include "ResultCodes.h"

namespace {

// When FlxImgVal gives this result, ReadCell returns UE_CELL_NO_VALUE with *value set back to 0.
const int kNoValue = 205;
// A row number passed to FlxBuildBubbles names side 1 when it carries this bit; side 0 rows go as
// they are.
const int kSideOneRowBit = 0x80;

bool CellGateRefused()
{
    return GateIsOneOf({GATE_START, 6, GATE_END});
}

// Where cell (column, row) of a side lies among the side's cell bytes, or -1 when the link's row length and
// row count would put it outside them.
int CellPlace(int column, int row, int side)
{
    // The place is computed row-major over the link's row length, in long long so a large row
    // length cannot overflow before the range test. For example, with row length 40, cell (3, 2)
    // lies at 2 + 1 * 40 = 42.
    const long long place =
        static_cast<long long>(column - 1) + static_cast<long long>(row - 1) * FlxGetOMRLength(side);
    return place >= 0 && place < FLX_OMR_CELLS_PER_SIDE ? static_cast<int>(place) : -1;
}

// The shared tests of MarkCell, BuildCellBubble and ReadCell; on success *place is the cell's byte.
int CellTests(int column, int row, int side, int* place)
{
    if (CellGateRefused()) return UE_WRONG_GATE;
    // The column is tested before the side, so a bad side combined with a bad column returns
    // UE_BAD_COLUMN.
    if (column < 1 || column > GetOmrColumns(side)) return UE_BAD_COLUMN;
    if (side != 0 && side != 1) return UE_BAD_SIDE;
    if (row < 1 || row > GetOmrRows(side)) return UE_BAD_ROW;
    *place = CellPlace(column, row, side);
    // A row within GetOmrRows whose place falls outside the side's FLX_OMR_CELLS_PER_SIDE bytes is
    // also reported as a bad row.
    return *place < 0 ? UE_BAD_ROW : UE_OK;
}

int BubbleMode(int type)
{
    // Type 2 reaches FlxBuildBubbles as mode 3; types 0 and 1 pass unchanged.
    return type == 2 ? 3 : type;
}

}  // namespace

int GetOmrColumns(int side)
{
    switch (GetApplicationDef()->sheetType) {
    case 0: return 47;
    case 1:
    case 5:
    case 6:
    case 7: return 40;
    case 2: return 64;
    case 3: return 32;
    case 4: return FlxGetOMRLength(side);
    case 8: return 24;
    default: return 0;
    }
}

int GetOmrRows(int side)
{
    return GetLinkData()->anOmrRows[side == 0 ? 0 : 1];
}

int MarkByte()
{
    const int flags = GetScannerConfig()->modelFlags;
    const int subKind = (flags >> 4) & 0xF;
    // Bits 4 to 7 of modelFlags form a sub kind. Sub kind 1 or 2, or bit 0x400000 set, selects 15;
    // anything else selects 70.
    return (subKind == 1 || subKind == 2 || (flags & 0x400000) != 0) ? 15 : 70;
}

int MarkCell(int column, int row, int side)
{
    int place = 0;
    const int code = CellTests(column, row, side, &place);
    if (code != UE_OK) return code;
    GetLinkData()->abOmrCells[side][place] = static_cast<uint8_t>(MarkByte());
    return UE_OK;
}

int BuildCellBubble(int column, int row, int side, int type)
{
    int place = 0;
    const int code = CellTests(column, row, side, &place);
    if (code != UE_OK) return code;
    if (type < 0 || type > 2) return UE_BAD_BUBBLE_TYPE;
    const int linkRow = side == 1 ? (row | kSideOneRowBit) : row;
    // Only the first row argument carries the side-1 bit; the later row argument is passed plain.
    FlxBuildBubbles(GetLinkData(), column, linkRow, 0, 0, column, row, BubbleMode(type));
    return UE_OK;
}

int BuildSheetBubbles(int type)
{
    if (CellGateRefused()) return UE_WRONG_GATE;
    if (type < 0 || type > 2) return UE_BAD_BUBBLE_TYPE;
    FLXDATA* link = GetLinkData();
    FlxBuildBubbles(link, 1, 1, 1, 1, GetOmrColumns(0), GetOmrRows(0), BubbleMode(type));
    // For side 1 the bit is set on both the start row and the row count.
    FlxBuildBubbles(link, 1, 1 | kSideOneRowBit, 1, 1, GetOmrColumns(1), GetOmrRows(1) | kSideOneRowBit,
                    BubbleMode(type));
    return UE_OK;
}

int ReadCell(int column, int row, int side, int* value)
{
    *value = 0;
    int place = 0;
    const int code = CellTests(column, row, side, &place);
    if (code != UE_OK) return code;
    FLXDATA* link = GetLinkData();
    // The link's feature word is passed along with the raw cell byte.
    const int v = FlxImgVal(link->abOmrCells[side][place], static_cast<int>(link->dwFeatures));
    *value = v;
    if (v == kNoValue) {
        *value = 0;
        return UE_CELL_NO_VALUE;
    }
    return UE_OK;
}

int GetRowCount(int side, int* rows)
{
    *rows = 0;
    if (CellGateRefused()) return UE_WRONG_GATE;
    if (side != 0 && side != 1) return UE_BAD_SIDE;
    *rows = GetOmrRows(side);
    return UE_OK;
}

int GetLinkValue(int* value)
{
    *value = 0;
    if (CellGateRefused()) return UE_WRONG_GATE;
    *value = GetLinkData()->nLinkValue;
    return UE_OK;
}
