// The start-up's probes and closing the link.
#include "ScannerTestFixture.h"

#include "ScannerControl.h"
#include "ScannerState.h"

TEST_F(ScannerTest, TheSerialProbeFindsTheOrbitalScannerAndShutsTheLinkDown)
{
    UseScanner(TestFamily::Orbital);
    g_bOrbitalFamily = 0;  // the probe runs before any family is known
    EXPECT_EQ(DetectOrbitalScanner(), 0);
    ASSERT_NE(g_pFlxData, nullptr);
    // The serial set-up: bits 16-19 = 1, bit 22 set, bits 0-3 = 2, the buffer block's first word -1.
    EXPECT_EQ((g_pFlxData->dwFeatures >> 16) & 0xF, 1u);
    EXPECT_NE(g_pFlxData->dwFeatures & 0x00400000u, 0u);
    EXPECT_EQ(g_pFlxData->dwFeatures & 0xF, 2u);
    EXPECT_EQ(g_pFlxData->pBufferInfo->nSelectWord, -1);
    // The probe leaves all three buffers handed out, although it shuts the link down at the end.
    EXPECT_NE(g_pImageBuffer1, nullptr);
    EXPECT_NE(g_pImageBuffer2, nullptr);
    EXPECT_NE(g_pAuxBuffer, nullptr);
    EXPECT_EQ(Calls("FlxUpdateFeatures"), 1);
    EXPECT_EQ(Calls("ShutDownScanner"), 1);
    EXPECT_EQ(Robot().Count(), 0u);
}

TEST_F(ScannerTest, TheSerialProbeOfAnotherFamilyAnswersItsCodeWithoutABox)
{
    UseScanner(TestFamily::Twain);
    g_bTwainFamily = 0;
    // The code of another family (2 here) is returned as the result, with no box, and the link is
    // still shut down.
    EXPECT_EQ(DetectOrbitalScanner(), 2);
    EXPECT_EQ(Calls("ShutDownScanner"), 1);
    EXPECT_EQ(Robot().Count(), 0u);
}

TEST_F(ScannerTest, DriversInUseAreToldInAKitBox)
{
    // Code -3 from the line setting is returned unchanged and tells the drivers-in-use text in a
    // box of its own.
    UseScanner(TestFamily::Orbital, "fault FlxCommSet call 1 result -3");
    g_bOrbitalFamily = 0;
    Robot().Press(IDOK);
    EXPECT_EQ(DetectOrbitalScanner(), -3);
    ASSERT_EQ(Robot().Count(), 1u);
    const trul::testing::SeenBox& box = Robot().Last();
    EXPECT_EQ(box.text,
              "Trueline is unable to initialize the scanner because\nthe scanner drivers are already in use.  Check "
              "if one of\nthese programs is running:  Tallyware Plus, Image Tallyware,\nBedwalker, Ferrowind, or "
              "Trueline.");
    // This box has no icon, unlike the error boxes that ExpectErrorBox checks.
    EXPECT_EQ(box.icon, 0u);
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].first, IDOK);
    EXPECT_EQ(Calls("ShutDownScanner"), 1);  // whatever the code
}

TEST_F(ScannerTest, TheTwainProbeOpensTheLinkOfTheSubfamilyThatAnswers)
{
    UseScanner(TestFamily::Twain, "twain-subfamily 4");
    g_bTwainFamily = 0;
    EXPECT_EQ(OpenTwainScanner(), 0);
    EXPECT_NE(g_pFlxData, nullptr);
    EXPECT_EQ(Calls("FlxDetectTwainScanner"), 4);  // subfamilies 1 to 4
    EXPECT_EQ(Calls("FlxOpen"), 1);                // with 0x004C604C: the simulator refuses any other
}

TEST_F(ScannerTest, TheTwainProbeWithoutAScannerAnswersMinusThree)
{
    UseScanner(TestFamily::Wicker7700x);
    // With the 7700x family loaded in the simulator no TWAIN subfamily answers, so nothing is
    // opened and no data block is handed out.
    EXPECT_EQ(OpenTwainScanner(), -3);
    EXPECT_EQ(Calls("FlxOpen"), 0);
    EXPECT_EQ(g_pFlxData, nullptr);
}

TEST_F(ScannerTest, TheTwainProbeAnswersTheOpenFailure)
{
    UseScanner(TestFamily::Twain, "fault FlxOpen call 1 result 5");
    // The open's own failure code comes back unchanged.
    EXPECT_EQ(OpenTwainScanner(), 5);
}

TEST_F(ScannerTest, ClosingTheLinkShutsTheSerialAndWickerScannersDownAndClosesTheTwainLink)
{
    UseScanner(TestFamily::Wicker7700x);
    // With no open before it, the non-TWAIN close shuts the scanner down and never calls FlxClose.
    CloseScannerLink();
    EXPECT_EQ(Calls("ShutDownScanner"), 1);
    EXPECT_EQ(Calls("FlxClose"), 0);

    UseScanner(TestFamily::Twain);
    ASSERT_EQ(OpenTwainScanner(), 0);
    CloseScannerLink();
    EXPECT_EQ(Calls("FlxClose"), 1);
    EXPECT_EQ(Calls("ShutDownScanner"), 0);
    // Closing the TWAIN link also sets the data block pointer back to null.
    EXPECT_EQ(g_pFlxData, nullptr);
}
