// The select-scanner status table: code reduction, the texts, and the box a failed selection shows.
#include "ScannerTestFixture.h"

#include "ScannerControl.h"
#include "ScannerState.h"

#include "afxwin.h"

#include <cstdio>

TEST(SelectStatusTable, PositiveCodesCountByTheirLowSixteenBitsNegativeOnesAsTheyAre)
{
    // Positive codes keep only their low 16 bits: 0x00020005 becomes 5 and 0x00010000 becomes 0.
    EXPECT_EQ(ReduceSelectCode(0x00020005), 5);
    EXPECT_EQ(ReduceSelectCode(0x00010000), 0);
    // 0x7FFF0026 keeps 0x0026, which is 38.
    EXPECT_EQ(ReduceSelectCode(0x7FFF0026), 38);
    EXPECT_EQ(ReduceSelectCode(32), 32);
    EXPECT_EQ(ReduceSelectCode(-5), -5);
    EXPECT_EQ(ReduceSelectCode(-9), -9);
    EXPECT_EQ(ReduceSelectCode(static_cast<int>(0xFFFF0003u)), -65533);  // negative: unchanged
}

TEST(SelectStatusTable, TextsOfTheCodes)
{
    struct Case {
        int code;
        const char* text;
    };
    // Codes with no text of their own (0, 34, 36, 39, -5) show the default text with the code in
    // brackets. Code 32 has nothing after the prefix, and 99 has its own unknown-reason text.
    const Case cases[] = {
        {1, "Error:  Tried to Select Unknown Scanner"},
        {5, "Error:  Failed to Set the Serial Port Handshaking"},
        {14, "Error:  Serial Communications Failed During Initialization"},
        {20, "Error:  Failed to Get the Sizeof the Wicker PCI Registers"},
        {29, "Error:  Calibration LUT File I/O Error.\n\nCalibration Look Up Table failed to load."},
        {31, "Error:  Color Count Mismatch with Normalization"},
        {32, "Error:  "},
        {33, "Error:  Failed to Adjust the Camera Focus"},
        {34, "Error:  Default Condition Reached (code 34)"},
        {36, "Error:  Default Condition Reached (code 36)"},
        {37, "Error:  Failed to open memory mapped file"},
        {38, "Error:  Scanner already in use"},
        {39, "Error:  Default Condition Reached (code 39)"},
        {99, "Error:  Failed for an Unknown Reason"},
        {0, "Error:  Default Condition Reached (code 0)"},
        {-3, "Error:  Unable to initialize scanner"},
        {-5, "Error:  Default Condition Reached (code -5)"},
        {-7, "Error:  USB Driver not found.  USB scanners are not supported on this Operating System"},
        {-8, "Error:  Unable to locate a powered on scanner connected to the USB"},
        {-9, "Error:  You have selected an Image Scanner but your present cartridge is not Image Enabled"},
    };
    // The streamed code names the failing case in the output.
    for (const Case& c : cases) EXPECT_EQ(SelectScannerErrorText(c.code), c.text) << c.code;
}

// The codes reach the table through a serial Orbital selection whose line setting answers them.
TEST_F(ScannerTest, AFailedSelectionShowsTheTextOfItsReducedCode)
{
    struct Case {
        const char* answer;
        const char* text;
    };
    // Each answer is reduced before the lookup, so 0x00020005 shows code 5's text and 0x00010000
    // shows code 0's.
    const Case cases[] = {
        {"0x00020005", "Error:  Failed to Set the Serial Port Handshaking"},
        {"0x00010000", "Error:  Default Condition Reached (code 0)"},
        {"-5", "Error:  Default Condition Reached (code -5)"},
        {"32", "Error:  "},
        {"-3", "Error:  Unable to initialize scanner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        UseScanner(TestFamily::Orbital, std::string("fault FlxCommSet call 1 result ") + c.answer);
        const size_t before = Robot().Count();
        Robot().Then([](HWND box, const trul::testing::SeenBox&) {
            EXPECT_EQ(::GetWindow(box, GW_OWNER), AfxGetMainWnd()->GetSafeHwnd());  // the main window owns it
            return IDOK;
        });
        EXPECT_FALSE(SelectScannerMode(3));
        ASSERT_EQ(Robot().Count(), before + 1);
        ExpectErrorBox(before, "Select Scanner Error:", c.text);
        // A failed selection still leaves the requested mode 3 recorded.
        EXPECT_EQ(g_nScannerMode, 3);
        // The metrics check shows that no completion step runs after the failure.
        EXPECT_EQ(Calls("FlxIsScanner"), 0);  // the line setting failed: the scanner is not asked
        EXPECT_EQ(Calls("GetScannerMetrics"), 0);
    }
}

TEST_F(ScannerTest, CodeMinusNineWithTheImageEnabledShowsNoBoxAndLeavesThePassingMode)
{
    // Selection finds the cartridge not image enabled. It enables the image and leaves the passing
    // mode without a box, so the caller's retry can succeed.
    UseScanner(TestFamily::Orbital, "image-enabled no");
    EXPECT_FALSE(SelectScannerMode(3));
    EXPECT_EQ(Robot().Count(), 0u);
    EXPECT_EQ(g_nScannerMode, SCANNER_MODE_ROVEX_PASSING);
    EXPECT_EQ(g_bRovexImageEnabled, 1);
    EXPECT_EQ(Calls("RovexImageEnable"), 1);
    // The caller's retry selects the scanner.
    EXPECT_TRUE(SelectScannerMode(3));
    EXPECT_EQ(g_nScannerMode, 3);
}

TEST_F(ScannerTest, CodeMinusNineWhoseImageCannotBeEnabledShowsItsText)
{
    // Here the enable itself fails, so the -9 text is shown, the image flag stays 0 and mode 3 is
    // kept.
    UseScanner(TestFamily::Orbital, "image-enabled no\nfault RovexImageEnable call 1 result 0");
    Robot().Press(IDOK);
    EXPECT_FALSE(SelectScannerMode(3));
    ExpectErrorBox(0, "Select Scanner Error:",
                   "Error:  You have selected an Image Scanner but your present cartridge is not Image Enabled");
    EXPECT_EQ(g_bRovexImageEnabled, 0);
    EXPECT_EQ(g_nScannerMode, 3);
}

TEST_F(ScannerTest, ARefusedSerialSelectionReturnsFalseWithoutAnyBox)
{
    // The serial selection answering 2 ends the selection at once: no line setting, no scanner
    // check and no box.
    UseScanner(TestFamily::Orbital, "fault SelectScanner call 1 result 2");
    EXPECT_FALSE(SelectScannerMode(3));
    EXPECT_EQ(Robot().Count(), 0u);
    EXPECT_EQ(Calls("FlxCommSet"), 0);
    EXPECT_EQ(Calls("FlxIsScanner"), 0);
}
