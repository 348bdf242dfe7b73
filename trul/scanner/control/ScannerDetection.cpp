// The start-up's probes for the serial Orbital and TWAIN scanners, and closing the link.
#include "ScannerControl.h"

#include "ScannerLayer.h"
#include "ScannerState.h"
#include "afxwin.h"

namespace {

// The link lists its TWAIN subfamilies until an answer <= 0; a list that never ends is cut here.
const int kMaxTwainSubfamilies = 256;

}  // namespace

int DetectOrbitalScanner()
{
    SelectScanner(5, &g_pImageBuffer1, &g_pImageBuffer2, &g_pAuxBuffer);  // its answer is not looked at
    FlxGetFLXDATA(&g_pFlxData, 1);
    ApplyOrbitalSerialSetup();
    const int code = SetOrbitalSerialLine();
    ShutDownScanner();
    if (code == -3) {
        AfxMessageBox(
            "Trueline is unable to initialize the scanner because\nthe scanner drivers are already in use."
            "  Check if one of\nthese programs is running:  Tallyware Plus, Image Tallyware,\nBedwalker, "
            "Ferrowind, or Trueline.",
            MB_OK);
    }
    return code;
}

int OpenTwainScanner()
{
    int subfamily = 0;
    for (int i = 0; i < kMaxTwainSubfamilies; ++i) {
        const int s = FlxGetTwainSubfamily(i);
        if (s <= 0) return -3;
        if (FlxDetectTwainScanner(s) == 0) {
            subfamily = s;
            break;
        }
    }
    if (subfamily == 0) return -3;
    const FLXOPENDESC descriptor = FLX_OPEN_TWAIN | ((static_cast<uint32_t>(subfamily) & 15u) << 4);
    return FlxOpen(&descriptor, &g_pFlxData);
}

void CloseScannerLink()
{
    if (Is7700xScanner() || IsSerialOrbitalScanner()) {
        ShutDownScanner();
        return;
    }
    FlxClose(g_pFlxData);
    g_pFlxData = nullptr;
}
