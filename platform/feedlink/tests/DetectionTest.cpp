// Detection and selection of each family through the DLL's exports, as the program's start-up and scanner
// layer call them.
#include <gtest/gtest.h>

#include <string.h>
#include <windows.h>

#include "FeedlinkTestSupport.h"

class Detection : public ::testing::Test {
protected:
    void TearDown() override { UseDefaultScenario(); }
};

// With no scenario file the built-in scenario answers as a 7700x: the probe gives something other
// than -3, and both mode selections succeed with two distinct image buffers and an auxiliary
// buffer in the data block.
TEST_F(Detection, WithoutScenarioA7700xAnswersAndSelectsBothModes)
{
    UseDefaultScenario();
    EXPECT_NE(-3, FlxDetect7700x());
    FLXDATA* data = nullptr;
    ASSERT_EQ(0, Select7700x(1, &data));
    ASSERT_NE(nullptr, data);
    ASSERT_NE(nullptr, data->pBufferInfo);
    EXPECT_NE(nullptr, data->pBufferInfo->pImage1);
    EXPECT_NE(nullptr, data->pBufferInfo->pImage2);
    EXPECT_NE(nullptr, data->pBufferInfo->pAux);
    EXPECT_NE(data->pBufferInfo->pImage1, data->pBufferInfo->pImage2);
    // Metric 3 is the buffer width, 4096 in every mode; metric 4 is the height, which must grow
    // past 3000 rows once Image mode (2) replaces OMR mode (1); metric 5 is refused with -1.
    EXPECT_EQ(4096, GetScannerMetrics(3));
    EXPECT_GT(GetScannerMetrics(4), 1505);  // the background band of mode 1 starts at row 1495
    EXPECT_EQ(0, FlxSetTuneParams(0, 5, 90));
    ASSERT_EQ(0, Select7700x(2, &data));
    EXPECT_GT(GetScannerMetrics(4), 3000);
    EXPECT_EQ(-1, GetScannerMetrics(5));
    EXPECT_EQ(1, FlxModeSet(0, 7, 28, 0, 0));  // no such mode
}

// FlxGetFLXDATA hands out the block even after the link is shut down and closed, so the image
// pointers survive while mode set and the metrics (-1) refuse.
TEST_F(Detection, ModeSetWithoutOpenLinkFailsButTheBuffersAreStillThere)
{
    UseDefaultScenario();
    FLXDATA* data = nullptr;
    FlxGetFLXDATA(&data, 0);
    ShutDownScanner();
    FlxClose(data);
    EXPECT_NE(0, FlxModeSet(0, 19, 28, 0, 0));
    EXPECT_NE(nullptr, data->pBufferInfo->pImage1);
    EXPECT_EQ(-1, GetScannerMetrics(3));
}

// An Orbital answers only the serial probe, and its mode set takes -1 for the words it leaves
// alone; the image enable and disable calls return non-zero here.
TEST_F(Detection, OrbitalAnswersTheSerialProbeOnlyAfterTheSerialSetup)
{
    ASSERT_TRUE(UseScenario("family orbital\n"));
    EXPECT_EQ(-3, FlxDetect7700x());
    EXPECT_EQ(0, DetectOrbital());
    FLXDATA* data = nullptr;
    ASSERT_EQ(0, SelectOrbital(&data));
    EXPECT_EQ(4096, GetScannerMetrics(3));
    EXPECT_GT(GetScannerMetrics(4), 0);
    EXPECT_EQ(0, FlxModeSet(0, -1, -1, -1, 21));
    EXPECT_NE(0, RovexImageEnable(0));
    EXPECT_NE(0, RovexImageDisable(0));

    // The features applied without the serial bits: the line cannot be set.
    FlxGetFLXDATA(&data, 1);
    // Assigning rather than ORing drops the serial bits, so only the update request reaches
    // FlxUpdateFeatures and the line set still gives 14.
    data->dwFeatures = FLX_FEATURE_UPDATE;
    FlxUpdateFeatures(data);
    EXPECT_EQ(14, FlxCommSet(0, 2048, 7, 2, 79, 38400, 0));
    // The serial bits without the update request (bit 22) are not taken over either.
    data->dwFeatures = FLX_FEATURE_ORBITAL_SET | FLX_FEATURE_LOW_SET;
    FlxUpdateFeatures(data);
    EXPECT_EQ(14, FlxCommSet(0, 2048, 7, 2, 79, 38400, 0));
    // Only the serial bits together with the update bit let FlxCommSet succeed.
    data->dwFeatures |= FLX_FEATURE_UPDATE;
    FlxUpdateFeatures(data);
    EXPECT_EQ(0, FlxCommSet(0, 2048, 7, 2, 79, 38400, 0));
}

// With the image off, selection answers -9; a non-zero enable lets the next selection succeed, and
// a disable brings back -9.
TEST_F(Detection, OrbitalCartridgeWithoutImageAnswersMinus9UntilTheImageIsEnabled)
{
    ASSERT_TRUE(UseScenario("family orbital\nimage-enabled no\n"));
    FLXDATA* data = nullptr;
    EXPECT_EQ(-9, SelectOrbital(&data));
    ASSERT_NE(0, RovexImageEnable(0));
    EXPECT_EQ(0, SelectOrbital(&data));
    EXPECT_NE(0, RovexImageDisable(0));
    EXPECT_EQ(-9, SelectOrbital(&data));
}

