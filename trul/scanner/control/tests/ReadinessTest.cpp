// Bringing the scanner ready before a test and between sheets, and the Orbital reselection.
#include "ScannerTestFixture.h"

#include "BedStatus.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "TrulTestHarness.h"
#include "TrulView.h"

#include "afxext.h"
#include "afxwin.h"

#include <string>

TEST_F(ScannerTest, AReady7700xNeedsNoMakeReady)
{
    UseScanner(TestFamily::Wicker7700x);
    // One status read that shows ready is enough, so MakeScannerReady is never called.
    EXPECT_TRUE(EnsureScannerReady());
    EXPECT_EQ(Calls("GetScannerBedStatus"), 1);
    EXPECT_EQ(Calls("MakeScannerReady"), 0);
}

TEST_F(ScannerTest, AScannerThatIsNotReadyIsMadeReadyOnce)
{
    for (TestFamily family : {TestFamily::Wicker7700x, TestFamily::Orbital}) {
        // "ready no" makes the first read show not ready. After one make-ready, the second read
        // shows ready.
        UseScanner(family, "ready no");
        EXPECT_TRUE(EnsureScannerReady());
        EXPECT_EQ(Calls("MakeScannerReady"), 1);
        EXPECT_EQ(Calls("GetScannerBedStatus"), 2);
    }
    // Success shows no box in either family.
    EXPECT_EQ(Robot().Count(), 0u);
}

TEST_F(ScannerTest, AScannerThatWillNotComeReady)
{
    struct Case {
        TestFamily family;
        const char* scenario;
    };
    // Each case stays not ready after its single make-ready. On the 7700x bit 0 of byte 4 is
    // cleared on every read, and on the Orbital bit 0 of byte 7 is set on every read. The last
    // case fails on an empty hopper after the make-ready.
    const Case cases[] = {
        {TestFamily::Wicker7700x, "fault GetScannerBedStatus from 1 clear 4.0"},
        {TestFamily::Orbital, "fault GetScannerBedStatus from 1 set 7.0"},
        // The Orbital scanner also needs sheets once it was made ready.
        {TestFamily::Orbital, "ready no\nhopper 0"},
    };
    for (const Case& c : cases) {
        // Puts the scenario text in the failure output, so a failure names the case that broke.
        SCOPED_TRACE(c.scenario);
        UseScanner(c.family, c.scenario);
        const size_t before = Robot().Count();
        Robot().Press(IDOK);
        EXPECT_FALSE(EnsureScannerReady());
        ExpectErrorBox(before, "Scanner Error:", "The Scanner Will Not Come Ready.");
        EXPECT_EQ(Calls("MakeScannerReady"), 1);
    }
}

TEST_F(ScannerTest, AFailedStatusReadBeforeATest)
{
    // A failed first read, or a failed second read after the make-ready, ends in the same box.
    for (const char* fault :
         {"fault GetScannerBedStatus call 1 result 0", "ready no\nfault GetScannerBedStatus call 2 result 0"}) {
        SCOPED_TRACE(fault);
        UseScanner(TestFamily::Wicker7700x, fault);
        const size_t before = Robot().Count();
        Robot().Press(IDOK);
        EXPECT_FALSE(EnsureScannerReady());
        ExpectErrorBox(before, "Scanner Error:", "Scanner Status Failure");
    }
}

TEST_F(ScannerTest, EnsureScannerReadyShowsTheStatusItRead)
{
    UseScanner(TestFamily::Wicker7700x);
    // Read back on the second pane as "Thickness =  6", with two spaces before the number.
    g_nSheetThickness = 6;
    ASSERT_TRUE(EnsureScannerReady());
    CStatusBar* bar = DYNAMIC_DOWNCAST(CStatusBar, AfxGetMainWnd()->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE));
    ASSERT_NE(bar, nullptr);
    // The first pane lists the status bytes as index= value pairs. The check looks only for bytes
    // 4 and 5.
    EXPECT_NE(std::string(bar->GetPaneText(0).GetString()).find(" 4= 01 5= 04 "), std::string::npos);
    EXPECT_EQ(std::string(bar->GetPaneText(1).GetString()), "Thickness =  6");
}

TEST_F(ScannerTest, AWorkingTwainScannerIsReady)
{
    UseScanner(TestFamily::Twain, "ready no");  // the TWAIN family only looks for a system failure here
    EXPECT_TRUE(EnsureScannerReady());
    EXPECT_EQ(Calls("MakeScannerReady"), 0);
}

TEST_F(ScannerTest, RecoveringAReadyScannerReadsFourTimesAndChangesNothing)
{
    UseScanner(TestFamily::Wicker7700x);
    // A ready scanner still gets all four reads of the recovery. Showing ready does not cut the
    // rounds short.
    EXPECT_TRUE(RecoverScannerReady(AfxGetMainWnd()->GetSafeHwnd()));
    EXPECT_EQ(Calls("GetScannerBedStatus"), 4);
    EXPECT_EQ(Calls("MakeScannerReady"), 0);
}

