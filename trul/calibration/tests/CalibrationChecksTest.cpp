// The calibration checks against a scripted link: each failure with its message, the tolerance around the
// acquisition, the filter, the counts, the skew, the tables and the identification step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalibrationChecks.h"
#include "CalibrationState.h"
#include "ScannerState.h"
#include "SheetBuffer.h"

namespace {

// count marks of a 7700x Image-mode sheet (mark 1 and mark 11 inside the windows), drawn 40 pixels long;
// `shortMark` (1-based) only 15; `skew` moves the last mark's column inwards.
std::vector<FLXTMPOS> DrawSheetMarks(SheetBuffers& sheet, int head, int count, int shortMark = 0, int skew = 0,
                                     int pitch = 148)
{
    // The marks are drawn into buffer 1 with value 20. For head 0, `s` is −1, so each run starts 2
    // pixels left of the column and extends leftwards; for head 1 it extends rightwards. Rows
    // start at 515 or 755 and step by `pitch`, so head 0's third mark lies on row 515 + 2·148 =
    // 811. ScriptMarks then makes the link report exactly these positions.
    std::vector<FLXTMPOS> marks;
    const int s = head == 0 ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        const int row = (head == 0 ? 515 : 755) + pitch * i;
        const int inward = i + 1 == count ? skew : 0;
        const int column = head == 0 ? 92 + inward : 4003 - inward;
        const int run = i + 1 == shortMark ? 15 : 40;
        for (int k = 0; k < run; ++k) sheet.At(1, row, column + 2 * s + k * s) = 20;
        marks.push_back(FLXTMPOS{row, column});
    }
    ScriptMarks(head, marks);
    return marks;
}

struct CheckRun {
    int result;
    std::string message;
};

// RunCheck gathers the result and the message that RunTimingMarkCheck fills, so that each
// assertion can show the message.
CheckRun RunCheck(const TimingMarkCheck& check)
{
    CheckRun run;
    run.result = RunTimingMarkCheck(check, run.message);
    return run;
}

}  // namespace

// Each head is run in turn on a fresh sheet. The other side's rows must stay 0, and so must entry
// 11 past the last mark.
TEST(CalibrationCheck, ElevenGoodMarksPassAndFillTheSidesTables)
{
    for (int head : {0, 1}) {
        SheetBuffers sheet;
        const std::vector<FLXTMPOS> marks = DrawSheetMarks(sheet, head, 11);
        const CheckRun run = RunCheck(head == 0 ? CalibTopMarksCheck() : CalibBottomMarksCheck());
        EXPECT_EQ(1, run.result) << run.message;
        EXPECT_EQ("", run.message);
        EXPECT_EQ(11, head == 0 ? g_nTopMarkCount : g_nBottomMarkCount);
        const int* rows = head == 0 ? g_TimingMarkTables.topRows : g_TimingMarkTables.bottomRows;
        const int* columns = head == 0 ? g_TimingMarkTables.topColumns : g_TimingMarkTables.bottomColumns;
        const int* otherRows = head == 0 ? g_TimingMarkTables.bottomRows : g_TimingMarkTables.topRows;
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(marks[i].nRow, rows[i]);
            EXPECT_EQ(marks[i].nColumn, columns[i]);
            EXPECT_EQ(0, otherRows[i]);
        }
        EXPECT_EQ(0, rows[11]);
        // Tolerance 10 while the marks were acquired, the saved 6 afterwards.
        EXPECT_EQ(10, g_fakeLink.toleranceAtAcquire);
        EXPECT_EQ((std::vector<int>{10, 6}), g_fakeLink.toleranceWrites);
    }
}

