// Putting the scanner into a mode and the completion steps.
#include "ScannerTestFixture.h"

#include "BedStatus.h"
#include "Display.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "TrulResource.h"

#include "afxwin.h"

namespace {

bool MenuChecked(UINT id)
{
    HMENU menu = ::GetMenu(AfxGetMainWnd()->GetSafeHwnd());
    return (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

int TuneParameter(int param)
{
    int value = -1;
    FlxGetTuneParams(nullptr, param, &value, 0, 0);
    return value;
}

}  // namespace

TEST_F(ScannerTest, OmrAndImageSelectionsOfThe7700xScanner)
{
    UseScanner(TestFamily::Wicker7700x);
    ASSERT_TRUE(SelectScannerMode(1));
    EXPECT_EQ(g_nScannerMode, 1);
    EXPECT_TRUE(MenuChecked(ID_MODE_OMR));
    EXPECT_FALSE(MenuChecked(ID_MODE_IMAGE));
    ASSERT_NE(g_pFlxData, nullptr);
    EXPECT_EQ(g_pImageBuffer1, g_pFlxData->pBufferInfo->pImage1);
    EXPECT_EQ(g_pImageBuffer2, g_pFlxData->pBufferInfo->pImage2);
    EXPECT_EQ(g_pAuxBuffer, g_pFlxData->pBufferInfo->pAux);
    EXPECT_EQ(g_nBufferWidth, 4096);
    EXPECT_EQ(g_nBufferHeight, 3120);
    EXPECT_EQ(Calls("GetDriftLimits"), 1);
    EXPECT_EQ(Calls("ShutDownScanner"), 1);  // the link is closed before it is opened again

    UseScanner(TestFamily::Wicker7700x);
    ASSERT_EQ(FlxSetTuneParams(0, 5, 12), 0);
    ASSERT_TRUE(SelectScannerMode(2));
    EXPECT_EQ(g_nScannerMode, 2);
    EXPECT_TRUE(MenuChecked(ID_MODE_IMAGE));
    EXPECT_FALSE(MenuChecked(ID_MODE_OMR));
    EXPECT_EQ(TuneParameter(5), 90);  // the edge threshold
    EXPECT_EQ(Robot().Count(), 0u);
}

TEST_F(ScannerTest, AFailedOmrModeSetStillReadsTheBuffersAndKeepsModeOne)
{
    UseScanner(TestFamily::Wicker7700x, "fault FlxModeSet call 1 result 8");
    Robot().Press(IDOK);
    EXPECT_FALSE(SelectScannerMode(1));
    ExpectErrorBox(0, "Select Scanner Error:", "Error:  Failed to Open the Frame Grabber");
    EXPECT_EQ(g_nScannerMode, 1);
    ASSERT_NE(g_pFlxData, nullptr);
    EXPECT_EQ(g_pImageBuffer1, g_pFlxData->pBufferInfo->pImage1);
    EXPECT_EQ(g_pImageBuffer2, g_pFlxData->pBufferInfo->pImage2);
    EXPECT_EQ(g_pAuxBuffer, g_pFlxData->pBufferInfo->pAux);
    EXPECT_NE(g_pImageBuffer1, nullptr);
    EXPECT_EQ(Calls("GetScannerMetrics"), 0);
}

// Selecting again closes the link first; an open that then fails hands out no block, and the closed one is not
// read: no buffers, and the selection fails with the mode set's code, or with buffer 1's when the mode set
// answered.
TEST_F(ScannerTest, AFailedReopenReadsNothingFromTheClosedBlock)
{
    struct Case {
        const char* faults;
        const char* text;
    };
    const Case cases[] = {
        {"fault FlxOpen call 2 result -3", "Error:  Failed to Open the Frame Grabber"},
        {"fault FlxOpen call 2 result -3\nfault FlxModeSet call 2 result 0",
         "Error:  Failed to Acquire Sheet Image Buffer 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults);
        UseScanner(TestFamily::Wicker7700x, c.faults);
        ASSERT_TRUE(SelectScannerMode(1));
        ASSERT_NE(g_pImageBuffer1, nullptr);
        const size_t before = Robot().Count();
        Robot().Press(IDOK);
        EXPECT_FALSE(SelectScannerMode(2));
        ASSERT_EQ(Robot().Count(), before + 1);
        ExpectErrorBox(before, "Select Scanner Error:", c.text);
        EXPECT_EQ(Calls("FlxClose"), 2);
        EXPECT_EQ(Calls("FlxOpen"), 2);
        EXPECT_EQ(g_nScannerMode, 2);
        EXPECT_EQ(g_pFlxData, nullptr);
        EXPECT_EQ(g_pImageBuffer1, nullptr);
        EXPECT_EQ(g_pImageBuffer2, nullptr);
        EXPECT_EQ(g_pAuxBuffer, nullptr);
        EXPECT_EQ(Calls("GetScannerMetrics"), 2);  // the first selection's only
    }
}

TEST_F(ScannerTest, TheSerialOrbitalSelection)
{
    UseScanner(TestFamily::Orbital);
    ASSERT_TRUE(SelectScannerMode(3));
    EXPECT_EQ(g_nScannerMode, 3);
    EXPECT_EQ(Calls("FlxUpdateFeatures"), 2);  // before and after the serial selection
    EXPECT_EQ(Calls("FlxCommSet"), 1);
    EXPECT_EQ(Calls("FlxIsScanner"), 1);
    EXPECT_EQ(Calls("FlxOpen"), 0);
    EXPECT_EQ(Calls("GetDriftLimits"), 1);
    EXPECT_NE(g_pImageBuffer1, nullptr);
    EXPECT_GT(g_nBufferWidth, 0);
    EXPECT_GT(g_nBufferHeight, 0);
}

// The completion steps: each failure closes the link and tells its own text.
TEST_F(ScannerTest, CompletionStepFailures)
{
    struct Case {
        const char* fault;
        const char* text;
    };
    const Case cases[] = {
        {"fault GetScannerMetrics call 1 result -1", "Unable to determine buffer width."},
        {"fault GetScannerMetrics call 2 result -1", "Unable to determine buffer height."},
        {"fault GetScannerMetrics call 1 result 0", "Unable to determine buffer width."},
        {"fault FlxSetTuneParams call 1 result 2", "Edge Threshold out of range"},
        // A height no display image can have: the bitmap cannot be made.
        {"fault GetScannerMetrics call 2 result 0x7FFFFFFF", "Unable to allocate DIB Section memory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        UseScanner(TestFamily::Wicker7700x, c.fault);
        const size_t before = Robot().Count();
        Robot().Press(IDOK);
        EXPECT_FALSE(SelectScannerMode(2));
        ASSERT_EQ(Robot().Count(), before + 1);
        ExpectErrorBox(before, "Software Interface Error:", c.text);
        EXPECT_EQ(Calls("ShutDownScanner"), 2);  // before the selection, and the failed step's close
        EXPECT_EQ(g_abBedStatusMask[4], 0);      // the masks come with a completed selection only
    }
}

TEST_F(ScannerTest, ACompletedSelectionAppliesTheFamilysAttentionMasks)
{
    UseScanner(TestFamily::Wicker7700x);
    ASSERT_TRUE(SelectScannerMode(1));
    EXPECT_EQ(g_abBedStatusMask[2], 0x40);
    EXPECT_EQ(g_abBedStatusMask[4], 0xFC);
}

// A TWAIN scanner reads full images: the OMR and Image requests take the two buffers and are measured as
// Image-mode pictures; the link stays open and no mode is set on it.
TEST_F(ScannerTest, TheTwainScannerServesOmrAndImageWithItsImageBuffers)
{
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        UseScanner(TestFamily::Twain);
        ASSERT_EQ(OpenTwainScanner(), 0);
        ASSERT_TRUE(SelectScannerMode(type));
        EXPECT_EQ(g_nScannerMode, 2);
        EXPECT_TRUE(MenuChecked(type == 1 ? ID_MODE_OMR : ID_MODE_IMAGE));
        EXPECT_FALSE(MenuChecked(type == 1 ? ID_MODE_IMAGE : ID_MODE_OMR));
        EXPECT_EQ(Calls("FlxGetImageBuffer"), 2);
        EXPECT_EQ(g_pImageBuffer1, g_pFlxData->pBufferInfo->pImage1);
        EXPECT_EQ(g_pImageBuffer2, g_pFlxData->pBufferInfo->pImage2);
        EXPECT_EQ(Calls("FlxModeSet"), 0);
        EXPECT_EQ(Calls("FlxClose"), 0);
        EXPECT_EQ(Calls("ShutDownScanner"), 0);
        EXPECT_EQ(Calls("GetDriftLimits"), 0);
        EXPECT_EQ(g_nBufferWidth, 4096);
        EXPECT_EQ(TuneParameter(5), 90);
        EXPECT_EQ(g_abBedStatusMask[2], 0x0F);
    }
    UseScanner(TestFamily::Twain);
    ASSERT_EQ(OpenTwainScanner(), 0);
    ASSERT_TRUE(SelectScannerMode(4));
    EXPECT_EQ(g_nScannerMode, 4);
    EXPECT_EQ(Robot().Count(), 0u);
}

TEST_F(ScannerTest, TwainBufferFailuresCloseTheLinkAndTheSecondWins)
{
    struct Case {
        const char* fault;
        const char* text;
    };
    const Case cases[] = {
        {"fault FlxGetImageBuffer call 1 result 9", "Error:  Failed to Acquire Sheet Image Buffer 2"},
        {"fault FlxGetImageBuffer call 2 result 10", "Error:  Failed to Acquire Sheet Image Buffer 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        UseScanner(TestFamily::Twain, c.fault);
        ASSERT_EQ(OpenTwainScanner(), 0);
        const size_t before = Robot().Count();
        Robot().Press(IDOK);
        EXPECT_FALSE(SelectScannerMode(4));
        ExpectErrorBox(before, "Select Scanner Error:", c.text);
        EXPECT_EQ(Calls("FlxGetImageBuffer"), 2);  // the second is tried after the first failed
        EXPECT_EQ(Calls("FlxClose"), 1);
        EXPECT_EQ(g_pFlxData, nullptr);
    }
    // Only the first fails, the second answers (the link is left open for it here).
    UseScanner(TestFamily::Twain, "fault FlxGetImageBuffer call 1 result 9\nfault FlxClose call 1 result 0");
    ASSERT_EQ(OpenTwainScanner(), 0);
    Robot().Press(IDOK);
    EXPECT_FALSE(SelectScannerMode(4));
    ExpectErrorBox(Robot().Count() - 1, "Select Scanner Error:", "Error:  Failed to Acquire Sheet Image Buffer 1");
}

TEST_F(ScannerTest, ATypeTheFamilyDoesNotServeIsAnUnknownScanner)
{
    UseScanner(TestFamily::Twain);
    ASSERT_EQ(OpenTwainScanner(), 0);
    Robot().Press(IDOK).Press(IDOK);
    EXPECT_FALSE(SelectScannerMode(3));
    ExpectErrorBox(0, "Select Scanner Error:", "Error:  Tried to Select Unknown Scanner");

    UseScanner(TestFamily::Wicker7700x);
    EXPECT_FALSE(SelectScannerMode(4));
    ExpectErrorBox(1, "Select Scanner Error:", "Error:  Tried to Select Unknown Scanner");
    EXPECT_EQ(Calls("ShutDownScanner"), 0);  // the link is left as it was
}
