// The statistics record: reset, clear, accumulate, the bounded list of failed sheets and the report pages.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "ScannerState.h"
#include "SheetStatsReport.h"

namespace {

// Fills the record with a 0x5A byte pattern before clearing it, so any field that ClearSheetStats
// skips would show up as a large non-zero value in the sums the tests check.
SheetStats Cleared()
{
    SheetStats s;
    memset(&s, 0x5A, sizeof(s));
    ClearSheetStats(s);
    return s;
}

}  // namespace

TEST(SheetStats, ResetClearsEveryCounterAndTheRange)
{
    SheetStats s;
    LineDistRange r;
    // Both records start as 0x7F bytes, so any field that reset leaves unwritten would read
    // 0x7F7F7F7F instead of its expected value.
    memset(&s, 0x7F, sizeof(s));
    memset(&r, 0x7F, sizeof(r));
    ResetSheetStats(s, r);
    // An empty list is only a terminator in its first byte; the other bytes of the field are not
    // checked.
    EXPECT_EQ('\0', s.error_sheets[0]);
    // Every int of the record is 0: the counters before and after the list.
    const int* head = &s.sheets_scanned;
    EXPECT_EQ(0, head[0]);
    EXPECT_EQ(0, head[1]);
    // From omr_red_errors on come the four mode and spectrum counters, then two ints per side
    // counter, all contiguous, so one pointer walks them.
    const int* tail = &s.omr_red_errors;
    for (int k = 0; k < 4 + 2 * SIDE_COUNTER_COUNT; ++k) EXPECT_EQ(0, tail[k]) << k;
    // The range starts with its minimum above its maximum, 5000 against 0.
    EXPECT_EQ(5000, r.fs_dist_min);
    EXPECT_EQ(0, r.fs_dist_max);
    EXPECT_EQ(5000, r.bs_dist_min);
    EXPECT_EQ(0, r.bs_dist_max);
}

TEST(SheetStats, RecordLayoutKeepsTheBackOutboardBeforeGuide)
{
    // The front record holds guide before outboard but the back holds outboard before guide, so
    // the report cannot print both sides in record order.
    EXPECT_LT(offsetof(SheetStats, fs_guide_acq), offsetof(SheetStats, fs_outboard_acq));
    EXPECT_LT(offsetof(SheetStats, bs_outboard_acq), offsetof(SheetStats, bs_guide_acq));
    // The list is a 128-byte field sitting directly before omr_red_errors.
    EXPECT_EQ(offsetof(SheetStats, error_sheets) + 128, offsetof(SheetStats, omr_red_errors));
    // The record size is 2 leading ints, 4 mode counters, 56 side counters and the 128-byte list,
    // with no padding in between.
    EXPECT_EQ(sizeof(int) * (2 + 4 + 56) + 128, sizeof(SheetStats));
}

TEST(SheetStats, AccumulateAddsCountsAndAppendsTheList)
{
    SheetStats total = Cleared();
    SheetStats pass1 = Cleared();
    SheetStats pass2 = Cleared();
    pass1.sheets_scanned = 8;
    pass1.sheets_in_error = 1;
    // Appends the item "2, "; every item ends in a comma and a blank.
    AppendErrorSheet(pass1, 2);
    pass1.omr_red_errors = 1;
    pass1.fs_lead_skew = 1;
    pass1.bs_outboard_acq = 0;
    pass2.sheets_scanned = 8;
    pass2.sheets_in_error = 2;
    AppendErrorSheet(pass2, 10);
    pass2.image_ir_errors = 2;
    pass2.fs_lead_skew = 2;
    pass2.bs_background_light = 3;
    pass2.bs_hline_hilo = 1;
    AccumulateSheetStats(pass1, total);
    AccumulateSheetStats(pass2, total);
    // Lists are joined in the order the passes were accumulated: "2, " then "10, ".
    EXPECT_STREQ("2, 10, ", total.error_sheets);
    EXPECT_EQ(16, total.sheets_scanned);
    EXPECT_EQ(3, total.sheets_in_error);
    EXPECT_EQ(1, total.omr_red_errors);
    EXPECT_EQ(2, total.image_ir_errors);
    EXPECT_EQ(3, total.fs_lead_skew);
    EXPECT_EQ(3, total.bs_background_light);
    EXPECT_EQ(1, total.bs_hline_hilo);
}

TEST(SheetStats, AccumulateAddsEverySideCounterOfBothPasses)
{
    SheetStats total = Cleared();
    SheetStats pass1 = Cleared();
    SheetStats pass2 = Cleared();
    // Distinct values per counter and side make a swapped front and back pointer, or a skipped
    // row, change the sum: for k = 0 the front gets 1 + 1 = 2 and the back 100 + 300 = 400.
    for (int k = 0; k < SIDE_COUNTER_COUNT; ++k) {
        pass1.*g_aSideCounterRows[k].front = k + 1;
        pass1.*g_aSideCounterRows[k].back = 100 + k;
        pass2.*g_aSideCounterRows[k].front = 2 * k + 1;
        pass2.*g_aSideCounterRows[k].back = 300 + k;
    }
    AccumulateSheetStats(pass1, total);
    AccumulateSheetStats(pass2, total);
    for (int k = 0; k < SIDE_COUNTER_COUNT; ++k) {
        SCOPED_TRACE(g_aSideCounterRows[k].label);
        EXPECT_EQ(3 * k + 2, total.*g_aSideCounterRows[k].front);
        EXPECT_EQ(400 + 2 * k, total.*g_aSideCounterRows[k].back);
    }
}

