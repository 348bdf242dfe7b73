// OMR cells (addresses on both sides, the mark byte, values) and the parameter block (gate text, flags, record
// status, data path, version-13 data).
#include "ShellFixture.h"

#include "ExitEntry.h"
#include "OmrCells.h"
#include "ParameterBlock.h"
#include "ResultCodes.h"

#include "FeedlinkSim.h"

#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The argument lists of the FlxBuildBubbles calls the link logged since its log was last cleared.
std::vector<std::string> BubbleCalls()
{
    // The first call, with no buffer, only returns the log's length; the string gets one more byte
    // for the terminator the second call writes, and the resize then drops it.
    const int length = FeedlinkSimCallLog(nullptr, 0);
    std::string log(static_cast<size_t>(length) + 1, '\0');
    FeedlinkSimCallLog(&log[0], length + 1);
    log.resize(static_cast<size_t>(length));
    const std::string prefix = "FlxBuildBubbles(";
    std::vector<std::string> calls;
    std::istringstream lines(log);
    // Only lines that begin with "FlxBuildBubbles(" and end with ")" count, and both are cut away,
    // leaving just the argument list, e.g. "*, 3, 2, 0, 0, 3, 2, 0". An empty line fails the
    // prefix comparison before back() is reached.
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, prefix.size(), prefix) == 0 && line.back() == ')')
            calls.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
    }
    return calls;
}

// Each test starts at gate 5 with every cell byte clear, six rows on side 0 and four on side 1.
class Cells : public ShellFixture {
protected:
    void SetUp() override
    {
        m_link->anOmrRows[0] = 6;
        m_link->anOmrRows[1] = 4;
        memset(m_link->abOmrCells, 0, sizeof(m_link->abOmrCells));
        Enter(5);
    }
    // The link's own row length for a side, which sets how far apart rows lie in that side's cell
    // bytes.
    int L(int side) const { return FlxGetOMRLength(side); }
};

TEST_F(Cells, MarkCellAddressesBothSides)
{
    // Columns and rows are 1-based, and a cell's byte is (column - 1) + (row - 1) * L(side):
    // column 2, row 3 is byte 1 + 2 * L(0).
    ASSERT_GT(L(0), 3);
    struct {
        int column, row, side, index;
    } cases[] = {
        {1, 1, 0, 0},
        {1, 1, 1, 0},
        {2, 3, 0, 1 + 2 * L(0)},
        {3, 4, 1, 2 + 3 * L(1)},
    };
    for (const auto& c : cases) {
        memset(m_link->abOmrCells, 0, sizeof(m_link->abOmrCells));
        ASSERT_EQ(MarkCell(c.column, c.row, c.side), UE_OK);
        // Reading the raw bytes rather than abOmrCells also pins the layout: side 0's cells begin
        // 88 bytes into the link block, and side 1's begin 10,000 bytes later.
        const uint8_t* base = reinterpret_cast<const uint8_t*>(m_link);
        EXPECT_EQ(base[88 + 10000 * c.side + c.index], 70) << c.column << "," << c.row << " side " << c.side;
        // The mark must land on exactly one byte across both sides, so nothing else in the grid is
        // touched.
        int marked = 0;
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < FLX_OMR_CELLS_PER_SIDE; ++i) marked += m_link->abOmrCells[s][i] != 0;
        EXPECT_EQ(marked, 1);
    }
}

TEST_F(Cells, MarkByteFollowsTheModel)
{
    const struct {
        int flags, mark;
    } cases[] = {{0x25, 15}, {0x15, 15}, {0x32, 70}, {0x32 | 0x400000, 15}, {0, 70}, {0x400000, 15}};
    for (const auto& c : cases) {
        // The flags are changed between calls without entering a gate again, so MarkCell must read
        // them on each call.
        m_records->Scanner()->modelFlags = c.flags;
        ASSERT_EQ(MarkCell(1, 1, 0), UE_OK);
        EXPECT_EQ(m_link->abOmrCells[0][0], c.mark) << std::hex << c.flags;
    }
}

