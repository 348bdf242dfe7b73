// Painting the Pixel Peek window: column and row numbers, the 15 x 15 values with the clicked pixel
// highlighted, and the title with the clicked position and the block's average, highest and lowest value.
#include "PixelPeek.h"

#include "Display.h"
#include "ScannerState.h"

#include <cstdio>
#include <cstring>

namespace {

// Matches the light grey window background; kHighlight marks the clicked column, row and cell.
const COLORREF kPlain = RGB(192, 192, 192);
const COLORREF kHighlight = RGB(150, 150, 150);

// The x is the text's right edge only because DrawPixelPeekBlock sets TA_RIGHT before calling
// this.
void DrawRightAligned(HDC dc, int x, int y, const char* text, COLORREF background)
{
    ::SetBkColor(dc, background);
    ::TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

}  // namespace

void CreatePixelPeekFont(HWND window, HFONT& font)
{
    RECT client = {};
    ::GetClientRect(window, &client);
    // Height is a seventeenth of the client height and width a hundredth of its width: a client
    // 272 pixels high gives a 16-pixel font.
    font = ::CreateFontA(client.bottom / 17, client.right / 100, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0,
                         0, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
}

void DrawPixelPeekBlock(HDC dc, HFONT font)
{
    // Without a block there is nothing to draw, and g_szPeekTitle is left as it was.
    if (g_pPeekBlock == nullptr) return;
    HGDIOBJ previousFont = ::SelectObject(dc, font);
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    const int cw = metrics.tmAveCharWidth;
    const int lh = metrics.tmHeight + metrics.tmExternalLeading;
    ::SetBkColor(dc, kPlain);
    ::SetTextAlign(dc, TA_RIGHT);

    char text[16];
    for (int i = 0; i < PEEK_BLOCK_SIZE; ++i) {
        const int column = g_nPeekFirstColumn + i;
        std::snprintf(text, sizeof text, "%04d", column);
        DrawRightAligned(dc, 14 * cw + 7 * cw * i, lh, text, column == g_nPeekColumn ? kHighlight : kPlain);
    }

    const size_t stride = static_cast<size_t>(DisplayDibStride());
    int sum = 0;
    int highest = 0;
    // Starts above any byte value, so the first pixel always replaces it.
    int lowest = 256;
    for (int j = 0; j < PEEK_BLOCK_SIZE; ++j) {
        // Display rows go down the image, bitmap memory rows go up.
        const int row = g_nBufferHeight - g_nPeekDibTop - 1 + j;
        const bool clickedRow = row == g_nPeekRow - 1;
        const int y = (2 + j) * lh;
        std::snprintf(text, sizeof text, "%04d", row);
        DrawRightAligned(dc, 7 * cw, y, text, clickedRow ? kHighlight : kPlain);
        // Each display line steps back one stride, because memory rows rise as image rows fall.
        const unsigned char* values = g_pPeekBlock - static_cast<size_t>(j) * stride;
        for (int i = 0; i < PEEK_BLOCK_SIZE; ++i) {
            const int value = values[i];
            sum += value;
            if (value > highest) highest = value;
            if (value < lowest) lowest = value;
            std::snprintf(text, sizeof text, g_bPeekHex == 1 ? "%02X" : "%3d", value);
            const bool clickedCell = clickedRow && g_nPeekFirstColumn + i == g_nPeekColumn;
            DrawRightAligned(dc, 14 * cw + 7 * cw * i, y, text, clickedCell ? kHighlight : kPlain);
        }
    }

    // The sum of 225 bytes is at most 57375, so an int holds it; adding 0.5 before truncating
    // rounds, turning 127.6 into 128.
    const float average = static_cast<float>(static_cast<double>(sum) / (PEEK_BLOCK_SIZE * PEEK_BLOCK_SIZE));
    const int roundedAverage = static_cast<int>(average + 0.5f);
    std::snprintf(g_szPeekTitle, sizeof g_szPeekTitle,
                  g_bPeekHex == 1 ? "Pixel At (%04d,%04d)   Average = %02X   Hi = %02X   Lo = %02X"
                                  : "Pixel At (%04d,%04d)   Average = %3d   Hi = %3d   Lo = %3d",
                  g_nPeekColumn, g_nPeekRow - 1, roundedAverage, highest, lowest);
    ::SelectObject(dc, previousFont);
}

void PaintPixelPeek(HWND window, HFONT font)
{
    PAINTSTRUCT paint = {};
    HDC dc = ::BeginPaint(window, &paint);
    // BeginPaint and EndPaint stay paired even without a block, so the update region is still
    // validated.
    if (g_pPeekBlock != nullptr && dc != nullptr) {
        DrawPixelPeekBlock(dc, font);
        ::SetWindowTextA(window, g_szPeekTitle);
    }
    ::EndPaint(window, &paint);
}
