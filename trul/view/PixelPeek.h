// The Pixel Peek window: the grey values of a 15 x 15 pixel block around a clicked image point, in hexadecimal
// or decimal, in a small window of class "Pixel Peek Class" owned by the main window.
#pragma once

#include <windows.h>

extern const char PIXEL_PEEK_CLASS[];  // "Pixel Peek Class"

extern HWND g_hPixelPeekWnd;
extern int g_bPixelPeekOpen;  // the window is open: drives the Open/Close commands and gates the pick
extern int g_bPeekHex;        // 1 values in hexadecimal, otherwise decimal
extern HFONT g_hPeekFont;
// The block's top-left pixel in the display bitmap; NULL = no block chosen. Valid only for the bitmap it was
// taken from: deleting the bitmap drops it.
extern unsigned char* g_pPeekBlock;
extern int g_nPeekColumn;       // image column of the clicked pixel
extern int g_nPeekRow;          // image row of the clicked pixel + 1 (height - bitmap memory row)
extern int g_nPeekFirstColumn;  // first image column of the block
extern int g_nPeekDibTop;       // bitmap memory row of the block's top row
extern char g_szPeekTitle[96];

enum { PEEK_BLOCK_SIZE = 15 };

LRESULT CALLBACK PixelPeekWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Start-up step: registers the window class.
void RegisterPixelPeekClass(HINSTANCE instance);
void OpenPixelPeek(HWND owner);
void ClosePixelPeek();
void SetPixelPeekHex();
void SetPixelPeekDecimal();
// The view's click: the block around the image point under the view point, shown in the open window.
void PixelPeekPick(HWND view, POINT point);
// Forgets the block (the display bitmap is about to go): the open window shows nothing until the next click.
void ForgetPixelPeekBlock();

void CreatePixelPeekFont(HWND window, HFONT& font);
void PaintPixelPeek(HWND window, HFONT font);
// Draws the block's labels and values on a device context and formats the title into g_szPeekTitle. Needs a
// chosen block.
void DrawPixelPeekBlock(HDC dc, HFONT font);
