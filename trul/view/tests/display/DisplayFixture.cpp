/*
 * Implements the display-test fixture. SetUp opens the program window, resets the scanner and
 * display globals, sets 100% zoom and swaps in fixed character and scroll-bar metrics, which
 * TearDown puts back. UseImage fills two vectors with a hashed pattern and points the program's
 * image buffer globals at them, so the vectors must outlive any drawing. Canvas gives DrawView a
 * memory DC over a top-down 32-bit bitmap for OnDraw, and PaintRecorder subclasses a window
 * through one global pointer. The other helpers send real window messages to the view or the
 * frame.
 */
#include "DisplayFixture.h"

#include "MainFrame.h"
#include "PixelPeek.h"
#include "ScannerState.h"
#include "TrulResource.h"
#include "TrulTestHarness.h"

namespace displaytest {

unsigned char PatternValue(int buffer, int row, int column)
{
    // Row, column and buffer are multiplied and XORed, then shift-XOR and multiply rounds spread
    // the bits so the top byte returned depends on all three inputs.
    uint32_t h = static_cast<uint32_t>(row) * 2654435761u ^ static_cast<uint32_t>(column) * 2246822519u ^
                 static_cast<uint32_t>(buffer) * 374761393u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return static_cast<unsigned char>(h >> 24);
}

Canvas::Canvas(int w, int h) : width(w), height(h)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    // A negative height makes the bitmap top-down, so m_bits row 0 is the top row; at 32 bits per
    // pixel rows have no padding, so y * width + x addresses a pixel.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<uint32_t*>(bits);
    m_dc = ::CreateCompatibleDC(nullptr);
    // The previous object is kept so the destructor can select it back before deleting the bitmap,
    // which cannot be deleted while selected.
    m_previous = ::SelectObject(m_dc, m_bitmap);
    // The sentinel fill lets Untouched tell pixels nothing drew.
    for (int i = 0; i < w * h; ++i) m_bits[i] = kSentinel;
}

Canvas::~Canvas()
{
    ::SelectObject(m_dc, m_previous);
    ::DeleteDC(m_dc);
    ::DeleteObject(m_bitmap);
}

uint32_t Canvas::Color(int x, int y) const
{
    // Outside the bitmap the result is 0xFFFFFFFF, which no masked pixel can equal, so Grey
    // returns -1 there.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFF;
    return m_bits[y * width + x] & 0xFFFFFF;
}

int Canvas::Grey(int x, int y) const
{
    uint32_t color = Color(x, y);
    uint32_t blue = color & 0xFF;
    // A pixel counts as grey only when all three channels are equal; the sentinel 0xFF00FF fails
    // because green differs.
    if (color == 0xFFFFFFFF || ((color >> 8) & 0xFF) != blue || ((color >> 16) & 0xFF) != blue) return -1;
    return static_cast<int>(blue);
}

namespace {

// Record is a static window procedure and finds its recorder only through this pointer, so a
// second live recorder would replace the first.
PaintRecorder* g_paintRecorder = nullptr;

}  // namespace

PaintRecorder::PaintRecorder(HWND window) : m_window(window)
{
    // Set before subclassing so the first message reaching Record finds this recorder.
    g_paintRecorder = this;
    m_original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintRecorder::Record)));
}

PaintRecorder::~PaintRecorder()
{
    ::SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
    g_paintRecorder = nullptr;
}

LRESULT CALLBACK PaintRecorder::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    PaintRecorder* recorder = g_paintRecorder;
    if (message == WM_PAINT) {
        ++recorder->paints;
        // The update rectangle is read before the original procedure paints, because painting
        // validates the region and it would then read as empty.
        RECT update = {};
        ::GetUpdateRect(window, &update, FALSE);
        ::UnionRect(&recorder->updated, &recorder->updated, &update);
    } else if (message == WM_ERASEBKGND) {
        ++recorder->erases;
    }
    // Every message is passed on, so the window draws as it would without the recorder.
    return ::CallWindowProcA(recorder->m_original, window, message, wParam, lParam);
}

