// Emptying the scanner bed at start-up and after each test.
#include "ScannerControl.h"

#include "BedStatus.h"
#include "ScannerLayer.h"
#include "ScannerState.h"

#include <cstdio>

BedClearWait g_flushBedWait = {200, 50};

namespace {

const char kScannerCaption[] = "Scanner Error:";

bool AbnormalEndOfPage(const FLXBEDSTATUS& status)
{
    if (Is7700xScanner()) return FlxBedBit(status, 2, 6) && FlxBedBit(status, 2, 7);
    return FlxBedBit(status, 5, 3) != 0;
}

// The TWAIN link runs the bed empty once per program run and tells how many sheets it moved out.
bool FlushTwainBed()
{
    if (g_bTwainFlushDone) return true;
    const int sheets = FlxFlush(0, 24);
    if (sheets != 0) {
        char text[128];
        std::snprintf(text, sizeof text, "There are  %d  unprocessed sheets in the output hopper.", sheets);
        ShowErrorBox(MainWindowHandle(), text, "Scanner Hardware Notification:");
    }
    g_bTwainFlushDone = 1;
    return true;
}

}  // namespace

bool FlushScannerBed()
{
    if (IsTwainScanner()) return FlushTwainBed();
    HWND owner = MainWindowHandle();
    if (Flush(0) != 0) {
        ShowErrorBox(owner, "The scanner bed could not be flushed", "Scanner Hardware Malfunction:");
        return false;
    }
    // The Orbital scanner is read once; the 7700x bed is watched until it reports clear, for a bounded time.
    const int maxReads = g_flushBedWait.maxReads > 0 ? g_flushBedWait.maxReads : 1;
    for (int read = 1;; ++read) {
        FLXBEDSTATUS status;
        if (!ReadBedStatusOrTell(owner, status)) return false;
        ShowBedStatus(status);
        if (AbnormalEndOfPage(status)) {
            ShowErrorBox(owner, "Scanner Abnormal EOP\n\nClear Any Sheets Off The Scanner Bed\n\n", kScannerCaption);
            return EnsureScannerReady();
        }
        if (FlxBedBit(status, 5, 2)) return true;
        if (IsSerialOrbitalScanner()) return true;
        if (read >= maxReads) break;
        if (g_flushBedWait.pauseMs > 0) ::Sleep(g_flushBedWait.pauseMs);
    }
    ShowErrorBox(owner,
                 "The scanner bed did not report clear after the flush.\n\nClear Any Sheets Off The Scanner Bed "
                 "and try again.",
                 kScannerCaption);
    return false;
}
