// Matching of received labels against the expected tables: found positions, missing labels, out-of-order
// labels; also built natively under the sanitizers.
#include "LabelMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One matching scenario. Table indexes g_aExpectedLabelTables, and count is how many labels are
// compared. found lists the received slot matched by each expected label. Lists shorter than
// MAX_LABELS are padded by the test. wrapped is the expected anyOutOfOrder.
struct MatchCase {
    const char* name;
    int table;
    int count;
    std::vector<std::string> received;
    std::vector<int> found;
    std::vector<int> missing;
    std::vector<int> outOfOrder;
    bool wrapped;
};

LabelMatch RunMatch(const MatchCase& c)
{
    // Unused slots hold empty strings, so MatchLabels always gets MAX_LABELS valid pointers. The
    // filled slots point into the case's own strings.
    const char* received[MAX_LABELS] = {"", "", "", "", "", ""};
    for (size_t i = 0; i < c.received.size(); ++i) received[i] = c.received[i].c_str();
    return MatchLabels(g_aExpectedLabelTables[c.table], received, c.count);
}

class MatchTable : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchTable, GivesFoundMissingAndOrder)
{
    const MatchCase& c = GetParam();
    const LabelMatch m = RunMatch(c);
    for (int k = 0; k < MAX_LABELS; ++k) {
        // Past the listed entries, a label is expected to be not found (-1), with no missing or
        // out-of-order flag.
        const int expectFound = k < static_cast<int>(c.found.size()) ? c.found[k] : -1;
        const int expectMissing = k < static_cast<int>(c.missing.size()) ? c.missing[k] : 0;
        const int expectOrder = k < static_cast<int>(c.outOfOrder.size()) ? c.outOfOrder[k] : 0;
        EXPECT_EQ(m.found[k], expectFound) << "label " << k + 1;
        EXPECT_EQ(m.missing[k], expectMissing) << "label " << k + 1;
        EXPECT_EQ(m.outOfOrder[k], expectOrder) << "label " << k + 1;
    }
    EXPECT_EQ(m.anyOutOfOrder, c.wrapped);
    bool anyMissing = false;
    // The overall missing flag is expected true exactly when some listed missing entry is nonzero.
    for (int v : c.missing) anyMissing = anyMissing || v != 0;
    EXPECT_EQ(m.anyMissing, anyMissing);
}

// The received orders in the cases below are built from these four texts.
const char* A = "012345678905";  // table 1: A, B, C, D
const char* B = "A012345B";
const char* C = "012345";
const char* D = "CODE 39";

// In "rotated", received C, D, A, B gives found {2, 3, 0, 1}, and only labels 3 and 4 are flagged.
// In "labels_beyond_count_ignored", C and D sit in slots 5 and 6, past count 4, so labels 3 and 4
// count as missing.
INSTANTIATE_TEST_SUITE_P(
    Sheets, MatchTable,
    ::testing::Values(
        MatchCase{"in_order_six",
                  0,
                  6,
                  {"012345678905", "7012345678908", "CODE 128A", "A012345B", "25012345678925", "CODE 39"},
                  {0, 1, 2, 3, 4, 5},
                  {},
                  {},
                  false},
        MatchCase{"rotated", 1, 4, {C, D, A, B}, {2, 3, 0, 1}, {}, {0, 0, 1, 1}, true},
        MatchCase{"swapped_first_two", 1, 4, {B, A, C, D}, {1, 0, 2, 3}, {}, {0, 1, 0, 0}, true},
        MatchCase{"all_missing", 1, 4, {"x", "y", "z", ""}, {}, {1, 1, 1, 1}, {}, false},
        MatchCase{"case_differs_is_missing", 1, 4, {A, B, C, "code 39"}, {0, 1, 2}, {0, 0, 0, 1}, {}, false},
        MatchCase{"duplicate_takes_first", 1, 4, {A, A, C, D}, {0, -1, 2, 3}, {0, 1, 0, 0}, {}, false},
        MatchCase{"missing_never_puts_later_out_of_order",
                  1,
                  4,
                  {"", C, D, A},
                  {3, -1, 1, 2},
                  {0, 1, 0, 0},
                  {0, 0, 1, 1},
                  true},
        MatchCase{"labels_beyond_count_ignored", 1, 4, {A, B, "x", "y", C, D}, {0, 1}, {0, 0, 1, 1}, {}, false}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(ExpectedLabels, PositionsChooseTableAndCount)
{
    // Seven positions map onto five tables. Positions 5 and 6 reuse tables 1 and 0, so only
    // indices 0 to 6 are valid and both neighbours give nullptr.
    const int tables[LABEL_POSITIONS] = {0, 1, 2, 3, 4, 1, 0};
    const int counts[LABEL_POSITIONS] = {6, 4, 4, 6, 4, 4, 6};
    for (int i = 0; i < LABEL_POSITIONS; ++i) {
        ASSERT_NE(GetLabelPosition(i), nullptr);
        EXPECT_EQ(GetLabelPosition(i)->table, tables[i]);
        EXPECT_EQ(GetLabelPosition(i)->labelCount, counts[i]);
    }
    EXPECT_EQ(GetLabelPosition(-1), nullptr);
    EXPECT_EQ(GetLabelPosition(7), nullptr);
}

TEST(ExpectedLabels, ReversedTablesMirrorTheirOriginals)
{
    // Tables 3 and 4 are tables 0 and 1 read backwards. For example, entry 0 of table 3 equals
    // entry 5 of table 0.
    for (int k = 0; k < 6; ++k)
        EXPECT_STREQ(g_aExpectedLabelTables[3][k].value, g_aExpectedLabelTables[0][5 - k].value);
    for (int k = 0; k < 4; ++k)
        EXPECT_STREQ(g_aExpectedLabelTables[4][k].value, g_aExpectedLabelTables[1][3 - k].value);
    // One entry is pinned to a literal, so two tables that are equally wrong cannot pass the
    // mirror checks.
    EXPECT_STREQ(g_aExpectedLabelTables[0][2].value, "CODE 128A");
}

}  // namespace
