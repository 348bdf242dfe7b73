// Bringing the scanner ready: before a test (EnsureScannerReady) and between sheets (RecoverScannerReady), and
// the Orbital reselection after its cartridge had to be image enabled.
#include "ScannerControl.h"

#include "BedStatus.h"
#include "ProgramExit.h"
#include "ScannerLayer.h"
#include "ScannerState.h"

namespace {

const char kScannerCaption[] = "Scanner Error:";

// The first test of EnsureScannerReady and the test of RecoverScannerReady (7700x and Orbital families).
bool ReadyByFirstTest(const FLXBEDSTATUS& status)
{
    if (Is7700xScanner()) return FlxBedBit(status, 4, 0) != 0;
    return FlxBedBit(status, 7, 0) == 0;
}

// After MakeScannerReady the Orbital scanner must also have sheets (byte 7 bit 1 clear).
bool ReadyAfterMakeReady(const FLXBEDSTATUS& status)
{
    if (Is7700xScanner()) return FlxBedBit(status, 4, 0) != 0;
    return FlxBedBit(status, 7, 0) == 0 && FlxBedBit(status, 7, 1) == 0;
}

bool ReadyBetweenSheets(const FLXBEDSTATUS& status)
{
    if (IsSerialOrbitalScanner()) return FlxBedBit(status, 7, 0) == 0;
    return FlxBedBit(status, 4, 0) != 0;  // 7700x and TWAIN families
}

bool ReadAndShow(HWND owner, FLXBEDSTATUS& status)
{
    if (!ReadBedStatusOrTell(owner, status)) return false;
    ShowBedStatus(status);
    return true;
}

}  // namespace

void EndOnScanningSystemFailure()
{
    ShowErrorBox(MainWindowHandle(), "A scanning system failure has been detected - the program will terminate.",
                 kScannerCaption);
    EndProgram(1);
}

bool EnsureScannerReady()
{
    HWND owner = MainWindowHandle();
    FLXBEDSTATUS status;
    if (!ReadAndShow(owner, status)) return false;
    if (Is7700xScanner() || IsSerialOrbitalScanner()) {
        if (ReadyByFirstTest(status)) return true;
        MakeScannerReady();
        if (!ReadAndShow(owner, status)) return false;
        if (ReadyAfterMakeReady(status)) return true;
        ShowErrorBox(owner, "The Scanner Will Not Come Ready.", kScannerCaption);
        return false;
    }
    if (FlxBedBit(status, 4, 7) == 0) return true;
    EndOnScanningSystemFailure();
    return false;
}

bool RecoverScannerReady(HWND owner)
{
    FLXBEDSTATUS status;
    if (!ReadAndShow(owner, status)) return false;
    if (!ReadyBetweenSheets(status)) MakeScannerReady();
    if (!ReadAndShow(owner, status)) return false;
    if (!ReadyBetweenSheets(status)) ReportBedConditions(0);
    if (!ReadAndShow(owner, status)) return false;
    if (!ReadyBetweenSheets(status)) MakeScannerReady();
    if (!ReadAndShow(owner, status)) return false;
    return ReadyBetweenSheets(status);
}

bool ReselectOrbitalScanner()
{
    if (SelectScannerMode(SCANNER_MODE_ORBITAL) && RovexImageDisable(0) != 0) return true;
    ShowErrorBox(MainWindowHandle(), "The Vantix Orbital 2/4 scanner could not be selected.", "Select Scanner Error:");
    return false;
}
