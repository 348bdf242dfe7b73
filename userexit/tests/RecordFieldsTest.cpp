// The record and field operations: record text bounds, field reads cut to the caller's buffer, field lookup
// by exact name, and field writes.
#include "ShellFixture.h"

#include "RecordFields.h"
#include "ResultCodes.h"

namespace {

// Every test starts at gate 5, which the gate table shows accepts the record and field operations.
class RecordFields : public ShellFixture {
protected:
    void SetUp() override { Enter(5); }
};

struct PutCase {
    int position;
    int length;
    int code;
};

TEST_F(RecordFields, PutRecordTextKeepsTheProtectedStartAndTheLastTwoPositions)
{
    // Positions are 1-based: text lands at position - 1. With n = 700, position 40 with length 659
    // fills positions 40 to 698 and fits. Length 660 would reach 699, one of the last two
    // positions, so it gives UE_PAST_RECORD. Likewise, position 699 takes only empty text.
    const int n = m_records->RecordLength();  // 700
    const PutCase cases[] = {
        {0, 1, UE_BAD_POSITION}, {-5, 1, UE_BAD_POSITION}, {n, 1, UE_BAD_POSITION},    {n + 1, 1, UE_BAD_POSITION},
        {1, 1, UE_PROTECTED},    {39, 1, UE_PROTECTED},    {40, n - 41, UE_OK},        {40, n - 40, UE_PAST_RECORD},
        {n - 1, 0, UE_OK},       {n - 2, 1, UE_OK},        {n - 2, 2, UE_PAST_RECORD}, {n - 1, 1, UE_PAST_RECORD},
    };
    for (const PutCase& c : cases) {
        scanhost::JobSheet blank;
        // A fresh blank sheet for each case, so a refusal can be checked against a record that is
        // byte for byte unchanged.
        m_records->FillSheet(blank);
        const std::string before = RecordAt(0, n);
        const std::string text(static_cast<size_t>(c.length), 'Q');
        EXPECT_EQ(PutRecordText(c.position, text.c_str()), c.code)
            << "position " << c.position << " length " << c.length;
        const std::string after = RecordAt(0, n);
        if (c.code != UE_OK) {
            EXPECT_EQ(after, before) << "a refusal changes nothing";
        } else {
            EXPECT_EQ(after.substr(static_cast<size_t>(c.position - 1), text.size()), text);
            EXPECT_EQ(after.substr(static_cast<size_t>(n - 2)), "  ") << "the last two positions stay";
        }
    }
}

TEST_F(RecordFields, GetFieldFillsTheBufferAndCutsAtSize)
{
    const std::string hundred(100, 'h');
    // LABEL1 starts at offset 40 with length 100, so these 100 characters fill it exactly.
    SetRecord(40, hundred);
    char buffer[101];
    memset(buffer, 'x', sizeof(buffer));
    EXPECT_EQ(GetField("LABEL1", buffer, 100), UE_OK);
    EXPECT_EQ(std::string(buffer), hundred);
    // With size 100 the terminator goes to index 100, so the buffer needs size + 1 bytes.
    EXPECT_EQ(buffer[100], '\0');

    // A field of 101 characters: the first 100, terminated, and 7.
    m_job.fields[0].length = 101;  // VXR Header grows to 101 (offset 0)
    // The record set is rebuilt from the changed m_job, and the gate is entered again before the
    // next read.
    m_records.reset(new scanhost::HostRecordSet(m_job));
    Enter(5);
    SetRecord(0, std::string(101, 'k'));
    memset(buffer, 'x', sizeof(buffer));
    EXPECT_EQ(GetField("VXR Header", buffer, 100), UE_TEXT_TOO_LONG);
    // A field too long for the buffer still fills it with the first size characters before giving
    // the error code.
    EXPECT_EQ(std::string(buffer), std::string(100, 'k'));

    // A small size takes only that many characters.
    char small[4];
    // The 101 'k' characters written at offset 0 also cover LABEL1 at 40 onward. Size 3 therefore
    // copies "kkk" plus a terminator into small[4].
    EXPECT_EQ(GetField("LABEL1", small, 3), UE_TEXT_TOO_LONG);
    EXPECT_EQ(std::string(small), "kkk");
    EXPECT_EQ(GetField("NOPE", buffer, 100), UE_NO_SUCH_FIELD);
}

TEST_F(RecordFields, FindFieldIsExactAndTheFirstOfTwoWins)
{
    m_job.fields[3].name = "LABEL1";  // field 4 (offset 240) carries the name of field 2 as well
    m_records.reset(new scanhost::HostRecordSet(m_job));
    Enter(5);
    FIELD_INFO info;
    // Both field 2 (offset 40) and field 4 carry the name; the lookup gives the lower-numbered
    // field 2.
    ASSERT_EQ(FindField("LABEL1", &info), UE_OK);
    EXPECT_EQ(info.number, 2);
    EXPECT_EQ(info.offset, 40);
    // The match is case-sensitive. After a miss, info holds the layout's last field, number 7,
    // named LABEL6.
    EXPECT_EQ(FindField("label1", &info), UE_NO_SUCH_FIELD);
    EXPECT_EQ(info.number, 7) << "after 17 the info holds the layout's last field";
    EXPECT_STREQ(info.name, "LABEL6");
}

TEST_F(RecordFields, GetFieldInfoNumbersAndTypeCodes)
{
    // typeCode is asserted to equal the letter's index in this list: 'A' gives 0, 'N' gives 1,
    // through 'X', which gives 6. Field 1 is 39 long; fields 2 to 7 are 100 long.
    const char letters[] = {'A', 'N', 'D', 'E', '1', '2', 'X'};
    for (int i = 0; i < 7; ++i) m_job.fields[i].type = letters[i];
    m_records.reset(new scanhost::HostRecordSet(m_job));
    Enter(5);
    FIELD_INFO info;
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(GetFieldInfo(i + 1, &info), UE_OK);
        EXPECT_EQ(info.typeCode, i) << letters[i];
        EXPECT_EQ(info.number, i + 1);
        EXPECT_EQ(info.length, i == 0 ? 39 : 100);
    }
    // Fields are numbered 1 to 7, so 0 and 8 are both unknown.
    EXPECT_EQ(GetFieldInfo(0, &info), UE_NO_SUCH_FIELD);
    EXPECT_EQ(GetFieldInfo(8, &info), UE_NO_SUCH_FIELD);
}

