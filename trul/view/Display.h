// The image display: one 8-bit grey display bitmap the size of the image buffers, laid out in the view at one
// of 13 zoom levels, with two child scroll bars and frames around the image. Plain functions on program-wide
// state; ShowImageBuffer and ClearView are members of CTrulView.
#pragma once

#include <windows.h>

class CCmdTarget;

// The display bitmap's header with its 256-grey palette.
struct DisplayBitmapInfo {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};
extern DisplayBitmapInfo g_bmiDisplay;
extern HBITMAP g_hDisplayDib;
extern unsigned char* g_pDisplayBits;

extern int g_nDisplayState;
extern int g_bImageShown;
extern RECT g_rcImageVisible;  // the part of the image (bitmap pixels) shown in the view
extern RECT g_rcImageArea;
extern RECT g_rcImageFrame;
extern RECT g_rcImageDest;
extern POINT g_ptMinTrackSize;

// Zoom: the current zoom command and its values (CTrulView::ApplyZoomTable).
extern int g_nZoomCommand;
extern int g_nZoomNumerator;
extern int g_nZoomDenominator;
extern int g_nScrollPageDivisor;
extern char g_szZoomLabel[5];

// The view's child scroll bars (the newest view's).
extern HWND g_hHScrollBar;
extern HWND g_hVScrollBar;
extern int g_nHScrollBarHeight;
extern int g_nVScrollBarWidth;

// Start-up step: the display defaults (bitmap header and palette, no bitmap, no buffers, 100% zoom).
void InitDisplayDefaults();

int CreateDisplayDib();
void DeleteDisplayDib();
void CopyBufferToDisplay(CCmdTarget* waitCursorTarget, int buffer2);
void DrawImageAndFrames(HDC dc);
void BlitVisibleRegion(HDC dc);
void InitViewMetrics(HWND view);
void ComputeImageArea();
void ResizeView(HWND view, int cx, int cy);
void ResetScrollState();
void LayoutImage();
void SetupHorizontalScroll();
void SetupVerticalScroll();
void UpdateScrollBars();
void HorizontalScroll(HWND view, int position, int code);
void VerticalScroll(HWND view, int position, int code);
void ChangeZoom(HWND view, int zoomCommand);
void UpdateZoomMenu(int zoomCommand);
void SetInitialExtents();
int DibToScreen(int x);
int ScreenToDib(int x);
int RoundToDenominator(int x);
int RoundToNumerator(int x);
int RoundFromEnd(int x, int end);
