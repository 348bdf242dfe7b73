// How the measurements address a sheet image buffer: a row stride of 4096 bytes whatever the buffer's display
// width, the front side in columns 0-2047, the back mirrored in 2048-4095. Every read is bounded by the
// buffer's rows (g_nBufferHeight), so margins or row counts from the scanner link can never lead a finder
// outside the buffer.
#pragma once

#include <stdint.h>

enum {
    IMAGE_STRIDE = 4096,  // bytes per row as the measurements see it
    IMAGE_COLUMNS = 4096,
    SIDE_COLUMNS = 2048,
    PROFILE_LENGTH = 4915,  // samples per profile, indexed by scan-line number
};

// Grey thresholds (strict comparisons).
enum {
    PAPER_THRESHOLD = 100,    // paper: pixel > 100
    VLINE_THRESHOLD = 125,    // vertical printed line: pixel < 125
    STRETCH_THRESHOLD = 140,  // stretch line: pixel < 140
};

// One sheet image buffer: its pixels and the number of 4096-byte rows that may be read.
struct SheetImage {
    const unsigned char* pixels = nullptr;
    int rows = 0;

    bool Valid() const { return pixels != nullptr && rows > 0; }
    bool ContainsRow(int64_t row) const { return row >= 0 && row < rows; }
    static bool ContainsColumn(int64_t column) { return column >= 0 && column < IMAGE_COLUMNS; }
    bool Contains(int64_t row, int64_t column) const { return Valid() && ContainsRow(row) && ContainsColumn(column); }
    // Caller has checked Contains.
    int At(int row, int column) const { return pixels[(int64_t)row * IMAGE_STRIDE + column]; }
};

// Buffer 1 selects g_pImageBuffer1, any other number g_pImageBuffer2; rows from g_nBufferHeight.
SheetImage GetSheetImage(int buffer);

// Rows digitized into the buffer in scanner mode 3 (g_anSheetRows of buffer 1 or 2).
int SheetRowsOf(int buffer);

// Horizontal printed line: pixel below this value (150, or 140 in scanner mode 2).
int HLineThreshold();

// Filter window of the edge and horizontal-line finders: 80 in mode 1, 160 in mode 2, 133 otherwise.
int FilterWindow();

// Filter window of the vertical-line finder: 80 in mode 1, 160 in every other mode.
int VLineFilterWindow();
