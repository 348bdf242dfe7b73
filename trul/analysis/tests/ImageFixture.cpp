/*
 * Owns a hand-drawn image and installs it as image buffer 1, 4096 columns wide, after resetting
 * scanner state; destruction resets that state again.
 */
#include "ImageFixture.h"

#include "ScannerState.h"

SmallImage::SmallImage(int rows, unsigned char fill) : m_pixels((size_t)rows * 4096, fill)
{
    ResetScannerState();
    g_pImageBuffer1 = m_pixels.data();
    g_nBufferWidth = 4096;
    g_nBufferHeight = rows;
}

SmallImage::~SmallImage()
{
    ResetScannerState();
}

void SmallImage::FillRect(int row, int column, int height, int width, unsigned char value)
{
    for (int r = row; r < row + height; ++r)
        for (int c = column; c < column + width; ++c) Set(r, c, value);
}
