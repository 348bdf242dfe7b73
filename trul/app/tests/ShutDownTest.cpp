// The shut-down's bed check: flush, read the bed status until the bed is clear, then close the scanner.
#include "AppTestSupport.h"
#include "BoxRobot.h"
#include "FeedlinkSim.h"
#include "ScannerState.h"
#include "TrulApp.h"
#include "TrulTestHarness.h"

#include <gtest/gtest.h>

#include <string>

using trul::testing::BoxRobot;

namespace {

// Every test needs the program's window, and SetUp stops at the ASSERT if it cannot be opened. The
// scanner state is reset on both sides of each test, so family flags such as g_b7700xFamily set in
// one test do not reach the next.
class ShutDown : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(trul::testing::OpenTrulWindow(), nullptr);
        ResetScannerState();
    }
    void TearDown() override { ResetScannerState(); }
};

const char kAbnormalEnd[] = "Scanner Error: Scanner Abnormal EOP\n\nClear Any Sheets Off The Scanner Bed\n\n";

TEST_F(ShutDown, TheBedStatusIsReadUntilTheBedIsClear)
{
    g_b7700xFamily = 1;
    // Only calls 1 and 2 of GetScannerBedStatus are altered. The third read gets the simulator's
    // own status and ends the polling, which gives the three reads counted below, with no box and
    // no image disable.
    trul::testing::UseScenario(
        "fault GetScannerBedStatus call 1 clear 5.2\nfault GetScannerBedStatus call 2 clear 5.2");
    BoxRobot robot;
    // No answer is queued on the robot, so a count of zero shows that a plain not-clear status
    // never raises a box.
    EXPECT_TRUE(EmptyBedAndShutDown());
    EXPECT_EQ(robot.Count(), 0u);
    EXPECT_EQ(FeedlinkSimCallCount("Flush"), 1);
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 3);
    EXPECT_EQ(FeedlinkSimCallCount("ShutDownScanner"), 1);
    EXPECT_EQ(FeedlinkSimCallCount("RovexImageDisable"), 0);
}

TEST_F(ShutDown, AnAbnormalEndOfPageIsShownAndTheBedReadAgain)
{
    g_b7700xFamily = 1;
    // Call 1 carries the status that raises the abnormal-end box, which is answered by the single
    // IDOK queued below. Call 2 differs from it only in leaving out 2.6.
    trul::testing::UseScenario(
        "fault GetScannerBedStatus call 1 set 2.6 set 2.7 clear 5.2\nfault GetScannerBedStatus call 2 set 2.7 clear "
        "5.2");
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_TRUE(EmptyBedAndShutDown());
    // The ASSERT keeps Last() from being read when no box was seen.
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, kAbnormalEnd);
    EXPECT_EQ(robot.Last().icon, static_cast<UINT>(MB_ICONHAND));
    // Bit 7 alone is a normal end of page: read again without a box.
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 3);
    EXPECT_EQ(FeedlinkSimCallCount("ShutDownScanner"), 1);
}

TEST_F(ShutDown, TheSerialOrbitalBedIsReadOnceAndItsImageDisabled)
{
    g_bOrbitalFamily = 1;
    // The orbital family reads the bed once even though that read is not clear. It shows the box
    // and disables the image instead of polling again, so there is one read and one
    // RovexImageDisable call.
    trul::testing::UseScenario("family orbital\nfault GetScannerBedStatus call 1 set 5.3 clear 5.2");
    FlxGetFLXDATA(&g_pFlxData, 1);
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_TRUE(EmptyBedAndShutDown());
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, kAbnormalEnd);
    EXPECT_EQ(FeedlinkSimCallCount("RovexImageDisable"), 1);
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 1);
    EXPECT_EQ(FeedlinkSimCallCount("ShutDownScanner"), 1);
}

