// Emptying the scanner bed: the TWAIN flush once per run, the 7700x wait for a clear bed with its bound, the
// Orbital's single read and the abnormal end of page.
#include "ScannerTestFixture.h"

#include "ScannerControl.h"
#include "ScannerState.h"

TEST_F(ScannerTest, TheTwainBedIsFlushedOncePerRunWithoutABoxWhenNoSheetsAreLeft)
{
    UseScanner(TestFamily::Twain);
    EXPECT_TRUE(FlushScannerBed());
    // The second call finds g_bTwainFlushDone already set, so FlxFlush still counts only one call
    // after both flushes.
    EXPECT_TRUE(FlushScannerBed());
    EXPECT_EQ(Calls("FlxFlush"), 1);
    EXPECT_EQ(g_bTwainFlushDone, 1);
    // The TWAIN flush uses FlxFlush only. The Flush call and the bed status read are never
    // reached, and no box comes when no sheets are left.
    EXPECT_EQ(Calls("Flush"), 0);
    EXPECT_EQ(Calls("GetScannerBedStatus"), 0);
    EXPECT_EQ(Robot().Count(), 0u);
}

TEST_F(ScannerTest, SheetsTheTwainFlushRanOutAreCounted)
{
    // The first FlxFlush answers 3, which the flush takes as the count of sheets it ran out and
    // tells in one OK box. The two spaces on each side of the number belong to the expected text.
    UseScanner(TestFamily::Twain, "fault FlxFlush call 1 result 3");
    Robot().Press(IDOK);
    EXPECT_TRUE(FlushScannerBed());
    ExpectErrorBox(0, "Scanner Hardware Notification:", "There are  3  unprocessed sheets in the output hopper.");
    EXPECT_EQ(g_bTwainFlushDone, 1);
}

TEST_F(ScannerTest, AClear7700xBedIsReadOnce)
{
    UseScanner(TestFamily::Wicker7700x);
    EXPECT_TRUE(FlushScannerBed());
    EXPECT_EQ(Calls("Flush"), 1);
    EXPECT_EQ(Calls("GetScannerBedStatus"), 1);
}

TEST_F(ScannerTest, The7700xBedIsReadAgainUntilItReportsClear)
{
    UseScanner(TestFamily::Wicker7700x,
               "fault GetScannerBedStatus call 1 clear 5.2\nfault GetScannerBedStatus call 2 clear 5.2");
    // Up to 200 reads with no pause, so the test runs without waiting. The first two reads clear
    // bit 2 of byte 5 and so do not report clear, which makes the third read the first clear one.
    g_flushBedWait = {200, 0};
    EXPECT_TRUE(FlushScannerBed());
    EXPECT_EQ(Calls("GetScannerBedStatus"), 3);
    EXPECT_EQ(Robot().Count(), 0u);
}

TEST_F(ScannerTest, AnOrbitalBedIsReadOnlyOnce)
{
    // Every read clears the bit, yet the Orbital path reads only once and the flush still returns
    // true.
    UseScanner(TestFamily::Orbital, "fault GetScannerBedStatus from 1 clear 5.2");
    EXPECT_TRUE(FlushScannerBed());
    EXPECT_EQ(Calls("GetScannerBedStatus"), 1);
}

TEST_F(ScannerTest, A7700xBedThatNeverClearsEndsTheWaitAtTheBound)
{
    UseScanner(TestFamily::Wicker7700x, "fault GetScannerBedStatus from 1 clear 5.2");
    // Seven reads with no pause. The wait gives up after exactly maxReads reads, returns false and
    // shows one error box.
    g_flushBedWait = {7, 0};
    Robot().Press(IDOK);
    EXPECT_FALSE(FlushScannerBed());
    EXPECT_EQ(Calls("GetScannerBedStatus"), 7);
    ExpectErrorBox(0, "Scanner Error:",
                   "The scanner bed did not report clear after the flush.\n\nClear Any Sheets Off The Scanner Bed "
                   "and try again.");
}

TEST(BedClearWait, TheProgramWaitsAFewSecondsAtMost)
{
    const BedClearWait wait = g_flushBedWait;
    // With the fixture's {200, 50} this is 200 × 50 / 1000 = 10 seconds, inside the 5 to 30
    // window. The pauseMs check keeps the bound from being a burst of reads with no time between
    // them.
    const double seconds = wait.maxReads * static_cast<double>(wait.pauseMs) / 1000.0;
    EXPECT_GE(seconds, 5.0);
    EXPECT_LE(seconds, 30.0);
    EXPECT_GT(wait.pauseMs, 0u);
}

TEST_F(ScannerTest, AnAbnormalEndOfPageIsToldAndTheScannerMadeReady)
{
    struct Case {
        TestFamily family;
        const char* scenario;
    };
    // In each case the first read carries the abnormal end. On the 7700x that takes bits 6 and 7
    // of byte 2 together, and on the Orbital bit 3 of byte 5.
    const Case cases[] = {
        {TestFamily::Wicker7700x, "fault GetScannerBedStatus call 1 set 2.6 set 2.7 clear 5.2"},
        {TestFamily::Orbital, "fault GetScannerBedStatus call 1 set 5.3"},
    };
    for (const Case& c : cases) {
        UseScanner(c.family, c.scenario);
        // The robot lives across UseScanner calls, so this case's box lands at the count taken
        // here.
        const size_t before = Robot().Count();
        Robot().Press(IDOK);
        EXPECT_TRUE(FlushScannerBed());
        ExpectErrorBox(before, "Scanner Error:", "Scanner Abnormal EOP\n\nClear Any Sheets Off The Scanner Bed\n\n");
        EXPECT_EQ(Calls("GetScannerBedStatus"), 2);  // the flush's read and the make-ready's
    }
    // One of the two bits of byte 2 alone is no abnormal end on the 7700x.
    for (const char* bit : {"2.7", "2.6"}) {
        UseScanner(TestFamily::Wicker7700x, std::string("fault GetScannerBedStatus call 1 set ") + bit);
        EXPECT_TRUE(FlushScannerBed());
        EXPECT_EQ(Calls("GetScannerBedStatus"), 1);
    }
}

TEST_F(ScannerTest, FlushFailures)
{
    // A failing Flush ends the flush before any bed read.
    UseScanner(TestFamily::Wicker7700x, "fault Flush call 1 result 1");
    Robot().Press(IDOK);
    EXPECT_FALSE(FlushScannerBed());
    ExpectErrorBox(0, "Scanner Hardware Malfunction:", "The scanner bed could not be flushed");
    EXPECT_EQ(Calls("GetScannerBedStatus"), 0);

    UseScanner(TestFamily::Wicker7700x,
               "fault GetScannerBedStatus call 1 clear 5.2\nfault GetScannerBedStatus call 2 result 0");
    g_flushBedWait = {200, 0};
    Robot().Press(IDOK);
    EXPECT_FALSE(FlushScannerBed());
    ExpectErrorBox(1, "Scanner Error:", "Scanner Status Failure");
}
