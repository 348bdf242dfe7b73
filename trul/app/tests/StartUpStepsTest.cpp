// The start-up's steps after the detection, on the program's frame against the simulated scanner: the DQM
// switch, the family's menu, the selections and the tuning.
#include "AppTestSupport.h"
#include "BoxRobot.h"
#include "FeedlinkSim.h"
#include "MainFrame.h"
#include "ScannerState.h"
#include "TrulApp.h"
#include "TrulResource.h"
#include "TrulTestHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using trul::testing::BoxRobot;
using trul::testing::ExitRecorder;
using trul::testing::MenuCheck;

namespace {

// Every test runs on the program's frame with a reset state and an empty scenario, so the
// simulator answers unaltered unless a test loads faults.
class StartUpSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(trul::testing::OpenTrulWindow(), nullptr);
        ResetScannerState();
        trul::testing::UseScenario("");
    }
    // Several tests delete items from the frame's menu, so a fresh copy of IDR_MAINFRAME replaces
    // it.
    void TearDown() override
    {
        // The menu as the resource has it, for the next test.
        CWnd* frame = AfxGetMainWnd();
        // The old menu is destroyed only after SetMenu has installed the new one, so the frame
        // never points at a destroyed menu.
        HMENU old = ::GetMenu(frame->m_hWnd);
        ::SetMenu(frame->m_hWnd, ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME)));
        ::DestroyMenu(old);
        ResetScannerState();
    }
};

TEST_F(StartUpSteps, TheStoredDqmSwitchSetsTheFlagAndItsCheckMarks)
{
    // The flag is first set to the opposite of the stored value, so the test shows that
    // LoadDqmSwitch overwrites it and does not just keep it.
    trul::testing::StoreDqmSwitch(false);
    g_bDQMEnabled = 1;
    LoadDqmSwitch();
    EXPECT_EQ(g_bDQMEnabled, 0);
    // As these tests read MenuCheck, 1 means checked, 0 means unchecked and -1 means the item is
    // absent from the menu.
    EXPECT_EQ(MenuCheck(ID_DQM_NO), 1);
    EXPECT_EQ(MenuCheck(ID_DQM_YES), 0);

    trul::testing::StoreDqmSwitch(true);
    LoadDqmSwitch();
    EXPECT_EQ(g_bDQMEnabled, 1);
    EXPECT_EQ(MenuCheck(ID_DQM_YES), 1);
    EXPECT_EQ(MenuCheck(ID_DQM_NO), 0);
}

TEST_F(StartUpSteps, TheOrbitalMenuLosesTheOmrAndImageItems)
{
    ShowOrbitalMenu();
    // All four items must be gone from the menu, and the failure message names the missing id.
    for (UINT id : {ID_RUN_OMR_TEST, ID_RUN_IMAGE_TEST, ID_MODE_OMR, ID_MODE_IMAGE}) EXPECT_EQ(MenuCheck(id), -1) << id;
    EXPECT_EQ(MenuCheck(ID_ORBITAL_DUAL_HEAD), 1);
    EXPECT_EQ(MenuCheck(ID_ORBITAL_SINGLE_HEAD), 0);
    EXPECT_EQ(MenuCheck(ID_RUN_COMPLETE_TEST), 0);
    EXPECT_EQ(MenuCheck(ID_COLOUR_RED), 1);
}

TEST_F(StartUpSteps, TheOtherFamiliesLoseTheOrbitalItems)
{
    RemoveOrbitalItems();
    EXPECT_EQ(MenuCheck(ID_ORBITAL_DUAL_HEAD), -1);
    EXPECT_EQ(MenuCheck(ID_ORBITAL_SINGLE_HEAD), -1);
    EXPECT_EQ(MenuCheck(ID_MODE_OMR), 1);
    EXPECT_EQ(MenuCheck(ID_RUN_OMR_TEST), 0);
}

