// Timing marks of a calibration sheet: the filter that drops marks too short to be real, their skew, the
// identification windows of mark 1 and mark 11, and the exchange sort the block sampler uses.
#pragma once

#include <stdint.h>

// Exchange sort into ascending order; a count of 1 or less changes nothing.
void SortAscending(uint32_t* values, int count);

// Thins g_aTMPositions[0 .. count - 1]: a mark is kept when, from its column + 2·s (s = -1 for head 0, +1 for any
// other head) in image buffer 1, a run of 25 to 100 pixels at or below its dark threshold (or exactly 200)
// leads towards the guide edge; a removed mark's successors move up one place and count drops by one.
// count is first clamped to the position table.
void FilterTimingMarks(int index, int head, int& count);

// Largest column difference between any two of the first count marks of g_aTMPositions (0 for fewer than 2).
int64_t TimingMarkSkew(int count);

// Where mark 1 and mark 11 of a side must lie for the scanner family and mode; both ends included.
struct MarkRange {
    uint32_t low;
    uint32_t high;
    bool Holds(int value) const { return (uint32_t)value >= low && (uint32_t)value <= high; }
};
struct IdentificationWindows {
    MarkRange firstRow, firstColumn, lastRow, lastColumn;
};
// The family flags are tested serial family first, then 7700x (mode 1 or the other modes), else TWAIN.
IdentificationWindows IdentificationWindowsOf(int head);

// Mark 1 and mark 11 (g_aTMPositions[0] and [10]) lie inside the side's windows, tested as unsigned numbers.
bool MarksIdentified(int head);
