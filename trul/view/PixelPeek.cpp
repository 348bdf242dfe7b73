// The Pixel Peek window: its class, its window procedure, opening and closing, the value format, and the pick
// of a block by a click in the view.
#include "PixelPeek.h"

#include "Display.h"
#include "ScannerState.h"

#include "afxwin.h"

// Registration and creation both name the window class through this constant, so the two always
// agree.
const char PIXEL_PEEK_CLASS[] = "Pixel Peek Class";

// Set when the window opens and cleared by its WM_DESTROY, so it stays null unless a Pixel Peek
// window exists.
HWND g_hPixelPeekWnd = nullptr;
int g_bPixelPeekOpen = 0;
int g_bPeekHex = 0;
HFONT g_hPeekFont = nullptr;
unsigned char* g_pPeekBlock = nullptr;
int g_nPeekColumn = 0;
int g_nPeekRow = 0;
int g_nPeekFirstColumn = 0;
int g_nPeekDibTop = 0;
// Filled by DrawPixelPeekBlock during painting, then set as the window's caption.
char g_szPeekTitle[96] = "";

namespace {

const char kNoBlockTitle[] = "Pixel At (xxxx, yyyy)";
// Seven pixels on each side of the clicked pixel, so a block covers column - 7 to column + 7.
const int kHalfBlock = PEEK_BLOCK_SIZE / 2;

// IsWindow also catches a handle whose window is gone, so no repaint is sent to a dead window.
bool IsPeekWindowOpen()
{
    return g_bPixelPeekOpen != 0 && g_hPixelPeekWnd != nullptr && ::IsWindow(g_hPixelPeekWnd);
}

}  // namespace

void RegisterPixelPeekClass(HINSTANCE instance)
{
    WNDCLASSA windowClass = {};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = PixelPeekWndProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = nullptr;
    windowClass.hCursor = nullptr;
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = PIXEL_PEEK_CLASS;
    ::RegisterClassA(&windowClass);
}

LRESULT CALLBACK PixelPeekWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The font is sized from the client rectangle at creation.
    case WM_CREATE: CreatePixelPeekFont(window, g_hPeekFont); return 0;
    case WM_DESTROY:
        if (g_hPeekFont != nullptr) ::DeleteObject(g_hPeekFont);
        g_hPeekFont = nullptr;
        // Destroyed by any route (also with its owner): the window is no longer open.
        if (window == g_hPixelPeekWnd) {
            g_bPixelPeekOpen = 0;
            g_hPixelPeekWnd = nullptr;
        }
        return 0;
    case WM_PAINT: PaintPixelPeek(window, g_hPeekFont); return 0;
    // DestroyWindow runs WM_DESTROY first, which already clears the handle and flag for this
    // window.
    case WM_CLOSE:
        ::DestroyWindow(window);
        g_bPixelPeekOpen = 0;
        return 0;
    default: return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

void OpenPixelPeek(HWND owner)
{
    // A second open does nothing while the window exists.
    if (IsPeekWindowOpen()) return;
    HWND window = ::CreateWindowExA(0, PIXEL_PEEK_CLASS, "Pixel Peek",
                                    WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 100, 100,
                                    590, 310, owner, nullptr, AfxGetInstanceHandle(), nullptr);
    if (window == nullptr) {
        ::GetLastError();
        return;
    }
    g_hPixelPeekWnd = window;
    g_bPixelPeekOpen = 1;
    ::SetWindowTextA(window, kNoBlockTitle);
    // A new window has no block until the next click in the view.
    g_pPeekBlock = nullptr;
}

void ClosePixelPeek()
{
    // SendMessage returns only after WM_CLOSE has destroyed the window.
    if (g_hPixelPeekWnd != nullptr) ::SendMessageA(g_hPixelPeekWnd, WM_CLOSE, 0, 0);
    g_bPixelPeekOpen = 0;
    g_pPeekBlock = nullptr;
}