// Subfamily index 0 gives 1 and index 6 gives 0, which ends OpenTwain's search; subfamily 3 is not
// present, so both its probe and an open with 3 in bits 4-7 are refused.
TEST_F(Detection, TwainIsFoundByItsSubfamilyAndHandsOutBothBuffers)
{
    ASSERT_TRUE(UseScenario("family twain\ntwain-subfamily 4\n"));
    EXPECT_EQ(-3, FlxDetect7700x());
    int serial = DetectOrbital();
    EXPECT_NE(0, serial);
    EXPECT_NE(-3, serial);  // not "drivers in use": simply no serial scanner
    EXPECT_EQ(1, FlxGetTwainSubfamily(0));
    EXPECT_EQ(0, FlxGetTwainSubfamily(6));
    EXPECT_NE(0, FlxDetectTwainScanner(3));
    FLXDATA* data = nullptr;
    ASSERT_EQ(0, OpenTwain(&data));
    ASSERT_NE(nullptr, data);
    FLXOPENDESC wrong = FLX_OPEN_TWAIN | (3u << 4);
    FLXDATA* other = nullptr;
    EXPECT_NE(0, FlxOpen(&wrong, &other));
    unsigned char *b1 = nullptr, *b2 = nullptr;
    ASSERT_EQ(0, SelectTwainBuffers(&b1, &b2));
    EXPECT_EQ(data->pBufferInfo->pImage1, b1);
    EXPECT_EQ(data->pBufferInfo->pImage2, b2);
    EXPECT_EQ(4096, GetScannerMetrics(3));
    EXPECT_GT(GetScannerMetrics(4), 3000);
    EXPECT_EQ(0, FlxFlush(0, 24));
    // After the close the second buffer request fails, and SelectTwainBuffers reports that as 10.
    FlxClose(data);
    EXPECT_EQ(10, SelectTwainBuffers(&b1, &b2));
}

// Family none fails the 7700x, serial and TWAIN probes, and a bed status read fails too.
TEST_F(Detection, NoScannerFailsAllThreeProbes)
{
    ASSERT_TRUE(UseScenario("family none\n"));
    EXPECT_EQ(-3, FlxDetect7700x());
    EXPECT_NE(0, DetectOrbital());
    FLXDATA* data = nullptr;
    EXPECT_NE(0, OpenTwain(&data));
    FLXBEDSTATUS status;
    EXPECT_FALSE(ReadBed(&status));
}

TEST_F(Detection, DriversInUseIsTheSerialProbesOwnAnswer)
{
    // The fault touches only the first FlxCommSet call, so the second probe gives an ordinary
    // failure and not -3.
    ASSERT_TRUE(UseScenario("family none\nfault FlxCommSet call 1 result -3\n"));
    EXPECT_EQ(-3, DetectOrbital());
    EXPECT_NE(0, DetectOrbital());
}

TEST_F(Detection, MalformedScenarioIsRefusedWithFileLineAndWhatAndNoScannerAnswers)
{
    // The message names the full path TempFile builds, the 1-based line and the value refused; a
    // refused scenario leaves no scanner answering.
    EXPECT_FALSE(UseScenario("family orbital\nhopper many\n", "malformed.scn"));
    std::string error = LastScenarioError();
    std::string path = TempFile("malformed.scn");
    EXPECT_EQ("scenario " + path + " line 2: the hopper's count must be a number from 0 to 1000000, not \"many\"",
              error);
    EXPECT_EQ(-3, FlxDetect7700x());
    EXPECT_NE(0, DetectOrbital());
    FLXDATA* data = nullptr;
    EXPECT_NE(0, OpenTwain(&data));
    // A good scenario afterwards brings the scanner back.
    EXPECT_TRUE(UseScenario("family 7700x\n"));
    // A successful load clears the stored message.
    EXPECT_EQ("", LastScenarioError());
    EXPECT_NE(-3, FlxDetect7700x());
}

TEST_F(Detection, MissingScenarioFileIsRefused)
{
    SetEnvironmentVariableA(FEEDLINK_SCENARIO_VARIABLE, TempFile("does-not-exist.scn").c_str());
    // A missing file makes the reload return 0 and the message names the file.
    EXPECT_EQ(0, FeedlinkSimReload());
    EXPECT_NE(std::string::npos, LastScenarioError().find("does-not-exist.scn: the file cannot be read"));
    EXPECT_EQ(-3, FlxDetect7700x());
}

// The block exists even without a scanner; null arguments to both calls are tolerated, and the
// update bit stays set in dwFeatures after the update.
TEST_F(Detection, TheDataBlockIsAlwaysThereAndFeatureUpdatesAreHarmless)
{
    ASSERT_TRUE(UseScenario("family none\n"));
    FLXDATA* data = nullptr;
    FlxGetFLXDATA(&data, 0);
    ASSERT_NE(nullptr, data);
    data->dwFeatures |= FLX_FEATURE_UPDATE;
    FlxUpdateFeatures(data);
    FlxUpdateFeatures(nullptr);
    FlxGetFLXDATA(nullptr, 0);
    EXPECT_EQ(FLX_FEATURE_UPDATE, data->dwFeatures & FLX_FEATURE_UPDATE);
}
