// SKELETON: display state and routines, placeholders until the display is written.
#include "Display.h"

#include "TrulView.h"

DisplayBitmapInfo g_bmiDisplay;
HBITMAP g_hDisplayDib = nullptr;
unsigned char* g_pDisplayBits = nullptr;
int g_nDisplayState = 0;
int g_bImageShown = 0;
RECT g_rcImageVisible = {};
RECT g_rcImageArea = {};
RECT g_rcImageFrame = {};
RECT g_rcImageDest = {};
POINT g_ptMinTrackSize = {};
int g_nZoomCommand = 32784;
int g_nZoomNumerator = 1;
int g_nZoomDenominator = 1;
int g_nScrollPageDivisor = 10;
char g_szZoomLabel[5] = "100%";
HWND g_hHScrollBar = nullptr;
HWND g_hVScrollBar = nullptr;
int g_nHScrollBarHeight = 0;
int g_nVScrollBarWidth = 0;

void InitDisplayDefaults() {}
int CreateDisplayDib() { return 1; }
void DeleteDisplayDib() {}
void CopyBufferToDisplay(CCmdTarget*, int) {}
void DrawImageAndFrames(HDC) {}
void BlitVisibleRegion(HDC) {}
void InitViewMetrics(HWND) {}
void ComputeImageArea() {}
void ResizeView(HWND, int, int) {}
void ResetScrollState() {}
void LayoutImage() {}
void SetupHorizontalScroll() {}
void SetupVerticalScroll() {}
void UpdateScrollBars() {}
void HorizontalScroll(HWND, int, int) {}
void VerticalScroll(HWND, int, int) {}
void ChangeZoom(HWND, int) {}
void UpdateZoomMenu(int) {}
void SetInitialExtents() {}
int DibToScreen(int x) { return x; }
int ScreenToDib(int x) { return x; }
int RoundToDenominator(int x) { return x; }
int RoundToNumerator(int x) { return x; }
int RoundFromEnd(int x, int) { return x; }

void CTrulView::ShowImageBuffer(int) {}
void CTrulView::ClearView() {}
