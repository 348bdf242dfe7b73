// The select-scanner status table: the text of each code a selection can end with, and its message box.
#include "ScannerControl.h"

#include "SelectStatus.h"

#include "ScannerLayer.h"
#include "ScannerState.h"

#include <cstdint>
#include <cstdio>

namespace {

// One row: a reduced code and its text.
struct CodeText {
    int code;
    const char* text;
};

// Searched in order and the first match wins, so a repeated code would hide its later row; a code
// with no row, such as 35, gets the default text, and 32 gives "Error:  " alone.
const CodeText kSelectTexts[] = {
    {1, "Tried to Select Unknown Scanner"},
    {2, "Failed to Open the Serial Port"},
    {3, "Failed to Set the Serial Port Baud Rate"},
    {4, "Failed to Set the Serial Port Line Control"},
    {5, "Failed to Set the Serial Port Handshaking"},
    {6, "Failed to Set the Serial Port Request to Send"},
    {7, "Failed to Set the Serial Port Data Terminal Ready"},
    {8, "Failed to Open the Frame Grabber"},
    {9, "Failed to Acquire Sheet Image Buffer 1"},
    {10, "Failed to Acquire Sheet Image Buffer 2"},
    {11, "Failed to Load Calibration LUT File"},
    {12, "Failed to Load LED Control Code"},
    {13, "Failed to Load Normalization Table Code"},
    {14, "Serial Communications Failed During Initialization"},
    {15, "No Interrupt for the Wicker Board"},
    {16, "Failed to Open the Wicker Driver"},
    {17, "Failed to Get the Wicker App DMA Buffer Address"},
    {18, "Failed to Get the Wicker PCI DMA Buffer Address"},
    {19, "Failed to Get the Wicker PCI Registers Address"},
    {20, "Failed to Get the Sizeof the Wicker PCI Registers"},
    {21, "Failed to Get the Wicker PCI Pass Thru Address"},
    {22, "Failed to Get the Wicker PCI Pass Thru Address Length"},
    {23, "Failed to Execute a Wicker Command"},
    {24, "Failed to Initialize Wicker Conversion Ram Address"},
    {25, "Failed to Initialize Wicker Conversion Ram Load"},
    {26, "Failed Test of the Wicker Mailbox"},
    {27, "Serial Port Failure on the Thickness Command"},
    {28, "Failed to Manually Allocate Compression Buffer"},
    {29, "Calibration LUT File I/O Error.\n\nCalibration Look Up Table failed to load."},
    {30, "Color Sequence Mismatch with Normalization"},
    {31, "Color Count Mismatch with Normalization"},
    {32, ""},
    {33, "Failed to Adjust the Camera Focus"},
    {37, "Failed to open memory mapped file"},
    {38, "Scanner already in use"},
    {99, "Failed for an Unknown Reason"},
    {-3, "Unable to initialize scanner"},
    {-7, "USB Driver not found.  USB scanners are not supported on this Operating System"},
    {-8, "Unable to locate a powered on scanner connected to the USB"},
    {-9, "You have selected an Image Scanner but your present cartridge is not Image Enabled"},
};

}  // namespace

// A positive code keeps only its low 16 bits: 65545 (0x10009) becomes 9, "Failed to Acquire Sheet
// Image Buffer 1"; 0 and negative codes stay as they are, and 65536 becomes 0, which has no row.
int ReduceSelectCode(int code)
{
    return code > 0 ? static_cast<int>(static_cast<uint32_t>(code) & 0xFFFFu) : code;
}

std::string SelectScannerErrorText(int reducedCode)
{
    std::string text = "Error:  ";
    for (const CodeText& entry : kSelectTexts) {
        if (entry.code == reducedCode) return text + entry.text;
    }
    char line[64];
    // 64 bytes hold the fixed words plus any int with its sign.
    std::snprintf(line, sizeof line, "Default Condition Reached (code %d)", reducedCode);
    return text + line;
}

void TellSelectFailure(int code)
{
    const int reduced = ReduceSelectCode(code);
    // A positive code never reduces to a negative one, so only -9 itself gets here; if
    // RovexImageEnable answers 0, the -9 text is shown like any other.
    if (reduced == -9 && RovexImageEnable(0) != 0) {
        // The cartridge takes images once enabled: the caller selects again.
        g_bRovexImageEnabled = 1;
        // Sets the flag and mode -9 without showing a message.
        g_nScannerMode = SCANNER_MODE_ROVEX_PASSING;
        return;
    }
    // The temporary string lives until the end of this full expression, so its c_str stays valid
    // for the whole MessageBoxA call.
    ShowErrorBox(MainWindowHandle(), SelectScannerErrorText(reduced).c_str(), "Select Scanner Error:");
}