TEST_F(Cells, ColumnsRowsAndSidesAreChecked)
{
    const struct {
        int sheetType, column, row, side, code;
    } cases[] = {
        {0, 47, 1, 0, UE_OK},         {0, 48, 1, 0, UE_BAD_COLUMN}, {0, 0, 1, 0, UE_BAD_COLUMN},
        {1, 40, 1, 0, UE_OK},         {1, 41, 1, 0, UE_BAD_COLUMN}, {2, 64, 1, 0, UE_OK},
        {3, 33, 1, 0, UE_BAD_COLUMN}, {8, 24, 1, 0, UE_OK},         {8, 25, 1, 0, UE_BAD_COLUMN},
        {0, 1, 1, 2, UE_BAD_SIDE},    {0, 1, 7, 0, UE_BAD_ROW},     {0, 1, 5, 1, UE_BAD_ROW},
        {0, 1, 0, 0, UE_BAD_ROW},     {9, 1, 1, 0, UE_BAD_COLUMN},  {-1, 1, 1, 0, UE_BAD_COLUMN},
    };
    for (const auto& c : cases) {
        m_records->Application()->sheetType = c.sheetType;
        EXPECT_EQ(MarkCell(c.column, c.row, c.side), c.code)
            << "type " << c.sheetType << " cell " << c.column << "," << c.row << " side " << c.side;
    }
    // Sheet type 4 has no column count of its own: it takes the link's row length for each side.
    m_records->Application()->sheetType = 4;
    EXPECT_EQ(GetOmrColumns(0), FlxGetOMRLength(0));
    EXPECT_EQ(GetOmrColumns(1), FlxGetOMRLength(1));
}

TEST_F(Cells, ACellOutsideTheSidesBytesIsRefused)
{
    // Rows the link never has: the grid then runs past the side's 10,000 cell bytes. The cell on the side's
    // last byte still works; the next one along its row is refused, on either side.
    for (int side = 0; side < 2; ++side) {
        // Such a large row count always passes the row test, so the only limit left is the side's
        // 10,000 cell bytes.
        m_link->anOmrRows[side] = 100000;
        // With a row length of 47, for example, byte 9,999 is row 9999 / 47 + 1 = 213 and column
        // 9999 % 47 + 1 = 36.
        const int lastRow = (FLX_OMR_CELLS_PER_SIDE - 1) / L(side) + 1;
        const int lastColumn = (FLX_OMR_CELLS_PER_SIDE - 1) % L(side) + 1;
        // The next column must still be a column of the sheet, so that its refusal comes from the
        // byte range and not from the column test.
        ASSERT_LT(lastColumn, GetOmrColumns(side)) << "the next cell of that row is a column of the sheet";
        memset(m_link->abOmrCells, 0, sizeof(m_link->abOmrCells));
        ASSERT_EQ(MarkCell(lastColumn, lastRow, side), UE_OK);
        EXPECT_EQ(m_link->abOmrCells[side][FLX_OMR_CELLS_PER_SIDE - 1], 70) << "side " << side;

        // The whole link block is copied, so the comparison below catches a write anywhere in it.
        std::vector<uint8_t> before(sizeof(FLXDATA));
        memcpy(before.data(), m_link, sizeof(FLXDATA));
        // A cell past the side's bytes is reported as a bad row, even when the overrun comes from
        // the column.
        EXPECT_EQ(MarkCell(lastColumn + 1, lastRow, side), UE_BAD_ROW) << "side " << side;
        EXPECT_EQ(MarkCell(1, lastRow + 1, side), UE_BAD_ROW) << "side " << side;
        EXPECT_EQ(BuildCellBubble(lastColumn + 1, lastRow, side, 0), UE_BAD_ROW) << "side " << side;
        // ReadCell sets the value to 0 even when it refuses the cell.
        int value = -1;
        EXPECT_EQ(ReadCell(lastColumn + 1, lastRow, side, &value), UE_BAD_ROW) << "side " << side;
        EXPECT_EQ(value, 0);
        // Nothing written past the side: not into side 1's cells after side 0's, nor past side 1's.
        EXPECT_EQ(memcmp(before.data(), m_link, sizeof(FLXDATA)), 0) << "side " << side;
        int marked = 0;
        for (int i = 0; i < FLX_OMR_CELLS_PER_SIDE; ++i) marked += m_link->abOmrCells[1 - side][i] != 0;
        EXPECT_EQ(marked, 0) << "the other side's cells, side " << side;
    }
}

