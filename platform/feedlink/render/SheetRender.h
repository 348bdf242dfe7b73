// Draws a test sheet, both sides (the back mirrored), into a sheet image buffer of 4096-byte rows, and tells what
// page margins a scanner would report for it. Every feature has knobs, so a test or a scenario can move, skew,
// stretch, darken or lighten, or remove it; the golden sheet (no knob moved) passes every check.
#pragma once

#include <stdint.h>

#include <vector>

#include "SheetGeometry.h"

enum SheetFeature {
    FEATURE_LEADING_EDGE,    // move (rows: the whole side is fed later or earlier), skew (rows across the sheet)
    FEATURE_TRAILING_EDGE,   // move (the paper's end only), skew
    FEATURE_GUIDE_EDGE,      // move (columns into the sheet: the whole side shifts sideways), skew (columns down
                             // the sheet; the printed vertical lines follow, as on a sheet fed askew)
    FEATURE_OUTBOARD_EDGE,   // move (the paper's outboard edge only)
    FEATURE_LEADING_HLINE,   // move, skew, grey, remove
    FEATURE_TRAILING_HLINE,  // move, skew, grey, remove
    FEATURE_GUIDE_VLINE,     // the vertical line next to the guide edge: move, skew, grey, remove
    FEATURE_MIDDLE_VLINE,    // move, skew, grey, remove
    FEATURE_OUTBOARD_VLINE,  // the vertical line next to the outboard edge: move, skew, grey, remove
    FEATURE_BLACK_RECTS,     // grey, remove (all six rectangles of the side)
    FEATURE_STRETCH_LADDER,  // stretch (extra rows between the 50th and 51st line), grey, remove
    FEATURE_PAPER,           // grey
    FEATURE_BACKGROUND,      // grey (the side's half of the buffer outside the paper)
    SHEET_FEATURE_COUNT
};

// Columns move into the sheet (away from the guide edge) for positive values, rows move down.
struct FeatureKnobs {
    int move = 0;
    int skew = 0;
    int stretch = 0;
    int grey = -1;   // -1: the golden grey
    int remove = 0;  // non-zero: not drawn
};

struct SideKnobs {
    FeatureKnobs feature[SHEET_FEATURE_COUNT];
    FeatureKnobs& operator[](SheetFeature f) { return feature[f]; }
    const FeatureKnobs& operator[](SheetFeature f) const { return feature[f]; }
};

// A rectangle of one grey painted over the drawn sheet, before the noise, in buffer rows and columns (clipped to
// the buffer). Tests put such marks just inside or just outside where a measurement looks.
struct ImageMark {
    int row;
    int column;
    int height;
    int width;
    int grey;
};

struct SheetSpec {
    int mode = 1;       // scanner mode 1 OMR, 2 Image, 3 serial family
    int spectrum = 32;  // 32 red, 16 infrared
    int headMode = 0;   // 2: the serial family reads with the top head only
    SideKnobs front;
    SideKnobs back;
    int noise = 0;                 // each pixel moves by up to this much, up or down
    uint32_t seed = 1;             // noise pattern
    std::vector<ImageMark> marks;  // painted in order over both sides
};

// Draws the sheet into buffer (bufferRows rows of SHEET_BUFFER_COLUMNS bytes).
void RenderSheet(const SheetSpec& spec, unsigned char* buffer, int bufferRows);

// The page margins of one side (0 front, 1 back) in buffer rows and columns: trailing edge row, leading edge row,
// guide edge column, outboard edge column.
struct SheetMargins {
    int trailing;
    int leading;
    int guide;
    int outboard;
};
SheetMargins RenderedMargins(const SheetSpec& spec, int side);
