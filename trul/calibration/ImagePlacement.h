// Where a loaded picture goes in an image buffer and the copy of a packed DIB's rows into it. No Windows header:
// the DIB is read from its bytes.
#pragma once

#include <stddef.h>
#include <stdint.h>

// What the loader takes from a packed DIB (BITMAPINFOHEADER, palette, bottom-up rows).
struct DibLayout {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    int64_t rowBytes = 0;     // ((width × bit count + 31) / 32) × 4
    int64_t pixelOffset = 0;  // header size (low 16 bits of biSize) + palette (low 16 bits of biClrUsed × 4)
};

// Reads the header of a packed DIB of size bytes. False when it is not an uncompressed bottom-up 8-bit DIB whose
// rows all lie inside the size bytes.
bool ReadPackedDib(const unsigned char* dib, size_t size, DibLayout& layout);

// Top-left cell of a picture of the given width in the buffer (stride 4096). Placement 1: row 2, column 4 for
// the 7700x and serial families, else row 0, column 0. Placement 2: right-aligned, its last column in column 4090
// of row 2 (7700x, serial) or in column 4094 of row 0 (other families). Any other placement: row 0, column 0.
struct ImageSpot {
    int64_t row;
    int64_t column;
};
ImageSpot ImagePlacementOf(int width, int placement);

// Copies the DIB's rows into the destination (stride 4096, destinationRows rows) at the placement, top row
// first. What would fall outside the buffer (columns left of 0 or past 4095, rows past the last) is cut.
// Returns the number of rows written.
int CopyDibIntoBuffer(const unsigned char* dib, const DibLayout& layout, unsigned char* destination,
                      int destinationRows, int placement);