TEST_F(ScannerTest, RecoveringMakesReadyInTwoRoundsWithTheReportBetween)
{
    // Never ready; the report's own read (the third) also shows a jam at the pick sensor.
    UseScanner(TestFamily::Wicker7700x,
               "fault GetScannerBedStatus from 1 clear 4.0\nfault GetScannerBedStatus call 3 set 6.2");
    // Loads the attention masks that the report checks, since SetUp leaves them zeroed.
    InitBedStatusMasks();
    Robot().Press(IDOK);
    EXPECT_FALSE(RecoverScannerReady(AfxGetMainWnd()->GetSafeHwnd()));
    // Two make-ready rounds run before the recovery gives up.
    EXPECT_EQ(Calls("MakeScannerReady"), 2);
    EXPECT_EQ(Calls("GetScannerBedStatus"), 5);  // four rounds and the report's read
    ExpectErrorBox(0, "Scanner Bed Controller Error:",
                   "The scanner is not ready\n\nSheet failed to reach the pick sensor\n");
}

TEST_F(ScannerTest, ATwainScannerIsMadeReadyBetweenSheetsByItsReadyBit)
{
    UseScanner(TestFamily::Twain, "ready no");
    // With a null owner the TWAIN family still recovers, through one make-ready driven by its
    // ready bit.
    EXPECT_TRUE(RecoverScannerReady(nullptr));
    EXPECT_EQ(Calls("MakeScannerReady"), 1);
    EXPECT_EQ(Calls("GetScannerBedStatus"), 4);  // the report does not read: no check is pending
}

TEST_F(ScannerTest, AFailedReadBetweenSheetsIsToldToTheOwner)
{
    // Fails the first to the fourth read in turn. The recovery stops at the failing read, so the
    // read count equals its number.
    for (int failing = 1; failing <= 4; ++failing) {
        SCOPED_TRACE(failing);
        UseScanner(TestFamily::Orbital, "fault GetScannerBedStatus from 1 set 7.0\nfault GetScannerBedStatus call " +
                                            std::to_string(failing) + " result 0");
        const size_t before = Robot().Count();
        HWND owner = AfxGetMainWnd()->GetSafeHwnd();
        // Checks that the box is owned by the window given to RecoverScannerReady.
        Robot().Then([owner](HWND box, const trul::testing::SeenBox&) {
            EXPECT_EQ(::GetWindow(box, GW_OWNER), owner);
            return IDOK;
        });
        EXPECT_FALSE(RecoverScannerReady(owner));
        ExpectErrorBox(before, "Scanner Error:", "Scanner Status Failure");
        EXPECT_EQ(Calls("GetScannerBedStatus"), failing);
    }
}

TEST_F(ScannerTest, ReselectingTheOrbitalScannerDisablesTheRovexImage)
{
    UseScanner(TestFamily::Orbital, "image-enabled no");
    // The selection stops at code -9 and leaves mode -9, the passing mode. ReselectOrbitalScanner
    // then brings this to mode 3.
    EXPECT_FALSE(SelectScannerMode(3));
    ASSERT_EQ(g_nScannerMode, -9);
    EXPECT_TRUE(ReselectOrbitalScanner());
    EXPECT_EQ(g_nScannerMode, 3);
    // Once it has selected, the reselection turns the image off again with one disable call.
    EXPECT_EQ(Calls("RovexImageDisable"), 1);
    EXPECT_EQ(Robot().Count(), 0u);
}

TEST_F(ScannerTest, AFailedReselectionShowsTheSelectionsBoxThenItsOwn)
{
    UseScanner(TestFamily::Orbital, "fault FlxCommSet call 1 result 0x00020005");
    // Two OKs are queued: one for the selection's box and one for the reselection's box that
    // follows it.
    Robot().Press(IDOK).Press(IDOK);
    EXPECT_FALSE(ReselectOrbitalScanner());
    ExpectErrorBox(0, "Select Scanner Error:", "Error:  Failed to Set the Serial Port Handshaking");
    ExpectErrorBox(1, "Select Scanner Error:", "The Vantix Orbital 2/4 scanner could not be selected.");
    // A failed selection never reaches the disable step.
    EXPECT_EQ(Calls("RovexImageDisable"), 0);

    // Here the selection passes and the disable fails, so only the reselection's box comes, third
    // in the robot's list.
    UseScanner(TestFamily::Orbital, "fault RovexImageDisable call 1 result 0");
    Robot().Press(IDOK);
    EXPECT_FALSE(ReselectOrbitalScanner());
    ExpectErrorBox(2, "Select Scanner Error:", "The Vantix Orbital 2/4 scanner could not be selected.");
    EXPECT_EQ(Robot().Count(), 3u);
}
