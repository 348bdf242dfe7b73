// Putting the scanner into a mode: the link is (re)opened for the family and type, the image buffers are taken
// from the link, and the completion steps read the buffer size, set the edge threshold and make the display image.
#include "ScannerControl.h"

#include "BedStatus.h"
#include "Display.h"
#include "ScannerLayer.h"
#include "ScannerState.h"
#include "SelectStatus.h"
#include "TrulResource.h"

namespace {

const char kInterfaceCaption[] = "Software Interface Error:";

void CheckModeItems(UINT checked, UINT unchecked)
{
    HWND main = MainWindowHandle();
    HMENU menu = main != nullptr ? ::GetMenu(main) : nullptr;
    if (menu == nullptr) return;
    ::CheckMenuItem(menu, checked, MF_BYCOMMAND | MF_CHECKED);
    ::CheckMenuItem(menu, unchecked, MF_BYCOMMAND | MF_UNCHECKED);
}

// The buffers the link keeps in its buffer-information block. False when the link handed out no block.
bool ReadBuffersFromBlock()
{
    FLXBUFFERINFO* info = g_pFlxData != nullptr ? g_pFlxData->pBufferInfo : nullptr;
    if (info == nullptr) {
        g_pImageBuffer1 = g_pImageBuffer2 = nullptr;
        g_pAuxBuffer = nullptr;
        return false;
    }
    g_pImageBuffer1 = info->pImage1;
    g_pImageBuffer2 = info->pImage2;
    g_pAuxBuffer = info->pAux;
    return true;
}

// False when the link refused the serial selection itself (no message); else the code in code.
bool SelectOrbitalMode(int& code)
{
    g_nScannerMode = SCANNER_MODE_ORBITAL;
    FlxGetFLXDATA(&g_pFlxData, 1);
    ApplyOrbitalSerialSetup();
    if (SelectScanner(5, &g_pImageBuffer1, &g_pImageBuffer2, &g_pAuxBuffer) != 0) return false;
    ApplyOrbitalSerialSetup();
    code = SetOrbitalSerialLine();
    if (code == 0) code = FlxIsScanner(0);
    return true;
}

// OMR (type 1) or Image (type 2) on the 7700x link.
int SelectWickerMode(int type)
{
    const bool omr = type == SCANNER_MODE_OMR;
    g_nScannerMode = type;
    CheckModeItems(omr ? ID_MODE_OMR : ID_MODE_IMAGE, omr ? ID_MODE_IMAGE : ID_MODE_OMR);
    FlxClose(g_pFlxData);
    // The closed block is not ours to read any more: an open that fails without handing out a block leaves
    // the pointer null, and the buffers are then missing.
    g_pFlxData = nullptr;
    const FLXOPENDESC descriptor = FLX_OPEN_7700X;
    FlxOpen(&descriptor, &g_pFlxData);  // its answer is not looked at: the mode set tells
    int code = FlxModeSet(0, omr ? 19 : 13, 28, 0, 0);
    // The buffers are read whatever the mode set answered; without a data block there are none.
    if (!ReadBuffersFromBlock() && code == 0) code = 9;
    return code;
}

// The TWAIN link delivers its pictures into the two image buffers; there is no mode to set on it.
int SelectTwainBuffers(int mode)
{
    g_nScannerMode = mode;
    int code = 0;
    if (FlxGetImageBuffer(0, 0, &g_pImageBuffer1) != 0) {
        CloseScannerLink();
        code = 9;
    }
    if (FlxGetImageBuffer(0, 1, &g_pImageBuffer2) != 0) {
        if (g_pFlxData != nullptr) CloseScannerLink();
        code = 10;
    }
    return code;
}

bool FailCompletion(const char* text)
{
    CloseScannerLink();
    ShowErrorBox(MainWindowHandle(), text, kInterfaceCaption);
    return false;
}

bool CompleteSelection()
{
    if (Is7700xScanner() || IsSerialOrbitalScanner()) GetDriftLimits();
    // A size the display image cannot take counts as no answer.
    const int width = GetScannerMetrics(3);
    g_nBufferWidth = width > 0 ? width : 0;
    if (width <= 0) return FailCompletion("Unable to determine buffer width.");
    const int height = GetScannerMetrics(4);
    g_nBufferHeight = height > 0 ? height : 0;
    if (height <= 0) return FailCompletion("Unable to determine buffer height.");
    if (FlxSetTuneParams(0, FLX_TUNE_EDGE_THRESHOLD, 90) != 0) return FailCompletion("Edge Threshold out of range");
    DeleteDisplayDib();
    if (!CreateDisplayDib()) return FailCompletion("Unable to allocate DIB Section memory.");
    // From the first selection on the family is known: the bed-condition report watches its fault bits.
    InitBedStatusMasks();
    return true;
}

}  // namespace

bool SelectScannerMode(int type)
{
    int code = 1;  // a type the family does not serve: "Tried to Select Unknown Scanner"
    if (Is7700xScanner() || IsSerialOrbitalScanner()) {
        if (type >= SCANNER_MODE_OMR && type <= SCANNER_MODE_ORBITAL) {
            CloseScannerLink();
            if (type == SCANNER_MODE_ORBITAL) {
                if (!SelectOrbitalMode(code)) return false;
            } else {
                code = SelectWickerMode(type);
            }
        }
    } else if (type == SCANNER_MODE_OMR || type == SCANNER_MODE_IMAGE) {
        // A TWAIN scanner reads full images only: both passes take the buffers and are measured as Image mode.
        CheckModeItems(type == SCANNER_MODE_OMR ? ID_MODE_OMR : ID_MODE_IMAGE,
                       type == SCANNER_MODE_OMR ? ID_MODE_IMAGE : ID_MODE_OMR);
        code = SelectTwainBuffers(SCANNER_MODE_IMAGE);
    } else if (type == SCANNER_MODE_BUFFERS_ONLY) {
        code = SelectTwainBuffers(SCANNER_MODE_BUFFERS_ONLY);
    }
    if (code != 0) {
        TellSelectFailure(code);
        return false;
    }
    return CompleteSelection();
}