TEST(CalibrationCheck, EachFailureNamesItsSideAndRestoresTheTolerance)
{
    struct Case {
        int head;
        const char* what;
        std::string message;
    };
    // The `what` strings choose each setup below: the mark count, the skew, the pitch, a failed
    // status word, or a positions call that answers 0.
    const Case cases[] = {
        {0, "status 0", "Top side timing mark acquisition failure."},
        {1, "status 2", "Bottom side timing mark acquisition failure."},
        {0, "no positions", "Top side timing mark position error."},
        {1, "no positions", "Bottom side timing mark position error."},
        {0, "ten marks",
         "Top side timing mark count error. \r\n\r\nExpected timing mark count = 11\r\nActual timing mark count = 10"},
        {1, "twelve marks",
         "Bottom side timing mark count error. \r\n\r\nExpected timing mark count = 11\r\nActual timing mark count = "
         "12"},
        {0, "skew 6", "Top side timing mark skew error."},
        {1, "skew 6", "Bottom side timing mark skew error."},
        {0, "wide pitch", "Top side identification error."},
        {1, "wide pitch", "Bottom side identification error."},
    };
    for (const Case& c : cases) {
        SheetBuffers sheet;
        const std::string what = c.what;
        DrawSheetMarks(sheet, c.head,
                       what == "ten marks"      ? 10
                       : what == "twelve marks" ? 12
                                                : 11,
                       0, what == "skew 6" ? 6 : 0, what == "wide pitch" ? 160 : 148);
        // A status word of 0 or 2 in place of FLX_STATUS_DONE makes the acquisition fail, even
        // though 11 marks are reported with it.
        if (what == "status 0") g_fakeLink.acquireWord[c.head] = FlxMakeStatusWord(0, 11);
        if (what == "status 2") g_fakeLink.acquireWord[c.head] = FlxMakeStatusWord(2, 11);
        if (what == "no positions") g_fakeLink.positionsResult = 0;
        const CheckRun run = RunCheck(c.head == 0 ? CalibTopMarksCheck() : CalibBottomMarksCheck());
        EXPECT_EQ(0, run.result) << what;
        EXPECT_EQ(c.message, run.message) << what;
        // On every failure path the tolerance is raised to 10 and then written back to 6, the
        // value read before the check.
        EXPECT_EQ((std::vector<int>{10, 6}), g_fakeLink.toleranceWrites) << what;
        EXPECT_EQ(6, g_fakeLink.tolerance) << what;
    }
}

TEST(CalibrationCheck, APositionErrorLeavesTheAcquiredCount)
{
    for (int head : {0, 1}) {
        SheetBuffers sheet;
        DrawSheetMarks(sheet, head, 11);
        // The acquisition reports 7 marks, and then positions fail. The count ends at 7, neither
        // the preset 3 nor the 11 drawn, and thresholds are never requested.
        g_fakeLink.acquireWord[head] = FlxMakeStatusWord(FLX_STATUS_DONE, 7);
        g_fakeLink.positionsResult = 0;
        int& count = head == 0 ? g_nTopMarkCount : g_nBottomMarkCount;
        count = 3;
        EXPECT_EQ(0, RunCheck(head == 0 ? CalibTopMarksCheck() : CalibBottomMarksCheck()).result);
        EXPECT_EQ(7, count) << "head " << head;
        EXPECT_EQ(0, g_fakeLink.thresholdCalls);
    }
}

TEST(CalibrationCheck, SkewOfFivePassesSixFails)
{
    for (int skew : {5, 6}) {
        SheetBuffers sheet;
        DrawSheetMarks(sheet, 0, 11, 0, skew);
        EXPECT_EQ(skew == 5 ? 1 : 0, RunCheck(CalibTopMarksCheck()).result) << skew;
        // A failed skew check copies nothing into the tables.
        EXPECT_EQ(skew == 5 ? 92 : 0, g_TimingMarkTables.topColumns[0]);
    }
}

