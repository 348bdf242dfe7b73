// The finders: each walks a band of scan lines chosen by the scanner mode and the side, builds a raw profile and
// reduces it. Result 1 when every scan line was handled, 0 on failure; a failed finder with a position output
// leaves the scan line at which it gave up there. A band or scan range that leaves the image, or is shorter than
// the filter window or 16 lines, fails the finder at its first scan line.
#pragma once

#include "Profile.h"
#include "SheetRecords.h"

// side: 0 front, any other value back. buffer: 1 or 2.
int FindLeadingEdge(int buffer, int side, int guideColumn, int outboardColumn, ProfileStats& stats, int& position,
                    int* raw, int* filtered);
int FindTrailingEdge(int buffer, int side, int guideColumn, int outboardColumn, ProfileStats& stats, int& position,
                     int* raw, int* filtered);
int FindFrontGuideEdge(int buffer, int topRow, int bottomRow, ProfileStats& stats, int& position, int* raw,
                       int* filtered);
int FindBackGuideEdge(int buffer, int topRow, int bottomRow, ProfileStats& stats, int& position, int* raw,
                      int* filtered);

int FindLeadingHLine(int buffer, int side, int leadingEdgeRow, ProfileStats& stats, int& position, int* raw,
                     int* filtered);
int FindTrailingHLine(int buffer, int side, int trailingEdgeRow, ProfileStats& stats, int& position, int* raw,
                      int* filtered);

// A vertical printed line over rows [firstRow, endRow) and columns [firstColumn, columnLimit); no position output.
int FindEdgePerRow(int buffer, int firstRow, int endRow, int firstColumn, int columnLimit, ProfileStats& stats,
                   int* raw, int* filtered);

// One stretch line: the rounded mean of the columns' darkest-of-three rows; a column without a hit fails.
int FindStretchLineRow(int buffer, int firstColumn, int endColumn, int firstRow, int rowLimit, int& row);

// The ladder of 100 stretch lines of one side into table (rows of lines 10, 20, ..., 100).
int FindStretchLadder(int buffer, int side, const SheetHLines& hlines, const SheetVLines& vlines,
                      int table[STRETCH_TABLE_SIZE]);

// Mean grey value of the rectangle, truncated; -1 when the rectangle is empty or leaves the image.
int RectMean(int buffer, int firstColumn, int width, int firstRow, int height);
