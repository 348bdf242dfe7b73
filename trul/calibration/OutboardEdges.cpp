// The outboard paper edges: on each row the first paper pixel met walking from the middle of the buffer out.
#include "SpareFinders.h"

#include "ScanWalk.h"
#include "ScannerState.h"

namespace {

// Rows kept off both ends of the band: 160 in OMR mode, 320 in image mode, 268 otherwise.
int OutboardRowInset()
{
    if (g_nScannerMode == SCANNER_MODE_OMR) return 160;
    if (g_nScannerMode == SCANNER_MODE_IMAGE) return 320;
    return 268;
}

bool WideSides()
{
    return g_nScannerMode == SCANNER_MODE_OMR || g_nScannerMode == SCANNER_MODE_IMAGE;
}

// Walks rows from topRow + inset to bottomRow − inset, each from firstColumn towards lastColumn
// inclusive. posStop is one step past lastColumn, so the walk takes lastColumn in whichever
// direction it runs.
int FindOutboardEdge(int buffer, ProfileStats& stats, int topRow, int bottomRow, int firstColumn, int lastColumn,
                     int& position, int* raw, int* filtered)
{
    ScanPlan plan;
    plan.linesAreColumns = false;
    plan.lineFirst = (int64_t)topRow + OutboardRowInset();
    plan.lineEnd = (int64_t)bottomRow - OutboardRowInset();
    plan.posStep = lastColumn >= firstColumn ? 1 : -1;
    plan.posStart = firstColumn;
    plan.posStop = (int64_t)lastColumn + plan.posStep;

    // Without sample arrays, nothing is walked: the band's first row is reported and the search
    // fails.
    if (raw == nullptr || filtered == nullptr) {
        position = ScanPlanFirstLine(plan);
        return 0;
    }
    return FindEdge(buffer, plan, stats, position, raw, filtered);
}

}  // namespace

int FindFrontOutboardEdge(int buffer, ProfileStats& stats, int topRow, int bottomRow, int& position, int* raw,
                          int* filtered)
{
    // The front side walks leftwards (first above last) and the back side rightwards, both
    // starting near the middle.
    const int first = WideSides() ? 2047 : 1727;
    const int last = WideSides() ? 1901 : 1651;
    return FindOutboardEdge(buffer, stats, topRow, bottomRow, first, last, position, raw, filtered);
}

int FindBackOutboardEdge(int buffer, ProfileStats& stats, int topRow, int bottomRow, int& position, int* raw,
                         int* filtered)
{
    const int first = WideSides() ? 2049 : 2368;
    const int last = WideSides() ? 2199 : 2444;
    return FindOutboardEdge(buffer, stats, topRow, bottomRow, first, last, position, raw, filtered);
}