TEST_F(StartUpSteps, TheOrbitalSelectionRetriesOnceAfterTheImageWasEnabled)
{
    g_bOrbitalFamily = 1;
    // With "image-enabled no" the first selection attempt does not succeed. The selection enables
    // the image, retries, and disables the image again: one call each and no box.
    trul::testing::UseScenario("family orbital\nimage-enabled no");
    BoxRobot robot;
    EXPECT_TRUE(SelectOrbitalAtStartUp());
    EXPECT_EQ(robot.Count(), 0u);
    EXPECT_EQ(g_nScannerMode, SCANNER_MODE_ORBITAL);
    EXPECT_EQ(FeedlinkSimCallCount("RovexImageEnable"), 1);
    EXPECT_EQ(FeedlinkSimCallCount("RovexImageDisable"), 1);

    // A plain success needs no retry and leaves the image alone.
    trul::testing::UseScenario("family orbital");
    EXPECT_TRUE(SelectOrbitalAtStartUp());
    EXPECT_EQ(FeedlinkSimCallCount("RovexImageDisable"), 0);

    // A refused image disable fails the selection.
    trul::testing::UseScenario("family orbital\nimage-enabled no\nfault RovexImageDisable call 1 result 0");
    // Here the retry's RovexImageDisable returns 0. This is the only step that differs from the
    // first scenario, and it is enough to return false.
    EXPECT_FALSE(SelectOrbitalAtStartUp());
}

TEST_F(StartUpSteps, WithoutAWickerBoardThe7700xIsSelectedInImageMode)
{
    g_b7700xFamily = 1;
    BoxRobot robot;
    // The empty scenario has no Wicker device to open, so the image mode is chosen without a box.
    EXPECT_TRUE(Select7700xAtStartUp());
    EXPECT_EQ(robot.Count(), 0u);
    EXPECT_EQ(g_nScannerMode, SCANNER_MODE_IMAGE);
    EXPECT_EQ(MenuCheck(ID_MODE_IMAGE), 1);
    EXPECT_EQ(MenuCheck(ID_MODE_OMR), 0);
}

TEST_F(StartUpSteps, WithAWickerBoardThe7700xIsSelectedInOmrMode)
{
    // The board's device, as its driver would offer it: under Wine a DOS device is an entry of the prefix's
    // dosdevices folder.
    char prefix[MAX_PATH] = {};
    // The test only runs under Wine. Without WINEPREFIX it stops here.
    ASSERT_GT(::GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix), 0u) << "runs under Wine";
    // Z: followed by the prefix path reaches the prefix folder from the Windows side. A file named
    // wicker in dosdevices then answers to \\.\WICKER.
    std::string device = std::string("Z:") + prefix + "/dosdevices/wicker";
    HANDLE created = ::CreateFileA(device.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(created, INVALID_HANDLE_VALUE);
    ::CloseHandle(created);
    // The probe confirms that the device name opens before the selection is judged. Its handle is
    // closed so the selection can open the device itself.
    HANDLE probe = ::CreateFileA("\\\\.\\WICKER", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    bool deviceOpens = probe != INVALID_HANDLE_VALUE;
    if (deviceOpens) ::CloseHandle(probe);

    g_b7700xFamily = 1;
    bool selected = Select7700xAtStartUp();
    ::DeleteFileA(device.c_str());
    // This is asserted only after the device file has been deleted, so a failed probe does not
    // leave the file behind for later tests.
    ASSERT_TRUE(deviceOpens);
    EXPECT_TRUE(selected);
    EXPECT_EQ(g_nScannerMode, SCANNER_MODE_OMR);
    EXPECT_EQ(MenuCheck(ID_MODE_OMR), 1);
    EXPECT_EQ(MenuCheck(ID_MODE_IMAGE), 0);
}

TEST_F(StartUpSteps, AFailedImageSelectionAddsTheWickerMessage)
{
    g_b7700xFamily = 1;
    // FlxModeSet returning 8 on call 1 fails the image selection. The first of the two boxes comes
    // from that failure, and the second is checked below.
    trul::testing::UseScenario("fault FlxModeSet call 1 result 8");
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK);
    EXPECT_FALSE(Select7700xAtStartUp());
    ASSERT_EQ(robot.Count(), 2u);
    EXPECT_EQ(robot.Seen()[1].text,
              "Select Scanner Error: The scanner cannot be selected with or\nwithout a Wicker board.  Check the "
              "serial interface\nconnections and try again.");
    EXPECT_EQ(robot.Seen()[1].icon, static_cast<UINT>(MB_ICONHAND));
}