TEST(SheetStats, TheListNeverGrowsPastItsField)
{
    SheetStats s = Cleared();
    int appended = 0;
    // Items "1, " to "9, " take 3 characters each and later ones take 4, so the 127 usable
    // characters run out well before 60; AppendErrorSheet returns 1 only for an item it stored.
    for (int n = 1; n <= 60; ++n) appended += AppendErrorSheet(s, n);
    const size_t length = strlen(s.error_sheets);
    EXPECT_LE(length, 127u);
    EXPECT_EQ(", ", std::string(s.error_sheets + length - 2));  // whole items only
    EXPECT_LT(appended, 60);
    // 32 sheets, every one failing, fit: 119 characters.
    SheetStats all = Cleared();
    // 9 items of 3 characters plus 23 items of 4 characters give 27 + 92 = 119.
    for (int n = 1; n <= 32; ++n) EXPECT_EQ(1, AppendErrorSheet(all, n));
    EXPECT_EQ(119u, strlen(all.error_sheets));

    // Accumulating two long lists keeps whole items and the terminator inside the field.
    SheetStats total = Cleared();
    // The first pass copies the nearly full list; on the second pass not even the first item "1, "
    // fits, so the total ends up equal to s.
    AccumulateSheetStats(s, total);
    AccumulateSheetStats(s, total);
    EXPECT_STREQ(s.error_sheets, total.error_sheets);
    // A pass list without its terminator is read no further than its field.
    SheetStats broken = Cleared();
    // All 128 bytes are '7', so the field holds no terminator.
    memset(broken.error_sheets, '7', sizeof(broken.error_sheets));
    SheetStats sum = Cleared();
    AccumulateSheetStats(broken, sum);
    // The copy stops at 127 characters, leaving the last byte for the terminator, even though this
    // cut does not fall on an item boundary.
    EXPECT_EQ(127u, strlen(sum.error_sheets));
    AccumulateSheetStats(broken, sum);  // a full list takes nothing more
    EXPECT_EQ(127u, strlen(sum.error_sheets));
}

TEST(SheetStatsReport, PagesByteForByte)
{
    // The pages depend on the family and head globals, so they start from a known state.
    ResetScannerState();
    g_b7700xFamily = 1;
    SheetStats s = Cleared();
    s.sheets_scanned = 32;
    s.sheets_in_error = 3;
    AppendErrorSheet(s, 2);
    AppendErrorSheet(s, 10);
    s.omr_red_errors = 1;
    s.omr_ir_errors = 0;
    s.image_red_errors = 2;
    s.image_ir_errors = 0;
    s.fs_margins_acq = 1;
    s.fs_guide_acq = 4;
    s.fs_outboard_acq = 9;  // never counted by the checks; the report shows what the record holds
    s.fs_vline_pos = 5;
    s.fs_right_vline_skew = 6;
    s.bs_guide_acq = 2;
    s.bs_outboard_acq = 0;
    s.bs_background_light = 7;
    BuildSheetStatsPages(s);

    // The list's trailing ", " prints as two blanks: "2, 10, " becomes "2, 10  ".
    const std::string header =
        "Grand Total Sheet Statistics\n"
        "--------------------------------------------\n"
        "Total Sheets Scanned:  32\n"
        "Total Sheets in Error:  3\n"
        "Sheet Numbers in Error:  2, 10  \n"
        "OMR Mode - Red Spectrum Sheets in Error:  1\n"
        "OMR Mode - IR Spectrum Sheets in Error:  0\n"
        "Image Mode - Red Spectrum Sheets in Error:  2\n"
        "Image Mode - IR Spectrum Sheets in Error:  0\n";
    const std::string front = header +
                              "\nFront Side Sheet Error Statistics\n"
                              "--------------------------------------------------\n"
                              "Page Margins Acquisition Errors:  1\n"
                              "Leading Edge Acquisition Errors:  0\n"
                              "Trailing Edge Acquisition Errors:  0\n"
                              "Guide Edge Acquisition Errors:  4\n"
                              "Outboard Edge Acquisition Errors:  9\n"
                              "Leading Edge Skew Errors:  0\n"
                              "Trailing Edge Skew Errors:  0\n"
                              "Guide Edge Skew Errors:  0\n"
                              "Leading Edge Position Errors:  0\n"
                              "Guide Edge Position Errors:  0\n"
                              "Outboard Edge Position Errors:  0\n"
                              "Leading Horizontal Line Acquisition Errors:  0\n"
                              "Leading Horizontal Line Skew Errors:  0\n"
                              "Trailing Horizontal Line Acquisition Errors:  0\n"
                              "Trailing Horizontal Line Skew Errors:  0\n"
                              "Horizontal Line Distance Errors:  0\n"
                              "Horizontal Line Hi/Lo Errors:  0\n"
                              "Left Vertical Line Acquisition Errors:  0\n"
                              "Middle Vertical Line Acquisition Errors:  0\n"
                              "Right Vertical Line Acquisition Errors:  0\n"
                              "Vertical Line Position Errors:  5\n"
                              "Right Vertical Line Skew Errors:  6\n"
                              "Black Vertical Rectangle Errors:  0\n"
                              "Horizontal Stretch Line Acquisition Errors:  0\n"
                              "Horizontal Stretch Line Position Errors:  0\n"
                              "White Space Too Dark Errors:  0\n"
                              "White Space Too Light Errors:  0\n"
                              "Background Too Light Errors:  0\n"
                              "\nDo you want to see the back side sheet statistics?";
    EXPECT_EQ(front, std::string(g_szStatsFrontPage));

    const std::string backPage = g_szStatsBackPage;
    EXPECT_EQ(0u, backPage.find(header + "\nBack Side Sheet Error Statistics\n"
                                         "--------------------------------------------------\n"
                                         "Page Margins Acquisition Errors:  0\n"));
    // Guide before outboard on the back page too, although the record holds them the other way round.
    EXPECT_NE(std::string::npos, backPage.find("Guide Edge Acquisition Errors:  2\n"
                                               "Outboard Edge Acquisition Errors:  0\n"));
    EXPECT_NE(std::string::npos, backPage.find("Background Too Light Errors:  7\n"
                                               "\nDo you want to see the front side sheet statistics?"));
    // Renaming "Front" to "Back" removes one character and "back side sheet" to "front side sheet"
    // adds one, so the pages match in length only because every count here has one digit on both
    // sides.
    EXPECT_EQ(front.size() - std::string("Front").size() + std::string("Back").size() -
                  std::string("back side sheet").size() + std::string("front side sheet").size(),
              backPage.size());
    EXPECT_STREQ("Trueline Sheet Statistics:", STATS_REPORT_CAPTION);
    // Restores the globals so the family flags set here do not carry into later tests.
    ResetScannerState();
}