TEST_F(Cells, TwoWrongArgumentsGiveTheCodeOfTheFirstTest)
{
    // Side 0 has 6 rows, side 1 has 4; sheet type 0 has 47 columns.
    const struct {
        const char* what;
        int gate, column, row, side, type, code;
    } cases[] = {
        {"gate and column", 6, 48, 1, 0, 0, UE_WRONG_GATE},   {"column and side", 5, 48, 1, 2, 0, UE_BAD_COLUMN},
        {"column and row", 5, 0, 7, 0, 0, UE_BAD_COLUMN},     {"side and row", 5, 1, 7, 2, 0, UE_BAD_SIDE},
        {"side and bubble type", 5, 1, 1, 3, 5, UE_BAD_SIDE}, {"row and bubble type", 5, 1, 5, 1, 3, UE_BAD_ROW},
    };
    for (const auto& c : cases) {
        // Each case enters its own gate, because the first one expects the wrong-gate answer from
        // gate 6.
        Enter(c.gate);
        FeedlinkSimClearCallLog();
        EXPECT_EQ(MarkCell(c.column, c.row, c.side), c.code) << c.what;
        int value = -1;
        EXPECT_EQ(ReadCell(c.column, c.row, c.side, &value), c.code) << c.what;
        EXPECT_EQ(BuildCellBubble(c.column, c.row, c.side, c.type), c.code) << c.what;
        // No refused call may reach the link's FlxBuildBubbles.
        EXPECT_TRUE(BubbleCalls().empty()) << c.what;
    }
    int marked = 0;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < FLX_OMR_CELLS_PER_SIDE; ++i) marked += m_link->abOmrCells[s][i] != 0;
    EXPECT_EQ(marked, 0);
    // Sheet bubbles and row counts check the gate before the bubble type and the side, and
    // GetRowCount zeroes its count even when it refuses.
    Enter(6);
    EXPECT_EQ(BuildSheetBubbles(5), UE_WRONG_GATE) << "gate and bubble type";
    int rows = -1;
    EXPECT_EQ(GetRowCount(2, &rows), UE_WRONG_GATE) << "gate and side";
    EXPECT_EQ(rows, 0);
}

TEST_F(Cells, ACellBubbleIsAskedOfTheLinkForItsSideAndMode)
{
    const struct {
        int column, row, side, type;
        const char* args;  // as the link received them: data, column, row, 0, 0, last column, last row, mode
    } cases[] = {
        {3, 2, 0, 0, "*, 3, 2, 0, 0, 3, 2, 0"},
        {3, 2, 0, 1, "*, 3, 2, 0, 0, 3, 2, 1"},
        {3, 2, 0, 2, "*, 3, 2, 0, 0, 3, 2, 3"},
        {5, 4, 1, 1, "*, 5, 132, 0, 0, 5, 4, 1"},  // side 1: the first row carries 0x80, the last row does not
        {47, 6, 0, 2, "*, 47, 6, 0, 0, 47, 6, 3"},
    };
    for (const auto& c : cases) {
        FeedlinkSimClearCallLog();
        ASSERT_EQ(BuildCellBubble(c.column, c.row, c.side, c.type), UE_OK);
        EXPECT_EQ(BubbleCalls(), std::vector<std::string>{c.args});
    }
    Enter(2);
    FeedlinkSimClearCallLog();
    EXPECT_EQ(BuildCellBubble(1, 1, 0, 0), UE_OK) << "gate 2 builds bubbles too";
    EXPECT_EQ(BubbleCalls().size(), 1u);
}

TEST_F(Cells, SheetBubblesCoverBothSidesWhateverTheirRows)
{
    m_records->Application()->sheetType = 1;  // 40 columns a side, fewer than the link's row length
    ASSERT_NE(L(0), 40);
    const struct {
        int rows0, rows1, type;
        std::vector<std::string> args;
    } cases[] = {
        {6, 4, 0, {"*, 1, 1, 1, 1, 40, 6, 0", "*, 1, 129, 1, 1, 40, 132, 0"}},
        {6, 4, 2, {"*, 1, 1, 1, 1, 40, 6, 3", "*, 1, 129, 1, 1, 40, 132, 3"}},
        {9, 0, 1, {"*, 1, 1, 1, 1, 40, 9, 1", "*, 1, 129, 1, 1, 40, 128, 1"}},
    };
    for (const auto& c : cases) {
        m_link->anOmrRows[0] = c.rows0;
        m_link->anOmrRows[1] = c.rows1;
        FeedlinkSimClearCallLog();
        ASSERT_EQ(BuildSheetBubbles(c.type), UE_OK);
        EXPECT_EQ(BubbleCalls(), c.args) << "type " << c.type;
    }
    // The row counts left from the last case (9 and 0) still apply here.
    m_records->Application()->sheetType = 4;  // the link's own row length, side by side
    FeedlinkSimClearCallLog();
    ASSERT_EQ(BuildSheetBubbles(0), UE_OK);
    const std::string columns = std::to_string(L(0));
    EXPECT_EQ(BubbleCalls(), (std::vector<std::string>{"*, 1, 1, 1, 1, " + columns + ", 9, 0",
                                                       "*, 1, 129, 1, 1, " + std::to_string(L(1)) + ", 128, 0"}));
    FeedlinkSimClearCallLog();
    // Bubble type 3 is refused before any side reaches the link.
    EXPECT_EQ(BuildSheetBubbles(3), UE_BAD_BUBBLE_TYPE);
    EXPECT_TRUE(BubbleCalls().empty());
}

