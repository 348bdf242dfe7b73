// The vertical-line finder with a failure text: threshold, window, which text and what it says, bounded.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "ScannerState.h"
#include "SheetBuffer.h"
#include "SpareFinders.h"

namespace {

// Zeroed raw and filtered profiles for one finder call; a test reads filtered[1499], so
// PROFILE_LENGTH must be at least 1500.
struct Profiles {
    int raw[PROFILE_LENGTH] = {};
    int filtered[PROFILE_LENGTH] = {};
};

// Both texts start empty; Find passes sizeof t.front as the size of each, so front and back must
// keep the same length.
struct Texts {
    char front[300] = "";
    char back[300] = "";
};

// Each call gets fresh profiles and stats, so one case cannot leak into the next; it answers 1
// when the line is found and 0 when not.
int Find(Texts& t, int side, int firstRow = 500, int endRow = 1500, int buffer = 1)
{
    Profiles p;
    ProfileStats stats;
    return FindVLineWithReport(buffer, side, stats, firstRow, endRow, 100, 200, p.raw, p.filtered, "Left", t.front,
                               t.back, sizeof t.front);
}

}  // namespace

// On success both texts are left exactly as given, here empty.
TEST(FindVLineWithReport, FindsTheLineAndWritesNothing)
{
    SheetBuffers sheet(3120, 230);
    sheet.Fill(1, 129, 0, 2, 3120, 139);
    Profiles p;
    ProfileStats stats;
    Texts t;
    ASSERT_EQ(1, FindVLineWithReport(1, 0, stats, 500, 1500, 100, 200, p.raw, p.filtered, "Left", t.front, t.back,
                                     sizeof t.front));
    EXPECT_EQ(130, stats.firstMean);  // two equal pixels: the step moves on
    EXPECT_EQ(130, p.filtered[1499]);
    EXPECT_STREQ("", t.front);
    EXPECT_STREQ("", t.back);
}

// Side 0 appends after the text already there; sides 1 and 2 both write the back text, and the
// other text is never touched.
TEST(FindVLineWithReport, FailureTextGoesToTheSidesText)
{
    SheetBuffers sheet(3120, 230);
    sheet.Fill(1, 129, 0, 1, 3120, 140);  // 140 is not a line pixel
    Texts t;
    strcpy(t.front, "Earlier.\n");
    EXPECT_EQ(0, Find(t, 0));
    EXPECT_STREQ("Earlier.\nFront Side Line Acquisition Failure:\nLeft line not found at pixel row = 500\n\n", t.front);
    EXPECT_STREQ("", t.back);
    for (int side : {1, 2}) {
        Texts b;
        EXPECT_EQ(0, Find(b, side));
        EXPECT_STREQ("Back Side Line Acquisition Failure:\nLeft line not found at pixel row = 500\n\n", b.back);
        EXPECT_STREQ("", b.front);
    }
}

// The row in the text is not always firstRow: here the report names 810, a row the second fill
// reached.
TEST(FindVLineWithReport, NamesTheRowWhereTheEleventhMissFell)
{
    SheetBuffers sheet(3120, 230);
    sheet.Fill(1, 150, 0, 1, 3120, 100);
    sheet.Fill(1, 150, 800, 1, 11, 230);
    Texts t;
    EXPECT_EQ(0, Find(t, 0));
    EXPECT_STREQ("Front Side Line Acquisition Failure:\nLeft line not found at pixel row = 810\n\n", t.front);
}

// Per scanner mode, a range of exactly the window's rows (endRow = 500 + window) finds the line,
// and one row fewer fails.
TEST(FindVLineWithReport, WindowIs80160Or133)
{
    struct Case {
        int mode, window;
    };
    for (const Case& c : {Case{1, 80}, Case{2, 160}, Case{3, 133}, Case{4, 133}}) {
        SheetBuffers sheet(3120, 230);
        // The finder reads the program-wide mode, so it is set before each pair of calls.
        g_nScannerMode = c.mode;
        sheet.Fill(1, 150, 0, 1, 3120, 100);
        Texts t;
        EXPECT_EQ(1, Find(t, 0, 500, 500 + c.window)) << c.mode;
        EXPECT_EQ(0, Find(t, 0, 500, 500 + c.window - 1)) << c.mode;
    }
}

TEST(FindVLineWithReport, TheTextIsCutToItsSize)
{
    SheetBuffers sheet(3120, 230);
    char front[64];
    // Filling with 'x' behind an empty string shows any byte the finder writes past its size.
    memset(front, 'x', sizeof front);
    front[0] = '\0';
    Profiles p;
    ProfileStats stats;
    EXPECT_EQ(0, FindVLineWithReport(1, 0, stats, 500, 1500, 100, 200, p.raw, p.filtered, "Left", front, nullptr, 20));
    // With a size of 20 the text stops after 19 characters plus its terminator; byte 20 keeps its
    // 'x'.
    EXPECT_EQ(std::string("Front Side Line Acquisition Failure:\n").substr(0, 19), std::string(front));
    EXPECT_EQ('x', front[20]);
    // No text at all, or one without a terminator inside its size, is left alone.
    EXPECT_EQ(0,
              FindVLineWithReport(1, 1, stats, 500, 1500, 100, 200, p.raw, p.filtered, nullptr, nullptr, nullptr, 20));
    // No terminator lies within the first 20 bytes now, so the text is left as it is.
    memset(front, 'y', sizeof front);
    EXPECT_EQ(0, FindVLineWithReport(1, 0, stats, 500, 1500, 100, 200, p.raw, p.filtered, "Left", front, nullptr, 20));
    EXPECT_EQ('y', front[19]);
    EXPECT_EQ('y', front[20]);
}
