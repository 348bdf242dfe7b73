// Paper edges: the first paper pixel (> 100) on each scan line; no misses allowed.
#include "Finders.h"

#include "ScanWalk.h"
#include "ScannerState.h"

// Walks the plan, reduces the profile and reports the position or the failing scan line.
int FindEdge(int buffer, const ScanPlan& plan, ProfileStats& stats, int& position, int* raw, int* filtered)
{
    const SheetImage image = GetSheetImage(buffer);
    const int window = FilterWindow();
    // An unusable band or scan range reports its first scan line as the failing position.
    if (!ScanPlanUsable(image, plan, window)) {
        position = ScanPlanFirstLine(plan);
        return 0;
    }
    int failLine = 0;
    if (!WalkEdgeProfile(image, plan, raw, failLine)) {
        position = failLine;
        return 0;
    }
    // A usable plan has lineFirst and lineEnd within [0, PROFILE_LENGTH], so these casts keep
    // their values.
    ReduceProfile((int)plan.lineFirst, (int)plan.lineEnd, raw, filtered, window, stats);
    // The position is the rounded midpoint of the means of the first and last 16 filtered samples.
    position = ProfilePosition(stats);
    return 1;
}

namespace {

// The band of columns between the guide and outboard columns, `inset` inside each; the back's guide column is the
// larger one, so its band runs from the outboard side.
void SetColumnBand(ScanPlan& plan, int side, int guideColumn, int outboardColumn, int inset)
{
    // The sums are 64-bit so insets cannot overflow. For example, a front side with guide 300,
    // outboard 2000 and inset 80 walks columns 380 to 1919. On the back, the band runs from
    // outboard + 80 up to guide − 80.
    const int64_t low = side == 0 ? guideColumn : outboardColumn;
    const int64_t high = side == 0 ? outboardColumn : guideColumn;
    plan.linesAreColumns = true;
    plan.lineFirst = low + inset;
    plan.lineEnd = high - inset;
}

}  // namespace

int FindLeadingEdge(int buffer, int side, int guideColumn, int outboardColumn, ProfileStats& stats, int& position,
                    int* raw, int* filtered)
{
    const int mode = g_nScannerMode;
    // OMR and image modes keep 80 columns from each band end; the other modes keep 67.
    const int inset = (mode == SCANNER_MODE_OMR || mode == SCANNER_MODE_IMAGE) ? 80 : 67;
    int rowLimit;
    // Rows 0 up to rowLimit (exclusive) are searched downward for the first paper pixel in each
    // column.
    if (side == 0) rowLimit = mode == SCANNER_MODE_OMR ? 100 : mode == SCANNER_MODE_IMAGE ? 200 : 500;
    else
        rowLimit = mode == SCANNER_MODE_OMR ? 300 : mode == SCANNER_MODE_IMAGE ? 600 : 167;

    ScanPlan plan;
    SetColumnBand(plan, side, guideColumn, outboardColumn, inset);
    plan.posStart = 0;
    plan.posStop = rowLimit;
    plan.posStep = 1;
    return FindEdge(buffer, plan, stats, position, raw, filtered);
}

int FindTrailingEdge(int buffer, int side, int guideColumn, int outboardColumn, ProfileStats& stats, int& position,
                     int* raw, int* filtered)
{
    const int mode = g_nScannerMode;
    int64_t start, stop;
    if (mode == SCANNER_MODE_OMR) {
        start = 1510;
        stop = side == 0 ? 500 : 560;
    } else if (mode == SCANNER_MODE_IMAGE) {
        start = 3020;
        stop = side == 0 ? 1000 : 1120;
    } else if (mode == SCANNER_MODE_ORBITAL) {
        // In orbital mode the walk starts 5 rows above the sheet's row count and moves up to the
        // stop row, which is not itself read.
        start = (int64_t)SheetRowsOf(buffer) - 5;
        stop = side == 0 ? 985 : 770;
    } else {
        start = 2516;
        stop = 985;
    }

    ScanPlan plan;
    SetColumnBand(plan, side, guideColumn, outboardColumn, 80);
    plan.posStart = start;
    plan.posStop = stop;
    plan.posStep = -1;
    return FindEdge(buffer, plan, stats, position, raw, filtered);
}

namespace {

int GuideRowInset()
{
    if (g_nScannerMode == SCANNER_MODE_OMR) return 160;
    if (g_nScannerMode == SCANNER_MODE_IMAGE) return 320;
    return 268;
}

ScanPlan GuidePlan(int topRow, int bottomRow)
{
    ScanPlan plan;
    plan.linesAreColumns = false;
    // In OMR mode, with a top row of 100 and a bottom row of 3000, the guide scan lines are rows
    // 260 to 2839.
    plan.lineFirst = (int64_t)topRow + GuideRowInset();
    plan.lineEnd = (int64_t)bottomRow - GuideRowInset();
    return plan;
}

}  // namespace

int FindFrontGuideEdge(int buffer, int topRow, int bottomRow, ProfileStats& stats, int& position, int* raw,
                       int* filtered)
{
    ScanPlan plan = GuidePlan(topRow, bottomRow);
    // The front guide edge is sought rightward over columns 1 to 100; the back one leftward from
    // column 4095 down to 3996.
    plan.posStart = 1;
    plan.posStop = 101;
    plan.posStep = 1;
    return FindEdge(buffer, plan, stats, position, raw, filtered);
}

int FindBackGuideEdge(int buffer, int topRow, int bottomRow, ProfileStats& stats, int& position, int* raw,
                      int* filtered)
{
    ScanPlan plan = GuidePlan(topRow, bottomRow);
    plan.posStart = 4095;
    plan.posStop = 3995;
    plan.posStep = -1;
    return FindEdge(buffer, plan, stats, position, raw, filtered);
}
