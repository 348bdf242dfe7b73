// A horizontal-line finder driven wholly by its caller, which draws what it found into the image.
#include "SpareFinders.h"

#include "ScanWalk.h"
#include "ScannerState.h"

// Scans each column downward from firstRow for the first pixel darker than threshold, steps to the
// darkest neighbour and stores that row in raw[column]. Returns 1 with position taken from the
// reduced profile. Returns 0 with position at the plan's first line when the plan or arrays are
// unusable, or at the column where misses ran past 10.
int FindTracedHLine(int bufferFlag, ProfileStats& stats, int firstColumn, int endColumn, int firstRow, int rowLimit,
                    int& position, int threshold, int window, int* raw, int* filtered)
{
    // A flag of 0 selects buffer 1; any other value selects buffer 2.
    const int buffer = bufferFlag == 0 ? 1 : 2;
    const SheetImage image = GetSheetImage(buffer);
    unsigned char* pixels = buffer == 1 ? g_pImageBuffer1 : g_pImageBuffer2;

    ScanPlan plan;
    plan.linesAreColumns = true;
    plan.lineFirst = firstColumn;
    plan.lineEnd = endColumn;
    plan.posStart = firstRow;
    plan.posStop = rowLimit;
    plan.posStep = 1;
    if (raw == nullptr || filtered == nullptr || !ScanPlanUsable(image, plan, window)) {
        position = ScanPlanFirstLine(plan);
        return 0;
    }

    int misses = 0;
    for (int column = firstColumn; column < endColumn; ++column) {
        int hit = -1;
        for (int row = firstRow; row < rowLimit; ++row) {
            if (image.At(row, column) < threshold) {
                hit = row;
                break;
            }
        }
        if (hit >= 0) {
            // The step is decided on the image as scanned; the trace is painted afterwards.
            const int at = StepToDarkest(image, true, column, hit, 1);
            pixels[(int64_t)hit * IMAGE_STRIDE + column] = TRACE_GREY;
            // A stepped hit paints the row below as well, so the trace covers both candidate rows.
            if (at != hit) pixels[(int64_t)(hit + 1) * IMAGE_STRIDE + column] = TRACE_GREY;
            raw[column] = at;
            misses = 0;
            continue;
        }
        // A miss marks the limit row only when that row is inside the image. The eleventh
        // consecutive miss ends the search.
        if (image.ContainsRow(rowLimit)) pixels[(int64_t)rowLimit * IMAGE_STRIDE + column] = TRACE_MISS_GREY;
        if (++misses > 10) {
            position = column;
            return 0;
        }
        // A missed column repeats the previous column's row, or rowLimit for the first column, so
        // the profile has no gaps.
        raw[column] = column == firstColumn ? rowLimit : raw[column - 1];
    }
    ReduceProfile(firstColumn, endColumn, raw, filtered, window, stats);
    position = ProfilePosition(stats);
    return 1;
}
