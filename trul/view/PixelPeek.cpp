// SKELETON: Pixel Peek placeholders until the window is written.
#include "PixelPeek.h"

int g_bPixelPeekOpen = 0;
const char PIXEL_PEEK_CLASS[] = "Pixel Peek Class";

LRESULT CALLBACK PixelPeekWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcA(window, message, wParam, lParam);
}
void RegisterPixelPeekClass(HINSTANCE) {}
void OpenPixelPeek(HWND) {}
void ClosePixelPeek() {}
void SetPixelPeekHex() {}
void SetPixelPeekDecimal() {}
void PixelPeekPick(HWND, POINT) {}