void DisplayTest::SetUp()
{
    view = trul::testing::OpenTrulWindow();
    ASSERT_NE(view, nullptr);
    ResetScannerState();
    if (g_bPixelPeekOpen) ClosePixelPeek();
    SetPixelPeekDecimal();
    DeleteDisplayDib();
    g_bImageShown = 0;
    g_nDisplayState = 0;
    ::SetRectEmpty(&g_rcImageVisible);
    // Each test starts at 100% zoom, applied through the view's zoom table.
    g_nZoomCommand = ID_ZOOM_100;
    view->ApplyZoomTable();
    // The view's own metrics are saved before being replaced and are restored in TearDown.
    savedCharWidth = g_nCharWidth;
    savedHBar = g_nHScrollBarHeight;
    savedVBar = g_nVScrollBarWidth;
    g_nCharWidth = kCharWidth;
    g_nHScrollBarHeight = kBarSize;
    g_nVScrollBarWidth = kBarSize;
}

void DisplayTest::TearDown()
{
    if (g_bPixelPeekOpen) ClosePixelPeek();
    DeleteDisplayDib();
    g_bImageShown = 0;
    g_nDisplayState = 0;
    ::SetRectEmpty(&g_rcImageVisible);
    g_nCharWidth = savedCharWidth;
    g_nHScrollBarHeight = savedHBar;
    g_nVScrollBarWidth = savedVBar;
    ResetScannerState();
}

void DisplayTest::UseImage(int width, int height)
{
    // Sizes are multiplied as size_t so large images do not overflow int.
    buffer1.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    buffer2.assign(buffer1.size(), 0);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            size_t at = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
            buffer1[at] = PatternValue(1, row, column);
            buffer2[at] = PatternValue(2, row, column);
        }
    }
    // The program reads these pointers until the vectors are next resized or the fixture is
    // destroyed.
    g_pImageBuffer1 = buffer1.data();
    g_pImageBuffer2 = buffer2.data();
    g_nBufferWidth = width;
    g_nBufferHeight = height;
    // The old display bitmap is deleted first so the new one takes the new buffer size.
    DeleteDisplayDib();
    ASSERT_EQ(CreateDisplayDib(), 1);
}

void DisplayTest::ResizeClient(int cx, int cy)
{
    HWND window = view->GetSafeHwnd();
    RECT outer = {};
    RECT client = {};
    ::GetWindowRect(window, &outer);
    ::GetClientRect(window, &client);
    // The client rectangle starts at 0, 0, so these are the border sizes; an outer width of 616
    // around a 600 client gives 16, added to cx.
    int borderX = (outer.right - outer.left) - client.right;
    int borderY = (outer.bottom - outer.top) - client.bottom;
    ::SetWindowPos(window, nullptr, 0, 0, cx + borderX, cy + borderY, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // WM_SIZE carries the wanted size, and the asserts check that the view's client globals took
    // it.
    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(cx, cy));
    ASSERT_EQ(g_nClientWidth, cx);
    ASSERT_EQ(g_nClientHeight, cy);
}

void DisplayTest::Command(UINT id)
{
    trul::testing::TrulFrame()->SendMessage(WM_COMMAND, id);
}

void DisplayTest::HScroll(int code, int position)
{
    // MAKEWPARAM keeps only 16 bits of the position; the bar handle goes in lParam, where a scroll
    // message carries it.
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(g_hHScrollBar));
}

void DisplayTest::VScroll(int code, int position)
{
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(g_hVScrollBar));
}

void DisplayTest::ScrollTo(int hPosition, int vPosition)
{
    HScroll(SB_THUMBPOSITION, hPosition);
    VScroll(SB_THUMBPOSITION, vPosition);
}

void DisplayTest::Click(int x, int y)
{
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

void DisplayTest::DrawView(Canvas& canvas)
{
    CDC dc;
    dc.Attach(canvas.Dc());
    view->OnDraw(&dc);
    // Detaching before the CDC is destroyed leaves the canvas owning its DC; GdiFlush makes
    // batched drawing reach the bits before Color reads them.
    dc.Detach();
    ::GdiFlush();
}

bool DisplayTest::MenuChecked(UINT id) const
{
    HMENU menu = ::GetMenu(trul::testing::TrulFrame()->GetSafeHwnd());
    return (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

bool DisplayTest::MenuGreyed(UINT id) const
{
    HMENU menu = ::GetMenu(trul::testing::TrulFrame()->GetSafeHwnd());
    return (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

bool DisplayTest::BarShown(HWND bar)
{
    // Reads the WS_VISIBLE style bit rather than calling IsWindowVisible, so a bar whose parent is
    // hidden still counts as shown.
    return (::GetWindowLongPtrA(bar, GWL_STYLE) & WS_VISIBLE) != 0;
}

RECT DisplayTest::BarRect(HWND bar) const
{
    RECT rect = {};
    ::GetWindowRect(bar, &rect);
    ::MapWindowPoints(nullptr, view->GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace displaytest
