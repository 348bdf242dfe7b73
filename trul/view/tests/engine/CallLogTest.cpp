// The simulated link's call log, which the engine tests read.
#include "EngineTestSupport.h"

#include "FeedlinkSim.h"
#include "TrulTestHarness.h"

using namespace trul::testing;

// Each call is logged as its name and arguments; pointer arguments appear as * when set and null
// when null.
TEST(CallLog, ListsEachCallWithItsArgumentsInOrderSinceTheLoad)
{
    UseScenario("");
    FLXBEDSTATUS status{};
    int a = 0, b = 0, c = 0, d = 0;
    Digitize(1);
    GetScannerBedStatus(&status);
    GetScannerBedStatus(nullptr);
    GetPageMargins(0, 1, &a, &b, &c, &d);
    FlxGetTuneParams(nullptr, 33, &a, 0, 0);
    FlxModeSet(0, -1, -1, -1, 21);
    const std::vector<std::string> expected = {"Digitize(1)",
                                               "GetScannerBedStatus(*)",
                                               "GetScannerBedStatus(null)",
                                               "GetPageMargins(0, 1, *, *, *, *)",
                                               "FlxGetTuneParams(null, 33, *, 0, 0)",
                                               "FlxModeSet(0, -1, -1, -1, 21)"};
    EXPECT_EQ(CallLog(), expected);

    // A reload starts a new log; so does a clear, without touching the scanner.
    UseScenario("");
    EXPECT_TRUE(CallLog().empty());
    Clear(0);
    FeedlinkSimClearCallLog();
    EXPECT_TRUE(CallLog().empty());
    MakeScannerReady();
    EXPECT_EQ(CallLog(), std::vector<std::string>{"MakeScannerReady()"});
}

TEST(CallLog, CopiesNoMoreThanTheCallerOffersAndTellsTheFullLength)
{
    UseScenario("");
    Clear(0);
    char small[7];
    memset(small, 'x', sizeof small);
    // Six bytes take five characters and the terminator, giving "Clear"; the return value is still
    // the full length, 9.
    EXPECT_EQ(FeedlinkSimCallLog(small, 6), 9);  // "Clear(0)\n"
    EXPECT_STREQ(small, "Clear");
    // The seventh byte is left untouched, so nothing is written past the size given.
    EXPECT_EQ(small[6], 'x');
    EXPECT_EQ(FeedlinkSimCallLog(nullptr, 0), 9);
}

TEST(CallLog, InjectedFaultsAreLoggedLikeAnyOtherCall)
{
    // The injected fault makes the first Advance return 3, yet the call is still logged.
    UseScenario("fault Advance call 1 result 3");
    EXPECT_EQ(Advance(0), 3);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"Advance(0)"});
}