TEST_F(Cells, ReadCellGivesTheLinksValue)
{
    int value = -1;
    // A byte of 0 means no value: ReadCell answers UE_CELL_NO_VALUE and sets the value to 0.
    m_link->abOmrCells[0][0] = 0;  // the link has no value for a cell it did not read
    EXPECT_EQ(ReadCell(1, 1, 0, &value), UE_CELL_NO_VALUE);
    EXPECT_EQ(value, 0);
    m_link->abOmrCells[1][1] = 9;
    // Column 2 of row 1 on side 1 is abOmrCells[1][1], and its value is the link's FlxImgVal of
    // that byte under the link's feature bits.
    EXPECT_EQ(ReadCell(2, 1, 1, &value), UE_OK);
    EXPECT_EQ(value, FlxImgVal(9, static_cast<int>(m_link->dwFeatures)));
    value = -1;
    EXPECT_EQ(ReadCell(48, 1, 0, &value), UE_BAD_COLUMN);
    EXPECT_EQ(value, 0) << "the value is zeroed before the tests";
}

TEST_F(Cells, RowCountAndLinkValue)
{
    int rows = -1;
    // The count is the side's anOmrRows entry, 4 from the fixture's SetUp.
    EXPECT_EQ(GetRowCount(1, &rows), UE_OK);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(GetRowCount(2, &rows), UE_BAD_SIDE);
    EXPECT_EQ(rows, 0);
    m_link->nLinkValue = 1234;
    int value = 0;
    EXPECT_EQ(GetLinkValue(&value), UE_OK);
    EXPECT_EQ(value, 1234);
    // Bubble type 3 is refused for a single cell as well, and a negative type is refused for a
    // whole sheet.
    EXPECT_EQ(BuildCellBubble(1, 1, 0, 3), UE_BAD_BUBBLE_TYPE);
    EXPECT_EQ(BuildSheetBubbles(-1), UE_BAD_BUBBLE_TYPE);
}

class Params : public ShellFixture {
protected:
    void SetUp() override { Enter(5); }
};

TEST_F(Params, GateTextTakesUpToSixtyThreeCharacters)
{
    // Sixty-three characters plus the terminator fit; sixty-four are refused.
    const std::string text63(63, 'g');
    EXPECT_EQ(SetGateText(text63.c_str()), UE_OK);
    EXPECT_EQ(std::string(m_records->GateText()), text63);
    const std::string text64(64, 'h');
    // A refused text must not overwrite any part of the host's text.
    EXPECT_EQ(SetGateText(text64.c_str()), UE_TEXT_TOO_LONG);
    EXPECT_EQ(std::string(m_records->GateText()), text63) << "the host's text is unchanged";
    char copy[GATE_TEXT_SIZE];
    EXPECT_EQ(GetGateText(copy), UE_OK);
    EXPECT_EQ(std::string(copy), text63);
    Enter(6);
    // The buffer is emptied even when the gate is wrong, so a refused caller never reads stale
    // text.
    copy[0] = 'x';
    EXPECT_EQ(GetGateText(copy), UE_WRONG_GATE);
    EXPECT_EQ(copy[0], '\0');
}

TEST_F(Params, RequestFlagsAreOnlyAdded)
{
    const struct {
        int type, code, flag;
    } cases[] = {{0, UE_OK, 0x100},
                 {1, UE_OK, 0x1},
                 {2, UE_OK, 0x2},
                 {3, UE_BAD_SHEET_FLAG, 0},
                 {-1, UE_BAD_SHEET_FLAG, 0}};
    for (const auto& c : cases) {
        // Entering a gate resets the flags, so each case starts from 0.
        Enter(5);
        EXPECT_EQ(SetSheetFlag(c.type), c.code) << c.type;
        EXPECT_EQ(m_records->Params()->flags, c.flag) << c.type;
    }
    Enter(5);
    SetSheetFlag(0);
    SetSheetFlag(2);
    // SetHostFlag adds 0x10 and TerminateScanning adds 0x8000, and every bit is ORed into the
    // flags already set.
    EXPECT_EQ(SetHostFlag(), UE_OK);
    EXPECT_EQ(TerminateScanning(), UE_OK);
    EXPECT_EQ(m_records->Params()->flags, 0x100 | 0x2 | 0x10 | 0x8000);
    Enter(6);
    EXPECT_EQ(SetSheetFlag(0), UE_WRONG_GATE);
    Enter(99);
    EXPECT_EQ(TerminateScanning(), UE_WRONG_GATE);
    // Gate 99 entered the flags afresh, and the refused call left them at 0.
    EXPECT_EQ(m_records->Params()->flags, 0);
}

