// The ladder of stretch lines between a side's horizontal lines, just right of its left vertical line.
#include "Finders.h"

#include <limits.h>

#include "ScanWalk.h"
#include "ScannerState.h"

// Returns 1 and writes row only when every column in [firstColumn, endColumn) has a dark hit
// between firstRow and rowLimit. Each hit is moved to its darkest row, and row becomes the rounded
// mean. For example, hits refined to 100, 101 and 101 give (302 + 1) / 3 = 101. Any bad bound or
// missing hit returns 0 and leaves row untouched.
int FindStretchLineRow(int buffer, int firstColumn, int endColumn, int firstRow, int rowLimit, int& row)
{
    const SheetImage image = GetSheetImage(buffer);
    if (!image.Valid() || endColumn <= firstColumn || !SheetImage::ContainsColumn(firstColumn) ||
        !SheetImage::ContainsColumn((int64_t)endColumn - 1))
        return 0;
    if (rowLimit <= firstRow) return 0;  // nothing to walk: no column has a hit
    // Both ends of the row span are checked, so the walk stays inside the image.
    if (!image.ContainsRow(firstRow) || !image.ContainsRow((int64_t)rowLimit - 1)) return 0;

    ScanPlan plan;
    plan.lineFirst = firstColumn;
    plan.lineEnd = endColumn;
    plan.posStart = firstRow;
    plan.posStop = rowLimit;
    int hits[IMAGE_COLUMNS];
    FindDarkRows(image, plan, STRETCH_THRESHOLD, hits);
    int64_t sum = 0;
    for (int column = firstColumn; column < endColumn; ++column) {
        const int hit = hits[column - firstColumn];
        if (hit < 0) return 0;
        sum += StepToDarkest(image, true, column, hit, +1);
    }
    const int64_t n = (int64_t)endColumn - firstColumn;
    row = (int)((sum + n / 2) / n);
    return 1;
}

// Fills each table entry by walking ten stretch lines in a row. Each search starts step rows below
// the last line found, and the tenth line's row is stored. The search columns sit at a
// mode-dependent offset right of the side's left vertical line. In OMR mode, with lead = 300, the
// first search starts at row 305; a line found at 312 makes the next start at 317. A line not
// found above trail returns 0, and entries already written are kept.
int FindStretchLadder(int buffer, int side, const SheetHLines& hlines, const SheetVLines& vlines,
                      int table[STRETCH_TABLE_SIZE])
{
    const int lead = side == 0 ? hlines.fs_lead_hline : hlines.bs_lead_hline;
    const int trail = side == 0 ? hlines.fs_trail_hline : hlines.bs_trail_hline;
    const int64_t left = side == 0 ? vlines.fs_left_vline : vlines.bs_left_vline;

    int64_t first, columnFirst, columnEnd;
    int step;
    if (g_nScannerMode == SCANNER_MODE_ORBITAL) {
        first = (int64_t)lead + 8;
        columnFirst = left + 165;
        columnEnd = left + 214;
        step = 5;
    } else if (g_nScannerMode == SCANNER_MODE_OMR) {
        first = (int64_t)lead + 5;
        columnFirst = left + 197;
        columnEnd = left + 257;
        step = 5;
    } else {
        first = (int64_t)lead + 10;
        columnFirst = left + 197;
        columnEnd = left + 257;
        step = 10;
    }
    if (!SheetImage::ContainsColumn(columnFirst) || !SheetImage::ContainsColumn(columnEnd - 1)) return 0;

    for (int group = 0; group < STRETCH_TABLE_SIZE; ++group) {
        int row = 0;
        for (int line = 0; line < 10; ++line) {
            // first is 64-bit, so lead + offset and row + step cannot wrap. This test keeps the
            // narrowing to int exact.
            if (first > INT_MAX) return 0;
            if (!FindStretchLineRow(buffer, (int)columnFirst, (int)columnEnd, (int)first, trail, row)) return 0;
            first = (int64_t)row + step;
        }
        table[group] = row;
    }
    return 1;
}

// Returns the truncated mean of a width by height rectangle, or -1 for an invalid image, an empty
// size, or a rectangle that leaves the image. The ends are computed in 64 bits so the corner check
// cannot wrap. For example, pixels 10, 20, 30 and 41 give 101 / 4 = 25.
int RectMean(int buffer, int firstColumn, int width, int firstRow, int height)
{
    const SheetImage image = GetSheetImage(buffer);
    if (!image.Valid() || width <= 0 || height <= 0) return -1;
    const int64_t endColumn = (int64_t)firstColumn + width;
    const int64_t endRow = (int64_t)firstRow + height;
    if (!image.Contains(firstRow, firstColumn) || !image.Contains(endRow - 1, endColumn - 1)) return -1;

    int64_t sum = 0;
    for (int r = firstRow; r < endRow; ++r) {
        const unsigned char* p = image.pixels + (int64_t)r * IMAGE_STRIDE + firstColumn;
        for (int c = 0; c < width; ++c) sum += p[c];
    }
    return (int)(sum / ((int64_t)width * height));
}
