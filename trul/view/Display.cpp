// The display's program-wide state and the start-up's display defaults.
#include "Display.h"

#include "PixelPeek.h"
#include "ScannerState.h"
#include "TrulResource.h"

#include <cstring>

// These starting values are the ones InitDisplayDefaults sets again, so start-up and reset give
// the same display state.
DisplayBitmapInfo g_bmiDisplay;
HBITMAP g_hDisplayDib = nullptr;
unsigned char* g_pDisplayBits = nullptr;

int g_nDisplayState = 0;
int g_bImageShown = 0;
RECT g_rcImageVisible = {};
RECT g_rcImageArea = {};
RECT g_rcImageFrame = {};
RECT g_rcImageDest = {};

int g_nCharWidth = 0;
int g_nLineHeight = 0;
int g_nScreenWidth = 0;
int g_nScreenHeight = 0;
int g_nViewWindowWidth = 0;
int g_nViewWindowHeight = 0;
POINT g_ptMinTrackSize = {};
int g_nClientWidth = 0;
int g_nClientHeight = 0;

int g_nHScrollMax = 0;
int g_nHScrollPos = 0;
int g_nHScrollStep = 0;
int g_nVScrollMax = 0;
int g_nVScrollPos = 0;
int g_nVScrollStep = 0;

// 100% zoom: one image pixel per screen pixel (1 / 1).
int g_nZoomCommand = ID_ZOOM_100;
int g_nZoomNumerator = 1;
int g_nZoomDenominator = 1;
int g_nScrollPageDivisor = 10;
// Five bytes hold "100%" and its terminator; a longer label would not fit.
char g_szZoomLabel[5] = "100%";

HWND g_hHScrollBar = nullptr;
HWND g_hVScrollBar = nullptr;
int g_nHScrollBarHeight = 0;
int g_nVScrollBarWidth = 0;

void InitDisplayDefaults()
{
    // The bitmap header gets its width and height when the bitmap is created at the buffers' size.
    std::memset(&g_bmiDisplay, 0, sizeof g_bmiDisplay);
    BITMAPINFOHEADER& header = g_bmiDisplay.bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = 0;
    header.biHeight = 0;
    header.biPlanes = 1;
    // 8 bits per pixel with 256 palette entries, where entry i is the grey (i, i, i), so each
    // image byte value shows directly as that grey level.
    header.biBitCount = 8;
    header.biCompression = BI_RGB;
    header.biSizeImage = 0;
    header.biXPelsPerMeter = 4725;
    header.biYPelsPerMeter = 4725;
    header.biClrUsed = 256;
    header.biClrImportant = 256;
    for (int i = 0; i < 256; ++i) {
        RGBQUAD& entry = g_bmiDisplay.bmiColors[i];
        entry.rgbBlue = static_cast<BYTE>(i);
        entry.rgbGreen = static_cast<BYTE>(i);
        entry.rgbRed = static_cast<BYTE>(i);
        entry.rgbReserved = 0;
    }
    g_hDisplayDib = nullptr;
    g_pDisplayBits = nullptr;

    // The start-up state has no image buffers, the same null values that ScannerState gives a
    // fresh process.
    g_pImageBuffer1 = nullptr;
    g_pImageBuffer2 = nullptr;
    g_pAuxBuffer = nullptr;
    g_nBufferWidth = 0;
    g_nBufferHeight = 0;

    g_nDisplayState = 0;
    g_bImageShown = 0;
    ::SetRectEmpty(&g_rcImageVisible);
    // Pixel Peek starts closed.
    g_bPixelPeekOpen = 0;

    g_nZoomCommand = ID_ZOOM_100;
    g_nZoomNumerator = 1;
    g_nZoomDenominator = 1;
    g_nScrollPageDivisor = 10;
    std::strcpy(g_szZoomLabel, "100%");
}