TEST_F(Params, RecordStatusWritesPosition22AndFlag8)
{
    Enter(6);
    m_records->Params()->flags = 0x1;
    // Status 2 writes 'R' at the record's 22nd character (offset 21) and adds 0x8 to the flags; 0
    // writes 'Y' and clears 0x8 again, and 1 writes 'N'.
    EXPECT_EQ(SetRecordStatus(2), UE_OK);
    EXPECT_EQ(RecordAt(21, 1), "R");
    EXPECT_EQ(m_records->Params()->flags, 0x9);
    EXPECT_EQ(SetRecordStatus(0), UE_OK);
    EXPECT_EQ(RecordAt(21, 1), "Y");
    EXPECT_EQ(m_records->Params()->flags, 0x1);
    EXPECT_EQ(SetRecordStatus(1), UE_OK);
    EXPECT_EQ(RecordAt(21, 1), "N");
    // A status out of range leaves the record's character as it was.
    EXPECT_EQ(SetRecordStatus(3), UE_BAD_RECORD_STATUS);
    EXPECT_EQ(RecordAt(21, 1), "N");
}

TEST_F(Params, DataPathEmptyMissingAndPresent)
{
    char path[DATA_PATH_SIZE] = "untouched";
    // An empty path in the host's data block is refused and the caller's buffer is left as it was.
    EXPECT_EQ(GetDataPath(path), UE_NO_DATA_PATH);
    EXPECT_STREQ(path, "untouched");

    char* dataPath = m_records->DataBlock() + DATA_PATH_OFFSET;
    strcpy(dataPath, "C:\\no\\such\\folder");
    // A path to a folder that does not exist is still copied out, but with its own code.
    EXPECT_EQ(GetDataPath(path), UE_DATA_PATH_MISSING);
    EXPECT_STREQ(path, "C:\\no\\such\\folder");

    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    strcpy(dataPath, temp);
    EXPECT_EQ(GetDataPath(path), UE_OK);
    EXPECT_STREQ(path, temp);

    // A path without a terminator in the host's field is cut to the field.
    memset(dataPath, 'p', DATA_PATH_SIZE);
    // The buffer has no terminator beyond the field, so the measured length shows that the copy
    // stops at one byte less than the field and ends it there.
    char big[DATA_PATH_SIZE + 16];
    memset(big, 'x', sizeof(big));
    GetDataPath(big);
    EXPECT_EQ(strlen(big), static_cast<size_t>(DATA_PATH_SIZE - 1));
}

TEST_F(Params, Version13DataAtGate11)
{
    void* data = reinterpret_cast<void*>(1);
    int value = -1;
    // The parameters must be set before the gate 11 call that reads them; with no block the call
    // reports no data and zeroes both outputs.
    SetVersion13Params(1, 2, nullptr);
    Enter(11);
    EXPECT_EQ(GetVersion13Data(&data, &value), UE_NO_VERSION13_DATA);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(value, 0);

    int32_t block[3] = {3, 77, 5};
    SetVersion13Params(8, 9, block);  // before the gate call that reads it
    Enter(11);
    EXPECT_EQ(GetVersion13Data(&data, &value), UE_OK);
    // The data points at the block's second integer, and the value is that integer, 77.
    EXPECT_EQ(data, static_cast<void*>(&block[1]));
    EXPECT_EQ(value, 77);
    EXPECT_EQ(GetVersion13ParamA(), 8);
    EXPECT_EQ(GetVersion13ParamB(), 9);
    Enter(5);
    EXPECT_EQ(GetVersion13Data(&data, &value), UE_WRONG_GATE);
    // This clears the block so that no later gate 11 call reaches this stack array.
    SetVersion13Params(0, 0, nullptr);
}

TEST_F(Params, NumbersAndGateValue)
{
    m_records->Params()->gateValue = 31;
    int value = 0;
    EXPECT_EQ(GetGateValue(&value), UE_OK);
    EXPECT_EQ(value, 31);
    EXPECT_EQ(GetFormNumber(&value), UE_OK);
    // The fixture's job gives form number 1.
    EXPECT_EQ(value, 1);
    Enter(99);
    value = 5;
    // A refused call still sets its output to 0.
    EXPECT_EQ(GetPageNumber(&value), UE_WRONG_GATE);
    EXPECT_EQ(value, 0);
}

}  // namespace
