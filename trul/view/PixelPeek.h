// The Pixel Peek window: the grey values of a 15 x 15 pixel block around a clicked image point, in hexadecimal
// or decimal, in a small window of class "Pixel Peek Class".
#pragma once

#include <windows.h>

extern int g_bPixelPeekOpen;
extern const char PIXEL_PEEK_CLASS[];  // "Pixel Peek Class"

LRESULT CALLBACK PixelPeekWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Start-up step: registers the window class.
void RegisterPixelPeekClass(HINSTANCE instance);
void OpenPixelPeek(HWND owner);
void ClosePixelPeek();
void SetPixelPeekHex();
void SetPixelPeekDecimal();
// The view's click: the block around the image point under the view point, shown in the open window.
void PixelPeekPick(HWND view, POINT point);
