// Printed lines: the first pixel darker than the line threshold on each scan line, stepped to the darkest of
// three; up to 10 misses in a row are bridged with the previous sample.
#include "Finders.h"

#include "ScanWalk.h"
#include "ScannerState.h"

namespace {

int FindLine(int buffer, const ScanPlan& plan, int threshold, int window, ProfileStats& stats, int& failLine, int* raw,
             int* filtered)
{
    const SheetImage image = GetSheetImage(buffer);
    // The threshold and filter window come from the caller. An unusable plan reports its first
    // scan line as the failing line.
    if (!ScanPlanUsable(image, plan, window)) {
        failLine = ScanPlanFirstLine(plan);
        return 0;
    }
    // On a failed walk, WalkLineProfile has already set failLine.
    if (!WalkLineProfile(image, plan, threshold, raw, failLine)) return 0;
    ReduceProfile((int)plan.lineFirst, (int)plan.lineEnd, raw, filtered, window, stats);
    return 1;
}

// Columns of the horizontal-line band and the rows walked from the edge: near (start offset) and far (limit).
struct HLineBand {
    int firstColumn, endColumn, nearOffset, farOffset;
};

HLineBand HLineBandOf(int side)
{
    const int mode = g_nScannerMode;
    HLineBand band;
    // OMR and image modes share one column band per side; every other mode uses another.
    if (mode == SCANNER_MODE_OMR || mode == SCANNER_MODE_IMAGE) {
        band.firstColumn = side == 0 ? 180 : 2228;
        band.endColumn = side == 0 ? 1860 : 3908;
    } else {
        band.firstColumn = side == 0 ? 150 : 2540;
        band.endColumn = side == 0 ? 1550 : 3942;
    }
    // The near and far offsets scale with the mode; image offsets are twice the OMR ones.
    if (mode == SCANNER_MODE_OMR) {
        band.nearOffset = 15;
        band.farOffset = 72;
    } else if (mode == SCANNER_MODE_IMAGE) {
        band.nearOffset = 30;
        band.farOffset = 144;
    } else {
        band.nearOffset = 26;
        band.farOffset = 120;
    }
    return band;
}

int FindHLine(int buffer, int side, int edgeRow, int direction, ProfileStats& stats, int& position, int* raw,
              int* filtered)
{
    const HLineBand band = HLineBandOf(side);
    ScanPlan plan;
    plan.linesAreColumns = true;
    plan.lineFirst = band.firstColumn;
    plan.lineEnd = band.endColumn;
    // The offsets are signed by direction. For example, in OMR mode a leading edge at row 200
    // walks rows 215 to 271, and a trailing edge at row 3000 walks rows 2985 down to 2929.
    plan.posStart = (int64_t)edgeRow + (int64_t)direction * band.nearOffset;
    plan.posStop = (int64_t)edgeRow + (int64_t)direction * band.farOffset;
    plan.posStep = direction;
    int failLine = 0;
    if (!FindLine(buffer, plan, HLineThreshold(), FilterWindow(), stats, failLine, raw, filtered)) {
        // A failed line search reports the scan line at which it gave up, in place of a position.
        position = failLine;
        return 0;
    }
    // Only on success is position the rounded midpoint of the filtered profile's end means.
    position = ProfilePosition(stats);
    return 1;
}

}  // namespace

int FindLeadingHLine(int buffer, int side, int leadingEdgeRow, ProfileStats& stats, int& position, int* raw,
                     int* filtered)
{
    return FindHLine(buffer, side, leadingEdgeRow, +1, stats, position, raw, filtered);
}

int FindTrailingHLine(int buffer, int side, int trailingEdgeRow, ProfileStats& stats, int& position, int* raw,
                      int* filtered)
{
    return FindHLine(buffer, side, trailingEdgeRow, -1, stats, position, raw, filtered);
}

int FindEdgePerRow(int buffer, int firstRow, int endRow, int firstColumn, int columnLimit, ProfileStats& stats,
                   int* raw, int* filtered)
{
    const ScanPlan plan = RowBandPlan(firstRow, endRow, firstColumn, columnLimit);
    int failLine = 0;
    // This search drops the failing line and reports no position; it uses the vertical-line
    // threshold and window.
    return FindLine(buffer, plan, VLINE_THRESHOLD, VLineFilterWindow(), stats, failLine, raw, filtered);
}