TEST_F(StartUpSteps, TuningSetsThresholdToleranceRedAndSpacing)
{
    // Colour IR is checked and red unchecked beforehand, so the test can show that tuning moves
    // the check mark to red.
    g_b7700xFamily = 1;
    ::CheckMenuItem(::GetMenu(AfxGetMainWnd()->m_hWnd), ID_COLOUR_IR, MF_BYCOMMAND | MF_CHECKED);
    ::CheckMenuItem(::GetMenu(AfxGetMainWnd()->m_hWnd), ID_COLOUR_RED, MF_BYCOMMAND | MF_UNCHECKED);
    // Parameter 52 is set to 1 first, so reading back 0 below proves that tuning wrote it.
    FlxSetTuneParams(0, 52, 1);
    BoxRobot robot;
    EXPECT_TRUE(TuneScanner());
    EXPECT_EQ(robot.Count(), 0u);
    int value = -1;
    // Each call reads back the value tuning stored for one parameter number into value.
    FlxGetTuneParams(nullptr, 8, &value, 0, 0);
    EXPECT_EQ(value, 90);
    FlxGetTuneParams(nullptr, 7, &value, 0, 0);
    EXPECT_EQ(value, 6);
    FlxGetTuneParams(nullptr, 52, &value, 0, 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(g_nSpectrum, 32);
    EXPECT_EQ(MenuCheck(ID_COLOUR_RED), 1);
    EXPECT_EQ(MenuCheck(ID_COLOUR_IR), 0);
    EXPECT_EQ(FeedlinkSimCallCount("SetPrePickMode"), 1);

    // The serial Orbital family has no pre-pick.
    ResetScannerState();
    // The second half reuses the fixture after a reset, with the orbital family and its scenario.
    g_bOrbitalFamily = 1;
    trul::testing::UseScenario("family orbital");
    EXPECT_TRUE(TuneScanner());
    EXPECT_EQ(FeedlinkSimCallCount("SetPrePickMode"), 0);
}

// One table row: the fault, the single box text it raises, and how far tuning got before it
// stopped.
struct TuningFailure {
    const char* fault;
    const char* text;
    int setTuneCalls;  // FlxSetTuneParams calls made up to the failure
};

TEST_F(StartUpSteps, EachTuningFailureShutsTheScannerDownAndEndsTheProgram)
{
    // The rows follow the tuning order. Set calls 1 and 2 come first, SelectSpectra fails after 2
    // set calls, set call 3 comes next, and SetPrePickMode fails after 3 set calls. So the colour
    // is chosen between the second and third FlxSetTuneParams, and pre-pick comes last.
    const TuningFailure cases[] = {
        {"fault FlxSetTuneParams call 1 result 2",
         "Timing Mark Threshold Error: Unable To Set Timing Mark Threshold = 90", 1},
        {"fault FlxSetTuneParams call 2 result 2", "Software Interface Error: TM Tolerance out of range", 2},
        {"fault SelectSpectra call 1 result 0", "Color Selection Error:Unable To Make Color Selection", 2},
        {"fault FlxSetTuneParams call 3 result 2", "Timing Mark Type Selection Error:Unable to Select .166 Spacing", 3},
        {"fault SetPrePickMode call 1 result 1", "Scanner Error: Unable to Turn PrePick On", 3},
    };
    for (const TuningFailure& c : cases) {
        ResetScannerState();
        g_b7700xFamily = 1;
        trul::testing::UseScenario(c.fault);
        // Each failure must produce exactly one exit, with code 1, and a single ShutDownScanner
        // call.
        ExitRecorder exits;
        BoxRobot robot;
        // A single IDOK answers the one error box that each failure raises.
        robot.Press(IDOK);
        EXPECT_FALSE(TuneScanner()) << c.fault;
        ASSERT_EQ(robot.Count(), 1u) << c.fault;
        EXPECT_EQ(robot.Last().text, c.text);
        EXPECT_EQ(robot.Last().icon, static_cast<UINT>(MB_ICONHAND)) << c.fault;
        EXPECT_EQ(exits.Codes(), std::vector<int>{1}) << c.fault;
        EXPECT_EQ(FeedlinkSimCallCount("ShutDownScanner"), 1) << c.fault;
        EXPECT_EQ(FeedlinkSimCallCount("FlxSetTuneParams"), c.setTuneCalls) << c.fault;
    }
}

}  // namespace