TEST_F(ShutDown, AFailedReadEndsAtOnceWithoutShuttingDown)
{
    g_b7700xFamily = 1;
    // Flush returning 3 raises the first box, and a status result of 0 raises the second. The
    // function then returns false after a single read and never reaches ShutDownScanner. Two IDOK
    // answers are queued, one for each box.
    trul::testing::UseScenario("fault Flush call 1 result 3\nfault GetScannerBedStatus call 1 result 0");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK);
    EXPECT_FALSE(EmptyBedAndShutDown());
    ASSERT_EQ(robot.Count(), 2u);
    EXPECT_EQ(robot.Seen()[0].text, "Scanner Hardware Malfunction:The scanner bed could not be flushed");
    EXPECT_EQ(robot.Seen()[1].text, "Scanner Error: Scanner Status Failure");
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), 1);
    EXPECT_EQ(FeedlinkSimCallCount("ShutDownScanner"), 0);
}

// One table row: the fault scenario, how many abnormal-end boxes are expected (and answered), and
// how many bed reads are expected in all.
struct AbnormalEndCase {
    const char* faults;
    size_t boxes;
    int reads;
};

// Each abnormal end of page shows its box and the bed is read again; after the third box the scanner is shut
// down with the bed as it is, however the boxes are spread over the reads.
TEST_F(ShutDown, TheAbnormalEndOfPageBoxComesAtMostThreeTimes)
{
    // The three rows are traced as follows. First row: every read is abnormal, so the boxes come
    // on reads 1 to 3 and the scanner is shut down after read 3. Second row: reads 1 and 2 are
    // abnormal and read 3 ends the polling, giving 2 boxes and 3 reads. Third row: every read is
    // not clear, and only reads 2, 4 and 7 are abnormal. Reads 1, 3, 5 and 6 poll again silently,
    // and the third box on read 7 ends it, giving 3 boxes and 7 reads.
    const AbnormalEndCase cases[] = {
        {"fault GetScannerBedStatus from 1 set 2.6 set 2.7 clear 5.2", 3, 3},
        {"fault GetScannerBedStatus call 1 set 2.6 set 2.7 clear 5.2\n"
         "fault GetScannerBedStatus call 2 set 2.6 set 2.7 clear 5.2",
         2, 3},
        {"fault GetScannerBedStatus from 1 clear 5.2\nfault GetScannerBedStatus call 2 set 2.6 set 2.7\n"
         "fault GetScannerBedStatus call 4 set 2.6 set 2.7\nfault GetScannerBedStatus call 7 set 2.6 set 2.7",
         3, 7},
    };
    for (const AbnormalEndCase& c : cases) {
        // Failures are labelled with the scenario text, so the failing row can be seen.
        SCOPED_TRACE(c.faults);
        // The loop runs inside one fixture, so each row resets the state and loads its own
        // scenario. The expected counts are per row.
        ResetScannerState();
        g_b7700xFamily = 1;
        trul::testing::UseScenario(c.faults);
        BoxRobot robot;
        // One IDOK is queued per expected box. Unexpected() at zero then shows that no box came
        // beyond those answers.
        for (size_t i = 0; i < c.boxes; ++i) robot.Press(IDOK);
        EXPECT_TRUE(EmptyBedAndShutDown());
        EXPECT_EQ(robot.Count(), c.boxes);
        EXPECT_EQ(robot.Unexpected(), 0u);
        for (const auto& seen : robot.Seen()) EXPECT_EQ(seen.text, kAbnormalEnd);
        EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), c.reads);
        EXPECT_EQ(FeedlinkSimCallCount("ShutDownScanner"), 1);
    }
}

TEST_F(ShutDown, ABedThatNeverClearsIsGivenUpAfterThePollLimit)
{
    g_b7700xFamily = 1;
    // Every read is altered, so the bed never reads as clear. Polling stops at EXIT_BED_POLL_LIMIT
    // reads, and the shut-down still happens and returns true.
    trul::testing::UseScenario("fault GetScannerBedStatus from 1 clear 5.2");
    BoxRobot robot;
    EXPECT_TRUE(EmptyBedAndShutDown());
    EXPECT_EQ(robot.Count(), 0u);
    EXPECT_EQ(FeedlinkSimCallCount("GetScannerBedStatus"), EXIT_BED_POLL_LIMIT);
    EXPECT_EQ(FeedlinkSimCallCount("ShutDownScanner"), 1);
}

}  // namespace
