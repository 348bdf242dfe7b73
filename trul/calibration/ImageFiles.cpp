/*
 * Loads a picture file into an image buffer. LoadImageFile opens it through CTwxImage, exports an
 * 8-bit grey DIB, checks the header with ReadPackedDib and copies the rows with CopyDibIntoBuffer
 * at the requested placement. OpenImageFile picks the buffer, shows the open dialog and hands the
 * chosen path to LoadImageFile; the file name and title live in static buffers between calls.
 */
#include "ImageFiles.h"

#include <afxwin.h>
#include <commdlg.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "ImagePlacement.h"
#include "ScannerState.h"
#include "TwxImage.h"

namespace {

enum { FILE_NAME_SIZE = 260, FILE_TITLE_SIZE = 512, DIB_GREY = 1 };

// The dialog's file name and title, kept between dialogs.
char s_szFileName[FILE_NAME_SIZE];
char s_szFileTitle[FILE_TITLE_SIZE];

const char kBufferNotAvailable[] = "Requested buffer not available.";

void ShowUnableToLoad(const char* path)
{
    const std::string text = std::string("Unable to load file:\n") + (path != nullptr ? path : "");
    AfxMessageBox(text.c_str(), MB_OK);
}

HWND MainWindow()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

}  // namespace

int LoadImageFile(const char* path, unsigned char* destination, int placement)
{
    // Shows the wait cursor until the function returns, on every path.
    CWaitCursor wait;
    if (destination == nullptr || g_nBufferHeight <= 0) {
        AfxMessageBox(kBufferNotAvailable, MB_ICONERROR);
        return 0;
    }
    CTwxImage image(path, 0);
    if (!image.IsValid()) {
        ShowUnableToLoad(path);
        return 0;
    }
    HGLOBAL dib = image.ExportToDib(DIB_GREY);
    const unsigned char* bits = dib != nullptr ? static_cast<const unsigned char*>(::GlobalLock(dib)) : nullptr;
    DibLayout layout;
    // ReadPackedDib gets the memory block's allocated size, so a header whose rows would run past
    // the block is refused before any copy.
    const bool readable = bits != nullptr && ReadPackedDib(bits, ::GlobalSize(dib), layout);
    if (readable) CopyDibIntoBuffer(bits, layout, destination, g_nBufferHeight, placement);
    // The block is unlocked and freed before any message box, whichever way the header check went.
    if (bits != nullptr) ::GlobalUnlock(dib);
    if (dib != nullptr) ::GlobalFree(dib);
    if (!readable) {
        ShowUnableToLoad(path);
        return 0;
    }
    return 1;
}

int OpenImageFile(int which)
{
    unsigned char* buffer = which == 0 ? g_pImageBuffer1 : g_pImageBuffer2;
    if (buffer == nullptr) {
        AfxMessageBox(kBufferNotAvailable, MB_ICONERROR);
        return 0;
    }
    // The name is reset to "*.tif" before every dialog, so only the title buffer carries over from
    // the last choice.
    snprintf(s_szFileName, sizeof s_szFileName, "%s", "*.tif");

    OPENFILENAMEA ofn;
    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = MainWindow();
    ofn.lpstrFilter = "Image Files\0\0";  // the description, an empty pattern, the end of the list
    ofn.lpstrCustomFilter = nullptr;
    ofn.lpstrFile = s_szFileName;
    ofn.nMaxFile = FILE_NAME_SIZE;
    ofn.lpstrFileTitle = s_szFileTitle;
    ofn.nMaxFileTitle = FILE_TITLE_SIZE;
    ofn.lpstrInitialDir = "";
    ofn.lpstrTitle = "Open Image File";
    ofn.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON;
    if (!::GetOpenFileNameA(&ofn)) return 0;
    // The load's own result is not passed on; a chosen file always gives 1.
    LoadImageFile(s_szFileName, buffer, 0);
    return 1;
}