TEST_F(RecordFields, PutFieldWritesWithoutPaddingAndProtectsTheHeader)
{
    SetRecord(140, "abcdefgh");
    // Text is written without padding: "XY" over "abcdefgh" leaves "XYcdefgh".
    EXPECT_EQ(PutField("LABEL2", "XY"), UE_OK);
    EXPECT_EQ(RecordAt(140, 8), "XYcdefgh") << "the rest of the field stays";
    const std::string longText(150, 'L');
    // 150 characters are cut to the field's 100, so offset 240, where the next field starts, keeps
    // its blank.
    EXPECT_EQ(PutField("LABEL2", longText.c_str()), UE_OK);
    EXPECT_EQ(RecordAt(140, 100), std::string(100, 'L'));
    EXPECT_EQ(RecordAt(240, 1), " ") << "cut to the field's length";

    // The header at offset 0 is refused and left blank. After field 0 is renamed, the same name is
    // still refused with UE_PROTECTED rather than UE_NO_SUCH_FIELD, so the refusal does not depend
    // on the field existing.
    EXPECT_EQ(PutField("VXR Header", "x"), UE_PROTECTED);
    EXPECT_EQ(RecordAt(0, 1), " ");
    m_job.fields[0].name = "Other";  // no field of that name: still protected
    m_records.reset(new scanhost::HostRecordSet(m_job));
    Enter(5);
    EXPECT_EQ(PutField("VXR Header", "x"), UE_PROTECTED);
    EXPECT_EQ(PutField("Missing", "x"), UE_NO_SUCH_FIELD);
    // At gate 1 the gate refusal is what comes back, even for the protected name.
    Enter(1);
    EXPECT_EQ(PutField("VXR Header", "x"), UE_WRONG_GATE);
}

TEST_F(RecordFields, GetFormNameCopiesTheName)
{
    char name[FORM_NAME_SIZE];
    EXPECT_EQ(GetFormName(name), UE_OK);
    EXPECT_STREQ(name, "Shell Form");
    // 700 is the record length of the fixture's layout, as also used in the PutRecordText bounds.
    EXPECT_EQ(GetRecordLength(), 700);
}

TEST_F(RecordFields, AFieldOutsideTheRecordIsReadOnlyWhereItOverlaps)
{
    // LABEL6 is moved so that only 50 of its 100 bytes lie inside the record. Reads give back
    // those 50 bytes, and a 100-byte write stores 50. The byte at index 700 must stay '\0'.
    m_job.fields[6].length = 100;
    m_job.fields[6].offset = 650;  // runs 50 bytes past the 700-byte record
    m_job.recordLength = 700;
    m_records.reset(new scanhost::HostRecordSet(m_job));
    Enter(5);
    SetRecord(650, std::string(50, 'z'));
    char buffer[101];
    EXPECT_EQ(GetField("LABEL6", buffer, 100), UE_OK);
    EXPECT_EQ(std::string(buffer), std::string(50, 'z'));
    EXPECT_EQ(PutField("LABEL6", std::string(100, 'w').c_str()), UE_OK);
    EXPECT_EQ(RecordAt(650, 50), std::string(50, 'w'));
    EXPECT_EQ(m_records->Record()[700], '\0') << "nothing is written past the record";
}

}  // namespace