TEST(SheetStatsReport, ListLinesAndQuestionsByFamily)
{
    // The question appears unless the scanner is orbital with a single head, or twain; only
    // orbital with a single head counts as a single page.
    struct Case {
        int f7700x, orbital, twain, singleHead;
        bool question, singlePage;
    } cases[] = {
        {1, 0, 0, 0, true, false}, {1, 0, 0, 1, true, false},  {0, 1, 0, 0, true, false},
        {0, 1, 0, 1, false, true}, {0, 0, 1, 0, false, false},
    };
    SheetStats s = Cleared();
    // The error count is non-zero but the list is empty, so the list line still prints, holding
    // nothing before its newline.
    s.sheets_in_error = 1;  // a Hi/Lo spread only: no sheet number
    for (const Case& c : cases) {
        ResetScannerState();
        g_b7700xFamily = c.f7700x;
        g_bOrbitalFamily = c.orbital;
        g_bTwainFamily = c.twain;
        g_bSingleHead = c.singleHead;
        BuildSheetStatsPages(s);
        const std::string front = g_szStatsFrontPage;
        EXPECT_NE(std::string::npos, front.find("Sheet Numbers in Error:  \n"));
        EXPECT_EQ(c.question, front.find("Do you want to see") != std::string::npos);
        EXPECT_EQ(c.question, std::string(g_szStatsBackPage).find("Do you want") != std::string::npos);
        EXPECT_EQ(c.singlePage, SheetStatsReportIsSinglePage());
        // The page must end in either the question mark or a newline.
        EXPECT_EQ('\n', front.back() == '?' ? '\n' : front.back());
    }
    ResetScannerState();
}

TEST(SheetStatsReport, LongestListStaysInItsLine)
{
    ResetScannerState();
    SheetStats s = Cleared();
    // Each item such as "100001, " is 8 characters: 15 items take 120, and a 16th would need 128,
    // beyond the 127 the field allows.
    for (int n = 1; n <= 60; ++n) AppendErrorSheet(s, 100000 + n);
    BuildSheetStatsPages(s);
    const std::string front = g_szStatsFrontPage;
    const size_t at = front.find("Sheet Numbers in Error:  ");
    ASSERT_NE(std::string::npos, at);
    const std::string line = front.substr(at, front.find('\n', at) - at);
    const size_t items = strlen(s.error_sheets) / 8;  // "100001, " is 8 characters
    EXPECT_EQ(15u, items);
    size_t commas = 0;
    for (char ch : line) commas += ch == ',';
    // The list line prints its last ", " as two blanks, so it keeps one comma fewer than its
    // items.
    EXPECT_EQ(items - 1, commas);  // the last comma became a blank
    EXPECT_EQ("  ", line.substr(line.size() - 2));
}
