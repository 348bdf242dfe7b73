// Every operation of the shell at every gate that matters: the gates it refuses with 1 and the ones where it
// works.
#include "ShellFixture.h"

#include "ExitEntry.h"
#include "ImageClip.h"
#include "ImageState.h"
#include "OmrCells.h"
#include "ParameterBlock.h"
#include "RecordFields.h"
#include "ResultCodes.h"
#include "UserExitChain.h"

#include <functional>
#include <map>

namespace {

// The gates every row is tried at. Each row's code map must hold every one of these keys, because
// the loop reads it with at(), which throws for a gate the map lacks.
const int kGates[] = {1, 2, 5, 6, 11, 99};

// One shell operation and the result it must give at each gate. The lambda captures the test's
// locals by reference, so every row writes its outputs into the same shared buffers.
struct GateRow {
    const char* name;
    std::function<int()> call;
    std::map<int, int> codes;  // gate -> code
};

// Builds a row's map with its arguments in kGates order. For example, Codes(1, 0, 0, 1, 0, 1)
// expects a refusal of 1 at gates 1, 6 and 99, and 0 at gates 2, 5 and 11.
std::map<int, int> Codes(int g1, int g2, int g5, int g6, int g11, int g99)
{
    return {{1, g1}, {2, g2}, {5, g5}, {6, g6}, {11, g11}, {99, g99}};
}

class GateTable : public ShellFixture {
protected:
    // Rows 0 and 1 get ten rows each and one cell gets a value, so the OMR reads have data at the
    // gates that accept them. m_block goes to SetVersion13Params so GetVersion13Data has a block
    // to return.
    void SetUp() override
    {
        m_link->anOmrRows[0] = 10;
        m_link->anOmrRows[1] = 10;
        m_link->abOmrCells[0][0] = 0x50;  // a cell with a value
        SetVersion13Params(0, 0, m_block);
        // The clip state every row starts from: 8 bits, CCITT Group 4.
        Enter(5);
        // Depth and compression are set after Enter(5), a gate where the table expects both
        // setters to give 0.
        SetImageDepth(2);
        SetImageCompression(3);
    }
    // Every row calls SetImageDepth and SetImageCompression at each gate, so the clip state is put
    // back here at gate 5. The parameters are then set again with nullptr in place of m_block,
    // whose life ends with the fixture.
    void TearDown() override
    {
        Enter(5);
        SetImageDepth(2);
        SetImageCompression(3);
        SetVersion13Params(0, 0, nullptr);
    }
    // A member, so the block handed over in SetUp stays alive for the whole test.
    int32_t m_block[2] = {7, 42};
};

TEST_F(GateTable, EachOperationRefusesItsGates)
{
    char buffer[512];
    int value = 0;
    int height = 0, width = 0;
    void* data = nullptr;
    FIELD_INFO info;
    const std::vector<GateRow> rows = {
        {"PutRecordText", [&] { return PutRecordText(40, "X"); }, Codes(1, 0, 0, 0, 0, 1)},
        {"GetFormName", [&] { return GetFormName(buffer); }, Codes(1, 0, 0, 0, 0, 1)},
        {"GetFieldInfo", [&] { return GetFieldInfo(1, &info); }, Codes(1, 1, 0, 0, 0, 1)},
        {"FindField", [&] { return FindField("LABEL1", &info); }, Codes(1, 1, 0, 0, 0, 1)},
        {"GetField", [&] { return GetField("LABEL1", buffer, 100); }, Codes(1, 1, 0, 0, 0, 1)},
        {"PutField", [&] { return PutField("LABEL1", "x"); }, Codes(1, 1, 0, 0, 0, 1)},
        {"MarkCell", [&] { return MarkCell(2, 2, 0); }, Codes(1, 0, 0, 1, 0, 1)},
        {"BuildCellBubble", [&] { return BuildCellBubble(1, 1, 0, 0); }, Codes(1, 0, 0, 1, 0, 1)},
        {"BuildSheetBubbles", [&] { return BuildSheetBubbles(1); }, Codes(1, 0, 0, 1, 0, 1)},
        {"ReadCell", [&] { return ReadCell(1, 1, 0, &value); }, Codes(1, 0, 0, 1, 0, 1)},
        {"GetRowCount", [&] { return GetRowCount(0, &value); }, Codes(1, 0, 0, 1, 0, 1)},
        {"GetLinkValue", [&] { return GetLinkValue(&value); }, Codes(1, 0, 0, 1, 0, 1)},
        {"GetFormNumber", [&] { return GetFormNumber(&value); }, Codes(1, 0, 0, 0, 0, 1)},
        {"GetPageNumber", [&] { return GetPageNumber(&value); }, Codes(1, 0, 0, 0, 0, 1)},
        {"SetHostFlag", [&] { return SetHostFlag(); }, Codes(1, 0, 0, 0, 0, 1)},
        {"GetGateText", [&] { return GetGateText(buffer); }, Codes(1, 0, 0, 1, 0, 1)},
        {"SetGateText", [&] { return SetGateText("text"); }, Codes(1, 1, 0, 1, 1, 1)},
        {"SetSheetFlag", [&] { return SetSheetFlag(0); }, Codes(1, 1, 0, 1, 1, 1)},
        {"SetRecordStatus", [&] { return SetRecordStatus(0); }, Codes(1, 1, 1, 0, 1, 1)},
        {"GetVersion13Data", [&] { return GetVersion13Data(&data, &value); }, Codes(1, 1, 1, 1, 0, 1)},
        {"TerminateScanning", [&] { return TerminateScanning(); }, Codes(0, 0, 0, 0, 0, 1)},
        {"GetGateValue", [&] { return GetGateValue(&value); }, Codes(0, 0, 0, 0, 0, 0)},
        {"GetDataPath", [&] { return GetDataPath(buffer); }, Codes(0, 0, 0, 0, 0, 0)},
        {"SetImageDepth", [&] { return SetImageDepth(2); }, Codes(0, 0, 0, 0, 0, 1)},
        {"SetImageCompression", [&] { return SetImageCompression(3); }, Codes(0, 0, 0, 0, 0, 1)},
        {"ClipCellRegion", [&] { return ClipCellRegion(1, 1, 0, 2, 2, 0, 0, &height, &width); },
         Codes(1, 1, 0, 1, 0, 1)},
        {"ClipPixelRegion", [&] { return ClipPixelRegion(16, 16, 0, 32, 16, 0, 0, &height, &width); },
         Codes(1, 1, 0, 1, 0, 1)},
        {"ClipDistanceRegion", [&] { return ClipDistanceRegion(1000, 1000, 0, 0, 500, 500, 0, 0, &height, &width); },
         Codes(1, 1, 0, 1, 0, 1)},
        {"DistanceToPixels", [&] { return DistanceToPixels(1000, 1000, 0, 0, &value, &value); },
         Codes(1, 1, 0, 1, 0, 1)},
        {"LoadUserExit", [&] { return LoadUserExit("Z:\\no\\such\\exit.dll"); }, Codes(10, 1, 1, 1, 1, 1)},
    };
    // The data path is written into the host data block before any row runs, so GetDataPath has
    // text to copy at every gate. Rows run in order against shared state, so a row sees what
    // earlier rows left behind, such as text written at position 40.
    strcpy(m_records->DataBlock() + DATA_PATH_OFFSET, "C:\\windows");
    for (const GateRow& row : rows) {
        for (int gate : kGates) {
            // Enter switches the gate before each call, and the failure message names both the row
            // and the gate.
            Enter(gate);
            EXPECT_EQ(row.call(), row.codes.at(gate)) << row.name << " at gate " << gate;
        }
    }
    // LoadUserExit is tried with a path that does not exist. Whatever code it gives, including 10
    // at gate 1, the chain must stay empty.
    EXPECT_EQ(GetUserExitCount(), 0);
}

// GetCellPosition gives 0 at every gate, so a refusal shows only in its outputs. Outside gates 5
// and 11, both outputs must keep their -7 sentinel. With row 0 set to 5 rows, cell (3, 3) must
// give 1000 for both.
TEST_F(GateTable, GetCellPositionDoesNothingAtRefusedGates)
{
    m_link->anOmrRows[0] = 5;
    for (int gate : kGates) {
        Enter(gate);
        // The sentinels are reset on each pass, so a write at one gate cannot pass for the result
        // at the next.
        int x = -7, y = -7;
        EXPECT_EQ(GetCellPosition(3, 3, 0, 0, &x, &y), 0);
        const bool works = gate == 5 || gate == 11;
        EXPECT_EQ(x, works ? 1000 : -7) << "gate " << gate;
        EXPECT_EQ(y, works ? 1000 : -7) << "gate " << gate;
    }
}

}  // namespace
