// The link calls of each step in order, with their arguments, as the simulated link logs them.
#include "ScannerTestFixture.h"

#include "FeedlinkSim.h"
#include "ScannerControl.h"
#include "ScannerState.h"

#include <string>

namespace {

std::string TakeCallLog()
{
    // A null buffer asks only for the length. The second call fills a buffer one byte longer to
    // hold the terminator, and the resize trims that byte off.
    const int length = FeedlinkSimCallLog(nullptr, 0);
    std::string log(static_cast<size_t>(length) + 1, '\0');
    FeedlinkSimCallLog(&log[0], length + 1);
    log.resize(static_cast<size_t>(length));
    // Clearing the log makes each check see only the calls of the step just run.
    FeedlinkSimClearCallLog();
    return log;
}

// Every completed selection ends with this tail: the two metrics reads, then tune parameter 5 (the
// edge threshold) set to 90.
const char kCompletion[] = "GetScannerMetrics(3)\nGetScannerMetrics(4)\nFlxSetTuneParams(0, 5, 90)\n";

}  // namespace

TEST_F(ScannerTest, TheCallsOfTheSelections)
{
    UseScanner(TestFamily::Wicker7700x);
    ASSERT_TRUE(SelectScannerMode(1));
    EXPECT_EQ(TakeCallLog(),
              std::string("ShutDownScanner()\nFlxClose(null)\nFlxOpen(*, *)\nFlxModeSet(0, 19, 28, 0, 0)\n"
                          "GetDriftLimits()\n") +
                  kCompletion);
    // The first selection's link is still open here, so FlxClose gets a handle (*) where the first
    // selection passed null.
    ASSERT_TRUE(SelectScannerMode(2));
    EXPECT_EQ(TakeCallLog(), std::string("ShutDownScanner()\nFlxClose(*)\nFlxOpen(*, *)\nFlxModeSet(0, 13, 28, 0, 0)\n"
                                         "GetDriftLimits()\n") +
                                 kCompletion);

    UseScanner(TestFamily::Orbital);
    ASSERT_TRUE(SelectScannerMode(3));
    EXPECT_EQ(TakeCallLog(),
              std::string("ShutDownScanner()\nFlxGetFLXDATA(*, 1)\nFlxUpdateFeatures(*)\n"
                          "SelectScanner(5, *, *, *)\nFlxUpdateFeatures(*)\n"
                          "FlxCommSet(0, 2048, 7, 2, 79, 38400, 0)\nFlxIsScanner(0)\nGetDriftLimits()\n") +
                  kCompletion);

    UseScanner(TestFamily::Twain);
    ASSERT_EQ(OpenTwainScanner(), 0);
    // Drops the probe's own calls so that only the selection's calls are compared.
    TakeCallLog();
    ASSERT_TRUE(SelectScannerMode(1));
    // The TWAIN selection only fetches its two image buffers. It makes no shut-down, close, open
    // or mode set, and asks for no drift limits.
    EXPECT_EQ(TakeCallLog(), std::string("FlxGetImageBuffer(0, 0, *)\nFlxGetImageBuffer(0, 1, *)\n") + kCompletion);
}

TEST_F(ScannerTest, TheCallsOfTheProbes)
{
    UseScanner(TestFamily::Orbital);
    ASSERT_EQ(DetectOrbitalScanner(), 0);
    EXPECT_EQ(TakeCallLog(),
              "SelectScanner(5, *, *, *)\nFlxGetFLXDATA(*, 1)\nFlxUpdateFeatures(*)\n"
              "FlxCommSet(0, 2048, 7, 2, 79, 38400, 0)\nShutDownScanner()\n");

    // Subfamily 2 answers, so the probe asks subfamilies 1 and 2 in turn and opens the link once.
    UseScanner(TestFamily::Twain, "twain-subfamily 2");
    ASSERT_EQ(OpenTwainScanner(), 0);
    EXPECT_EQ(TakeCallLog(),
              "FlxGetTwainSubfamily(0)\nFlxDetectTwainScanner(1)\nFlxGetTwainSubfamily(1)\n"
              "FlxDetectTwainScanner(2)\nFlxOpen(*, *)\n");
}

TEST_F(ScannerTest, TheCallsOfTheMakeReadyRoundsAndTheFlushes)
{
    // Every read clears bit 0 of byte 4, so the scanner never comes ready and both make-ready
    // calls appear, each followed by a read of the bed.
    UseScanner(TestFamily::Wicker7700x, "fault GetScannerBedStatus from 1 clear 4.0");
    EXPECT_FALSE(RecoverScannerReady(nullptr));
    EXPECT_EQ(TakeCallLog(),
              "GetScannerBedStatus(*)\nMakeScannerReady()\nGetScannerBedStatus(*)\n"
              "GetScannerBedStatus(*)\nGetScannerBedStatus(*)\nMakeScannerReady()\n"
              "GetScannerBedStatus(*)\n");

    UseScanner(TestFamily::Twain);
    EXPECT_TRUE(FlushScannerBed());
    EXPECT_EQ(TakeCallLog(), "FlxFlush(0, 24)\n");

    UseScanner(TestFamily::Wicker7700x, "fault GetScannerBedStatus call 1 clear 5.2");
    g_flushBedWait = {200, 0};
    EXPECT_TRUE(FlushScannerBed());
    // Flush gets 0, then exactly two reads: the first not clear, the second clear.
    EXPECT_EQ(TakeCallLog(), "Flush(0)\nGetScannerBedStatus(*)\nGetScannerBedStatus(*)\n");
}