void SetPixelPeekHex()
{
    g_bPeekHex = 1;
    if (IsPeekWindowOpen()) ::InvalidateRect(g_hPixelPeekWnd, nullptr, TRUE);
}

void SetPixelPeekDecimal()
{
    g_bPeekHex = 0;
    if (IsPeekWindowOpen()) ::InvalidateRect(g_hPixelPeekWnd, nullptr, TRUE);
}

// DeleteDisplayDib calls this before deleting the bitmap, so the pointer never outlives the memory
// it points into.
void ForgetPixelPeekBlock()
{
    g_pPeekBlock = nullptr;
    if (IsPeekWindowOpen()) {
        ::SetWindowTextA(g_hPixelPeekWnd, kNoBlockTitle);
        ::InvalidateRect(g_hPixelPeekWnd, nullptr, TRUE);
    }
}

void PixelPeekPick(HWND, POINT point)
{
    if (!g_bPixelPeekOpen) return;
    const RECT& dest = g_rcImageDest;
    // Clicks outside the drawn image are ignored.
    if (point.x < dest.left || point.x > dest.right || point.y < dest.top || point.y > dest.bottom) return;
    const RECT& visible = g_rcImageVisible;
    const int width = g_nBufferWidth;
    const int height = g_nBufferHeight;

    // Maps the view x proportionally onto the visible columns, truncating: with visible.left 100,
    // 400 visible columns, an 800-pixel destination and x 200 past dest.left, this gives 100 + 400
    // * 200 / 800 = 300.
    g_nPeekColumn =
        visible.left + (visible.right - visible.left + 1) * (point.x - dest.left) / (dest.right - dest.left + 1);
    int column = g_nPeekColumn;
    // Clamps so the whole block stays inside the image: in a 1000-wide image a click at column 995
    // becomes 992, giving columns 985 to 999.
    if (column > width - 1 - kHalfBlock) column = width - 1 - kHalfBlock;
    if (column < kHalfBlock) column = kHalfBlock;
    g_nPeekFirstColumn = column - kHalfBlock;

    // Visible coordinates run upward, with visible.top at dest.top: if visible spans rows 999 down
    // to 0, the destination is 500 high and y is 250 below dest.top, this gives 999 - 1000 * 250 /
    // 500 = 499.
    const int memoryRow =
        visible.top - (visible.top - visible.bottom + 1) * (point.y - dest.top) / (dest.bottom - dest.top + 1);
    // Memory row m holds image row height - 1 - m, so this is the image row plus one: 1000 - 499 =
    // 501 for image row 500.
    g_nPeekRow = height - memoryRow;
    int row = memoryRow;
    if (row > height - 1 - kHalfBlock) row = height - 1 - kHalfBlock;
    if (row < kHalfBlock) row = kHalfBlock;
    // The block's top image row is its highest memory row; the clamp keeps memory rows
    // g_nPeekDibTop down to g_nPeekDibTop - 14 within the bitmap.
    g_nPeekDibTop = row + kHalfBlock;

    // The block is taken only from a bitmap of the buffers' size that holds a whole block.
    const bool fits = g_pDisplayBits != nullptr && width >= PEEK_BLOCK_SIZE && height >= PEEK_BLOCK_SIZE &&
                      g_bmiDisplay.bmiHeader.biWidth == width && g_bmiDisplay.bmiHeader.biHeight == height;
    // Rows are DisplayDibStride bytes apart: width rounded up to a multiple of 4, so a 1001-wide
    // bitmap has 1004-byte rows.
    g_pPeekBlock = fits
                       ? g_pDisplayBits + static_cast<size_t>(g_nPeekDibTop) * static_cast<size_t>(DisplayDibStride()) +
                             static_cast<size_t>(g_nPeekFirstColumn)
                       : nullptr;
    if (g_hPixelPeekWnd != nullptr) ::InvalidateRect(g_hPixelPeekWnd, nullptr, TRUE);
}