TEST(CalibrationCheck, TwelveMarksWithOneShortAreFilteredToEleven)
{
    SheetBuffers sheet;
    // Mark 12 is drawn only 15 pixels long, and filtering drops it, leaving marks 1 to 11.
    const std::vector<FLXTMPOS> marks = DrawSheetMarks(sheet, 0, 12, 12);
    const CheckRun run = RunCheck(CalibTopMarksCheck());
    EXPECT_EQ(1, run.result) << run.message;
    EXPECT_EQ(11, g_nTopMarkCount);
    EXPECT_EQ(marks[10].nRow, g_TimingMarkTables.topRows[10]);

    // A short mark in the middle: eleven remain, but the last of them lies past mark 11's window.
    SheetBuffers again;
    // Dropping mark 5 leaves mark 12 as the eleventh, at row 515 + 148·11 = 2143, which lies
    // outside mark 11's window.
    DrawSheetMarks(again, 0, 12, 5);
    EXPECT_EQ("Top side identification error.", RunCheck(CalibTopMarksCheck()).message);
    EXPECT_EQ(11, g_nTopMarkCount);
    EXPECT_EQ(515 + 148 * 11, g_TimingMarkTables.topRows[10]);  // the tables were filled before the windows
}

TEST(CalibrationCheck, ThirtyFiveMarksTopAsAcquiredBottomFiltered)
{
    SheetBuffers sheet;
    // 35 marks 60 rows apart, mark 20 short on both sides; no identification windows apply.
    DrawSheetMarks(sheet, 0, 35, 20, 0, 60);
    DrawSheetMarks(sheet, 1, 35, 20, 0, 60);
    // TopMarks35Check keeps all 35 acquired marks without asking for thresholds.
    // BottomMarks35Check filters them, so short mark 20 is dropped and the 34 left fail the count,
    // after one threshold call and with the tolerance restored to 6.
    const CheckRun top = RunCheck(TopMarks35Check());
    EXPECT_EQ(1, top.result) << top.message;
    EXPECT_EQ(35, g_nTopMarkCount);
    EXPECT_EQ(515 + 60 * 34, g_TimingMarkTables.topRows[34]);
    EXPECT_EQ(0, g_fakeLink.thresholdCalls);

    const CheckRun bottom = RunCheck(BottomMarks35Check());
    EXPECT_EQ(0, bottom.result);
    EXPECT_EQ(
        "Bottom side timing mark count error. \r\n\r\nExpected timing mark count = 35\r\nActual timing mark "
        "count = 34",
        bottom.message);
    EXPECT_EQ(34, g_nBottomMarkCount);
    EXPECT_EQ(1, g_fakeLink.thresholdCalls);
    EXPECT_EQ(6, g_fakeLink.tolerance);
}

TEST(CalibrationCheck, ThirtyFiveMarkChecksHoldCountAndSkew)
{
    SheetBuffers sheet;
    // Skew 6 on the last bottom mark fails; 34 top marks fail the count; skew 5 passes with column
    // 4003 − 5 = 3998 stored for mark 35.
    DrawSheetMarks(sheet, 1, 35, 0, 6, 60);
    EXPECT_EQ("Bottom side timing mark skew error.", RunCheck(BottomMarks35Check()).message);
    DrawSheetMarks(sheet, 0, 34, 0, 0, 60);
    EXPECT_EQ(
        "Top side timing mark count error. \r\n\r\nExpected timing mark count = 35\r\nActual timing mark count = 34",
        RunCheck(TopMarks35Check()).message);
    SheetBuffers passing;
    DrawSheetMarks(passing, 1, 35, 0, 5, 60);
    EXPECT_EQ(1, RunCheck(BottomMarks35Check()).result);
    EXPECT_EQ(4003 - 5, g_TimingMarkTables.bottomColumns[34]);
}

TEST(CalibrationCheck, ALinkThatGivesNoToleranceBackIsNotGivenOneBack)
{
    SheetBuffers sheet;
    DrawSheetMarks(sheet, 0, 11);
    // With the tolerance unreadable, FlxGetTuneParams leaves the value untouched, and the check
    // writes only 10, never a restored value.
    g_fakeLink.toleranceReadable = false;
    EXPECT_EQ(1, RunCheck(CalibTopMarksCheck()).result);
    EXPECT_EQ((std::vector<int>{10}), g_fakeLink.toleranceWrites);
}
