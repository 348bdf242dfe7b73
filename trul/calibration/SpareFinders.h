// Further finders of the measurement module, built on the same walk and profile machinery as the sheet checks'
// finders: the outboard paper edges, a horizontal-line finder that draws its trace into the image, one that
// walks three column spans into a compact profile, and a vertical-line finder that writes a failure text.
// Result 1 when the walk succeeded, else 0; a band that leaves the image or is shorter than the filter window
// or 16 lines fails at its first scan line.
#pragma once

#include <stddef.h>

#include "Profile.h"

enum {
    TRACE_GREY = 180,     // line pixels the traced finder met
    TRACE_MISS_GREY = 0,  // its mark at the row limit of a column without a line pixel
    REPORT_VLINE_THRESHOLD = 140,
};

// The first paper pixel (> 100) on each row from topRow + m to bottomRow − m (excluded; m = 160, 320 or 268 for
// modes 1, 2 and the others), walking outwards from the middle of the buffer: front columns 2047 down to 1901
// (modes 1 and 2) or 1727 down to 1651; back columns 2049 up to 2199 or 2368 up to 2444. The first row without
// paper fails and is written into position.
int FindFrontOutboardEdge(int buffer, ProfileStats& stats, int topRow, int bottomRow, int& position, int* raw,
                          int* filtered);
int FindBackOutboardEdge(int buffer, ProfileStats& stats, int topRow, int bottomRow, int& position, int* raw,
                         int* filtered);

// A horizontal line over columns [firstColumn, endColumn), each walked down rows [firstRow, rowLimit) for the
// first pixel below threshold, stepped to the darkest of three; filtered with the caller's window. The hit
// pixel, and the next one when the step moves on to it, are painted 180; a column without a hit gets 0 at
// (rowLimit, column). A miss copies the previous column's sample (the band's first column takes rowLimit);
// more than 10 misses in a row fail with that column in position. bufferFlag 0 is image buffer 1, any other
// value image buffer 2.
int FindTracedHLine(int bufferFlag, ProfileStats& stats, int firstColumn, int endColumn, int firstRow, int rowLimit,
                    int& position, int threshold, int window, int* raw, int* filtered);

// A horizontal line far inside the sheet, below edgeRow, over three column spans between c < d < e. The samples
// go into raw by column and, one span after the other, into a compact profile that is reduced over all but its
// last sample. A miss on a span's first column, or more than 10 in a row, fails with that column in position.
int FindSplitHLine(int buffer, ProfileStats& stats, int edgeRow, int c, int d, int e, int& position, int* raw,
                   int* filtered);
// The compact profile of the last FindSplitHLine call.
extern int g_aSplitLineProfile[PROFILE_LENGTH];

// A vertical line as FindEdgePerRow finds it, with line pixels below 140 and the window 80 / 160 / 133. On
// failure it appends "Front Side Line Acquisition Failure:\n" (side 0) or "Back Side Line Acquisition
// Failure:\n" and "<name> line not found at pixel row = <row>\n\n" to the front or back text, each of textSize
// bytes; what does not fit is cut, always terminated.
int FindVLineWithReport(int buffer, int side, ProfileStats& stats, int firstRow, int endRow, int firstColumn,
                        int columnLimit, int* raw, int* filtered, const char* lineName, char* frontText, char* backText,
                        size_t textSize);
