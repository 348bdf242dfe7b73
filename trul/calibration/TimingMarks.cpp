/*
 * Filters, measures and identifies the timing marks held in the shared table g_aTMPositions.
 * FilterTimingMarks rewrites the table in place and shrinks the caller's count, dropping marks
 * whose dark run is too short. TimingMarkSkew and MarksIdentified then read the same table, so
 * they see the filtered marks only when they run after the filter. SortAscending stands apart and
 * does not touch the table.
 */
#include "TimingMarks.h"

#include <string.h>

#include "CalibrationState.h"
#include "Feedlink.h"
#include "ScannerState.h"
#include "SheetImage.h"

// Compares each slot with every later slot and swaps a smaller value in, so after pass i, slot i
// holds the smallest remaining value. Example {3,1,2}: pass 0 gives {1,3,2}, and pass 1 gives
// {1,2,3}.
void SortAscending(uint32_t* values, int count)
{
    // A null array is left alone as well.
    if (values == nullptr || count <= 1) return;
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (values[j] < values[i]) {
                const uint32_t t = values[i];
                values[i] = values[j];
                values[j] = t;
            }
        }
    }
}

namespace {

// A mark needs a run of at least 25 pixels to be kept. Counting stops at 100, so a long dark area
// cannot walk on without limit. A pixel of exactly 200 counts as dark at any threshold.
enum { MAX_MARK_RUN = 100, MIN_MARK_RUN = 25, MARK_RUN_GREY = 200 };

// Pixels from the mark's start in direction s that are dark enough; stops at the image's border.
int MarkRun(const SheetImage& image, const FLXTMPOS& mark, int threshold, int s)
{
    int run = 0;
    // The walk starts two pixels past the mark's column in direction s. The column is 64-bit, so
    // the addition cannot overflow before Contains checks it.
    int64_t column = (int64_t)mark.nColumn + 2 * s;
    while (run < MAX_MARK_RUN && image.Contains(mark.nRow, column)) {
        const int pixel = image.At(mark.nRow, (int)column);
        // A brighter pixel ends the run unless it is exactly MARK_RUN_GREY. Example with threshold
        // 120: pixels of 90 and 200 continue the run, and a pixel of 121 stops it.
        if (pixel > threshold && pixel != MARK_RUN_GREY) break;
        ++run;
        column += s;
    }
    return run;
}

}  // namespace

void FilterTimingMarks(int index, int head, int& count)
{
    // Zeroed first, so any entry that GetTMThresholds does not write reads as 0.
    int thresholds[TM_THRESHOLD_TABLE_SIZE] = {};
    GetTMThresholds(index, head, thresholds);

    if (count < 0) count = 0;
    if (count > TM_POSITION_COUNT) count = TM_POSITION_COUNT;
    const SheetImage image = GetSheetImage(1);
    const int s = head == 0 ? -1 : 1;
    int i = 0;
    while (i < count) {
        // Mark i is tested against thresholds[i + 1]; entry 0 of the table is not used for any
        // mark.
        if (MarkRun(image, g_aTMPositions[i], thresholds[i + 1], s) >= MIN_MARK_RUN) {
            ++i;
            continue;
        }
        // Removes mark i by moving the count - i - 1 marks after it down one slot. i stays the
        // same, so the mark moved in is tested next. Example: count 12 with the fifth mark (i = 4)
        // short moves 7 marks, and count becomes 11.
        memmove(&g_aTMPositions[i], &g_aTMPositions[i + 1], (size_t)(count - i - 1) * sizeof(FLXTMPOS));
        --count;
    }
}

int64_t TimingMarkSkew(int count)
{
    if (count > TM_POSITION_COUNT) count = TM_POSITION_COUNT;
    // A negative count also ends here with 0.
    if (count < 2) return 0;
    // Tracks the smallest and largest column in one pass. Example: columns 100, 104 and 98 give
    // 104 - 98 = 6.
    int64_t low = g_aTMPositions[0].nColumn, high = low;
    for (int i = 1; i < count; ++i) {
        const int64_t c = g_aTMPositions[i].nColumn;
        if (c < low) low = c;
        if (c > high) high = c;
    }
    return high - low;
}

IdentificationWindows IdentificationWindowsOf(int head)
{
    const bool top = head == 0;
    // Each literal lists mark 1's row and column ranges, then mark 11's, in the field order of
    // IdentificationWindows.
    if (g_bOrbitalFamily) {
        return top ? IdentificationWindows{{600, 690}, {60, 90}, {1800, 1940}, {60, 90}}
                   : IdentificationWindows{{485, 575}, {4005, 4035}, {1690, 1830}, {4005, 4035}};
    }
    if (g_b7700xFamily) {
        if (g_nScannerMode == SCANNER_MODE_OMR) {
            return top ? IdentificationWindows{{245, 275}, {62, 122}, {979, 1019}, {62, 122}}
                       : IdentificationWindows{{360, 395}, {3973, 4033}, {1100, 1135}, {3973, 4033}};
        }
        return top ? IdentificationWindows{{480, 550}, {62, 122}, {1963, 2033}, {62, 122}}
                   : IdentificationWindows{{720, 790}, {3973, 4033}, {2200, 2270}, {3973, 4033}};
    }
    return top ? IdentificationWindows{{410, 510}, {65, 115}, {1650, 1750}, {65, 115}}
               : IdentificationWindows{{510, 610}, {3985, 4035}, {1750, 1850}, {3985, 4035}};
}

bool MarksIdentified(int head)
{
    const IdentificationWindows w = IdentificationWindowsOf(head);
    // There is no count here: slot 10 is read as it stands. The caller must have confirmed that 11
    // marks are present for the result to mean mark 11.
    const FLXTMPOS& first = g_aTMPositions[0];
    const FLXTMPOS& last = g_aTMPositions[10];
    return w.firstRow.Holds(first.nRow) && w.firstColumn.Holds(first.nColumn) && w.lastRow.Holds(last.nRow) &&
           w.lastColumn.Holds(last.nColumn);
}
