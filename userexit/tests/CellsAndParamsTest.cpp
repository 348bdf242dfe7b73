// OMR cells (addresses on both sides, the mark byte, values) and the parameter block (gate text, flags, record
// status, data path, version-13 data).
#include "ShellFixture.h"

#include "ExitEntry.h"
#include "OmrCells.h"
#include "ParameterBlock.h"
#include "ResultCodes.h"

#include <windows.h>

namespace {

class Cells : public ShellFixture {
protected:
    void SetUp() override
    {
        m_link->anOmrRows[0] = 6;
        m_link->anOmrRows[1] = 4;
        memset(m_link->abOmrCells, 0, sizeof(m_link->abOmrCells));
        Enter(5);
    }
    int L(int side) const { return FlxGetOMRLength(side); }
};

TEST_F(Cells, MarkCellAddressesBothSides)
{
    ASSERT_GT(L(0), 3);
    struct {
        int column, row, side, index;
    } cases[] = {
        {1, 1, 0, 0}, {1, 1, 1, 0}, {2, 3, 0, 1 + 2 * L(0)}, {3, 4, 1, 2 + 3 * L(1)},
    };
    for (const auto& c : cases) {
        memset(m_link->abOmrCells, 0, sizeof(m_link->abOmrCells));
        ASSERT_EQ(MarkCell(c.column, c.row, c.side), UE_OK);
        const uint8_t* base = reinterpret_cast<const uint8_t*>(m_link);
        EXPECT_EQ(base[88 + 10000 * c.side + c.index], 70) << c.column << "," << c.row << " side " << c.side;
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
        {0, 47, 1, 0, UE_OK},       {0, 48, 1, 0, UE_BAD_COLUMN}, {0, 0, 1, 0, UE_BAD_COLUMN},
        {1, 40, 1, 0, UE_OK},       {1, 41, 1, 0, UE_BAD_COLUMN}, {2, 64, 1, 0, UE_OK},
        {3, 33, 1, 0, UE_BAD_COLUMN}, {8, 24, 1, 0, UE_OK},      {8, 25, 1, 0, UE_BAD_COLUMN},
        {0, 1, 1, 2, UE_BAD_SIDE},  {0, 1, 7, 0, UE_BAD_ROW},     {0, 1, 5, 1, UE_BAD_ROW},
        {0, 1, 0, 0, UE_BAD_ROW},   {9, 1, 1, 0, UE_BAD_COLUMN},  {-1, 1, 1, 0, UE_BAD_COLUMN},
    };
    for (const auto& c : cases) {
        m_records->Application()->sheetType = c.sheetType;
        EXPECT_EQ(MarkCell(c.column, c.row, c.side), c.code)
            << "type " << c.sheetType << " cell " << c.column << "," << c.row << " side " << c.side;
    }
    m_records->Application()->sheetType = 4;
    EXPECT_EQ(GetOmrColumns(0), FlxGetOMRLength(0));
    EXPECT_EQ(GetOmrColumns(1), FlxGetOMRLength(1));
}

TEST_F(Cells, ACellOutsideTheSidesBytesIsRefused)
{
    // Rows the link never has: the last one would lie past the 10,000 cell bytes.
    m_link->anOmrRows[0] = 100000;
    const int rowPast = FLX_OMR_CELLS_PER_SIDE / L(0) + 2;
    EXPECT_EQ(MarkCell(1, rowPast, 0), UE_BAD_ROW);
    int value = -1;
    EXPECT_EQ(ReadCell(1, rowPast, 0, &value), UE_BAD_ROW);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(m_link->anOmrRows[1], 4) << "nothing written past side 0";
}

TEST_F(Cells, ReadCellGivesTheLinksValue)
{
    int value = -1;
    m_link->abOmrCells[0][0] = 0;  // the link has no value for a cell it did not read
    EXPECT_EQ(ReadCell(1, 1, 0, &value), UE_CELL_NO_VALUE);
    EXPECT_EQ(value, 0);
    m_link->abOmrCells[1][1] = 9;
    EXPECT_EQ(ReadCell(2, 1, 1, &value), UE_OK);
    EXPECT_EQ(value, FlxImgVal(9, static_cast<int>(m_link->dwFeatures)));
    value = -1;
    EXPECT_EQ(ReadCell(48, 1, 0, &value), UE_BAD_COLUMN);
    EXPECT_EQ(value, 0) << "the value is zeroed before the tests";
}

TEST_F(Cells, RowCountAndLinkValue)
{
    int rows = -1;
    EXPECT_EQ(GetRowCount(1, &rows), UE_OK);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(GetRowCount(2, &rows), UE_BAD_SIDE);
    EXPECT_EQ(rows, 0);
    m_link->nLinkValue = 1234;
    int value = 0;
    EXPECT_EQ(GetLinkValue(&value), UE_OK);
    EXPECT_EQ(value, 1234);
    EXPECT_EQ(BuildCellBubble(1, 1, 0, 3), UE_BAD_BUBBLE_TYPE);
    EXPECT_EQ(BuildSheetBubbles(-1), UE_BAD_BUBBLE_TYPE);
}

class Params : public ShellFixture {
protected:
    void SetUp() override { Enter(5); }
};

TEST_F(Params, GateTextTakesUpToSixtyThreeCharacters)
{
    const std::string text63(63, 'g');
    EXPECT_EQ(SetGateText(text63.c_str()), UE_OK);
    EXPECT_EQ(std::string(m_records->GateText()), text63);
    const std::string text64(64, 'h');
    EXPECT_EQ(SetGateText(text64.c_str()), UE_TEXT_TOO_LONG);
    EXPECT_EQ(std::string(m_records->GateText()), text63) << "the host's text is unchanged";
    char copy[GATE_TEXT_SIZE];
    EXPECT_EQ(GetGateText(copy), UE_OK);
    EXPECT_EQ(std::string(copy), text63);
    Enter(6);
    copy[0] = 'x';
    EXPECT_EQ(GetGateText(copy), UE_WRONG_GATE);
    EXPECT_EQ(copy[0], '\0');
}

TEST_F(Params, RequestFlagsAreOnlyAdded)
{
    const struct {
        int type, code, flag;
    } cases[] = {{0, UE_OK, 0x100}, {1, UE_OK, 0x1}, {2, UE_OK, 0x2}, {3, UE_BAD_SHEET_FLAG, 0}, {-1, UE_BAD_SHEET_FLAG, 0}};
    for (const auto& c : cases) {
        Enter(5);
        EXPECT_EQ(SetSheetFlag(c.type), c.code) << c.type;
        EXPECT_EQ(m_records->Params()->flags, c.flag) << c.type;
    }
    Enter(5);
    SetSheetFlag(0);
    SetSheetFlag(2);
    EXPECT_EQ(SetHostFlag(), UE_OK);
    EXPECT_EQ(TerminateScanning(), UE_OK);
    EXPECT_EQ(m_records->Params()->flags, 0x100 | 0x2 | 0x10 | 0x8000);
    Enter(6);
    EXPECT_EQ(SetSheetFlag(0), UE_WRONG_GATE);
    Enter(99);
    EXPECT_EQ(TerminateScanning(), UE_WRONG_GATE);
    EXPECT_EQ(m_records->Params()->flags, 0);
}

TEST_F(Params, RecordStatusWritesPosition22AndFlag8)
{
    Enter(6);
    m_records->Params()->flags = 0x1;
    EXPECT_EQ(SetRecordStatus(2), UE_OK);
    EXPECT_EQ(RecordAt(21, 1), "R");
    EXPECT_EQ(m_records->Params()->flags, 0x9);
    EXPECT_EQ(SetRecordStatus(0), UE_OK);
    EXPECT_EQ(RecordAt(21, 1), "Y");
    EXPECT_EQ(m_records->Params()->flags, 0x1);
    EXPECT_EQ(SetRecordStatus(1), UE_OK);
    EXPECT_EQ(RecordAt(21, 1), "N");
    EXPECT_EQ(SetRecordStatus(3), UE_BAD_RECORD_STATUS);
    EXPECT_EQ(RecordAt(21, 1), "N");
}

TEST_F(Params, DataPathEmptyMissingAndPresent)
{
    char path[DATA_PATH_SIZE] = "untouched";
    EXPECT_EQ(GetDataPath(path), UE_NO_DATA_PATH);
    EXPECT_STREQ(path, "untouched");

    char* dataPath = m_records->DataBlock() + DATA_PATH_OFFSET;
    strcpy(dataPath, "C:\\no\\such\\folder");
    EXPECT_EQ(GetDataPath(path), UE_DATA_PATH_MISSING);
    EXPECT_STREQ(path, "C:\\no\\such\\folder");

    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    strcpy(dataPath, temp);
    EXPECT_EQ(GetDataPath(path), UE_OK);
    EXPECT_STREQ(path, temp);

    // A path without a terminator in the host's field is cut to the field.
    memset(dataPath, 'p', DATA_PATH_SIZE);
    char big[DATA_PATH_SIZE + 16];
    memset(big, 'x', sizeof(big));
    GetDataPath(big);
    EXPECT_EQ(strlen(big), static_cast<size_t>(DATA_PATH_SIZE - 1));
}

TEST_F(Params, Version13DataAtGate11)
{
    void* data = reinterpret_cast<void*>(1);
    int value = -1;
    SetVersion13Params(1, 2, nullptr);
    Enter(11);
    EXPECT_EQ(GetVersion13Data(&data, &value), UE_NO_VERSION13_DATA);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(value, 0);

    int32_t block[3] = {3, 77, 5};
    SetVersion13Params(8, 9, block);  // before the gate call that reads it
    Enter(11);
    EXPECT_EQ(GetVersion13Data(&data, &value), UE_OK);
    EXPECT_EQ(data, static_cast<void*>(&block[1]));
    EXPECT_EQ(value, 77);
    EXPECT_EQ(GetVersion13ParamA(), 8);
    EXPECT_EQ(GetVersion13ParamB(), 9);
    Enter(5);
    EXPECT_EQ(GetVersion13Data(&data, &value), UE_WRONG_GATE);
    SetVersion13Params(0, 0, nullptr);
}

TEST_F(Params, NumbersAndGateValue)
{
    m_records->Params()->gateValue = 31;
    int value = 0;
    EXPECT_EQ(GetGateValue(&value), UE_OK);
    EXPECT_EQ(value, 31);
    EXPECT_EQ(GetFormNumber(&value), UE_OK);
    EXPECT_EQ(value, 1);
    Enter(99);
    value = 5;
    EXPECT_EQ(GetPageNumber(&value), UE_WRONG_GATE);
    EXPECT_EQ(value, 0);
}

}  // namespace
