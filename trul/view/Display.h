// The image display: one 8-bit grey display bitmap the size of the image buffers, laid out in the view at one
// of 13 zoom levels, with two child scroll bars and frames around the image. Plain functions on program-wide
// state, shared by every view object; ShowImageBuffer and ClearView are members of CTrulView.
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

// 1 while an image buffer is shown in the view, 0 otherwise (start-up, cleared view). The zoom items of the
// menu are enabled by it and the initial update shows the whole bitmap with it.
extern int g_nDisplayState;
extern int g_bImageShown;
// The part of the image shown in the view, in bitmap pixels, all inclusive: left and right are the first and
// last visible columns, top and bottom the highest and lowest visible bitmap memory rows. The bitmap's rows lie
// bottom-up, so top >= bottom and image row (from the top of the sheet) = height - 1 - memory row.
extern RECT g_rcImageVisible;
// The client area less one character width on every side: the image, its scroll bars and their frames lie
// inside it. The frame rectangle is the same grown by 1 pixel at left and top and by 2 at right and bottom.
extern RECT g_rcImageArea;
extern RECT g_rcImageFrame;
// The client rectangle the visible region is drawn into (all inclusive).
extern RECT g_rcImageDest;

// View metrics (InitViewMetrics) and the client size of the last WM_SIZE.
extern int g_nCharWidth;
extern int g_nLineHeight;
extern int g_nScreenWidth;
extern int g_nScreenHeight;
extern int g_nViewWindowWidth;
extern int g_nViewWindowHeight;
extern POINT g_ptMinTrackSize;
extern int g_nClientWidth;
extern int g_nClientHeight;

// Scroll state: positions run from 1 to the maximum (1 = left edge, top of the image); a step is the number of
// image columns or rows per position (the zoom denominator). A maximum of 0 or 1 hides the bar.
extern int g_nHScrollMax;
extern int g_nHScrollPos;
extern int g_nHScrollStep;
extern int g_nVScrollMax;
extern int g_nVScrollPos;
extern int g_nVScrollStep;

// Zoom: the current zoom command and its values (CTrulView::ApplyZoomTable). One image pixel becomes
// numerator / denominator screen pixels.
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
enum { HSCROLLBAR_ID = 0x81, VSCROLLBAR_ID = 0x82 };

// Start-up step: the display defaults (bitmap header and palette, no bitmap, no buffers, 100% zoom).
void InitDisplayDefaults();

// The display bitmap.
int CreateDisplayDib();
void DeleteDisplayDib();
// Bytes per row of the display bitmap (its width rounded up to a multiple of 4, as a DIB section keeps its
// rows), 0 while no bitmap exists.
int DisplayDibStride();
void CopyBufferToDisplay(CCmdTarget* waitCursorTarget, int buffer2);

// Drawing.
void DrawImageAndFrames(HDC dc);
void BlitVisibleRegion(HDC dc);

// Metrics, layout and scroll bars.
void InitViewMetrics(HWND view);
void ComputeImageArea();
void ResizeView(HWND view, int cx, int cy);
void ResetScrollState();
void LayoutImage();
void SetupHorizontalScroll();
void SetupVerticalScroll();
void UpdateScrollBars();
void SetInitialExtents();

// Scrolling (scroll codes SB_LINE*, SB_PAGE*, SB_THUMBPOSITION; others do nothing) and zoom.
void HorizontalScroll(HWND view, int position, int code);
void VerticalScroll(HWND view, int position, int code);
void ChangeZoom(HWND view, int zoomCommand);
void UpdateZoomMenu(int zoomCommand);

// Conversions between image pixels and screen pixels at the current zoom (integer, truncating).
int DibToScreen(int x);
int ScreenToDib(int x);
int RoundToDenominator(int x);
int RoundToNumerator(int x);
int RoundFromEnd(int x, int end);
