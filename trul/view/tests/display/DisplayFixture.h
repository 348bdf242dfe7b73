// Fixture for the display tests: the program's frame and view (through the document template), two image
// buffers of a known pattern in place of the scanner's, fixed view metrics so layouts can be worked out by hand,
// and helpers that drive the view with real window messages and capture what it draws.
#pragma once

#include "Display.h"
#include "TrulView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace displaytest {

// Grey value of the test pattern at image row and column of image buffer 1 or 2: a hash, so a column or a row
// of values identifies where it came from, and a blend of neighbours matches nothing.
unsigned char PatternValue(int buffer, int row, int column);

// Character width and scroll-bar sizes the fixture sets, so that the image area of a 600 x 400 client is
// {8, 8, 592, 392}.
constexpr int kCharWidth = 8;
constexpr int kBarSize = 16;

// A 32-bit top-down bitmap in a memory device context, filled with a colour no grey pixel has.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_dc; }
    // The pixel as 0xRRGGBB.
    uint32_t Color(int x, int y) const;
    // The grey value of a grey pixel, -1 for any other colour.
    int Grey(int x, int y) const;
    bool Untouched(int x, int y) const { return Color(x, y) == kSentinel; }

    static constexpr uint32_t kSentinel = 0xFF00FF;
    const int width;
    const int height;

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    uint32_t* m_bits = nullptr;
};

// Watches the paints of one window while it lives (a subclass of the window): how many WM_PAINT and
// WM_ERASEBKGND messages arrived, and the union of the update rectangles each WM_PAINT found.
class PaintRecorder {
public:
    explicit PaintRecorder(HWND window);
    ~PaintRecorder();
    PaintRecorder(const PaintRecorder&) = delete;
    PaintRecorder& operator=(const PaintRecorder&) = delete;

    int paints = 0;
    int erases = 0;
    RECT updated = {};

private:
    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_window;
    WNDPROC m_original;
};

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Image buffers of this size with the pattern, and a display bitmap of their size.
    void UseImage(int width, int height);
    // Resizes the view's client area (a real resize, then WM_SIZE with the new size).
    void ResizeClient(int cx, int cy);
    // A menu command as the frame receives it.
    void Command(UINT id);
    void HScroll(int code, int position = 0);
    void VScroll(int code, int position = 0);
    // Moves the visible region with released thumbs to these scroll positions.
    void ScrollTo(int hPosition, int vPosition);
    void Click(int x, int y);
    // Draws the view (OnDraw) on a canvas the client's size.
    void DrawView(Canvas& canvas);

    bool MenuChecked(UINT id) const;
    bool MenuGreyed(UINT id) const;
    // Shown as UpdateScrollBars leaves it (its own visibility, whatever its parents').
    static bool BarShown(HWND bar);
    // The bar's rectangle in the view's client coordinates.
    RECT BarRect(HWND bar) const;

    CTrulView* view = nullptr;
    std::vector<unsigned char> buffer1;
    std::vector<unsigned char> buffer2;
    // The metrics the view set up itself, before the fixture's.
    int savedCharWidth = 0;
    int savedHBar = 0;
    int savedVBar = 0;
};

}  // namespace displaytest
