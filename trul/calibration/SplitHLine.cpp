// A horizontal line far inside the sheet, found over three column spans that leave out the printed features
// between them.
#include "SpareFinders.h"

#include "ScanWalk.h"
#include "ScannerState.h"

// Written span by span by FindSplitHLine, starting at index 0.
int g_aSplitLineProfile[PROFILE_LENGTH];

namespace {

struct Span {
    int64_t first, end;
};

struct SplitPlan {
    int64_t firstRow, rowLimit;
    Span spans[3];
};

// The rows from near to far below edgeRow depend on the mode. The spans are inset from c, d and e,
// by 1.2 times more in OMR and image modes (36/132/360 against 30/110/300). Other modes with
// edgeRow 100, c 500, d 1500 and e 2500 give rows 1050 to 1349 and spans [530, 610), [800, 1470)
// and [1530, 2470).
SplitPlan SplitPlanOf(int edgeRow, int c, int d, int e)
{
    const int mode = g_nScannerMode;
    int64_t near, far;
    if (mode == SCANNER_MODE_OMR) {
        near = 570;
        far = 750;
    } else if (mode == SCANNER_MODE_IMAGE) {
        near = 1140;
        far = 1500;
    } else if (mode == SCANNER_MODE_ORBITAL) {
        near = 750;
        far = 1250;
    } else {
        near = 950;
        far = 1250;
    }
    const bool wide = mode == SCANNER_MODE_OMR || mode == SCANNER_MODE_IMAGE;
    const int64_t in = wide ? 36 : 30, out = wide ? 132 : 110, gap = wide ? 360 : 300;
    SplitPlan plan;
    plan.firstRow = (int64_t)edgeRow + near;
    plan.rowLimit = (int64_t)edgeRow + far;
    plan.spans[0] = Span{(int64_t)c + in, (int64_t)c + out};
    plan.spans[1] = Span{(int64_t)c + gap, (int64_t)d - in};
    plan.spans[2] = Span{(int64_t)d + in, (int64_t)e - in};
    return plan;
}

// Rows and every non-empty span inside the image; the compact profile holds all samples and enough of them.
bool SplitPlanUsable(const SheetImage& image, const SplitPlan& plan, int window)
{
    if (!image.Valid() || plan.rowLimit <= plan.firstRow) return false;
    if (!image.ContainsRow(plan.firstRow) || !image.ContainsRow(plan.rowLimit - 1)) return false;
    int64_t total = 0;
    for (const Span& span : plan.spans) {
        // Empty spans are skipped rather than refused, and they add nothing to the profile length.
        if (span.end <= span.first) continue;
        if (!SheetImage::ContainsColumn(span.first) || !SheetImage::ContainsColumn(span.end - 1)) return false;
        total += span.end - span.first;
    }
    return total <= PROFILE_LENGTH && ProfileRangeUsable(0, (int)total - 1, window);
}

int64_t FirstSpanColumn(const SplitPlan& plan)
{
    for (const Span& span : plan.spans)
        if (span.end > span.first) return span.first;
    // The column reported when the plan is refused: the start of the first non-empty span, or span
    // 0's start if none is.
    return plan.spans[0].first;
}

}  // namespace

int FindSplitHLine(int buffer, ProfileStats& stats, int edgeRow, int c, int d, int e, int& position, int* raw,
                   int* filtered)
{
    const SplitPlan plan = SplitPlanOf(edgeRow, c, d, e);
    const SheetImage image = GetSheetImage(buffer);
    const int window = FilterWindow();
    const int threshold = HLineThreshold();
    if (raw == nullptr || filtered == nullptr || !SplitPlanUsable(image, plan, window)) {
        const int64_t first = FirstSpanColumn(plan);
        // Clamped into int, since the spans are computed in 64 bits from ints plus offsets.
        position = first < INT32_MIN ? INT32_MIN : first > INT32_MAX ? INT32_MAX : (int)first;
        return 0;
    }

    int total = 0;
    int misses = 0;
    for (const Span& span : plan.spans) {
        for (int column = (int)span.first; column < span.end; ++column) {
            int hit = -1;
            // Takes the first pixel below threshold going down the rows; StepToDarkest then
            // refines that hit.
            for (int row = (int)plan.firstRow; row < plan.rowLimit; ++row) {
                if (image.At(row, column) < threshold) {
                    hit = row;
                    break;
                }
            }
            if (hit >= 0) {
                raw[column] = StepToDarkest(image, true, column, hit, 1);
                misses = 0;
                continue;
            }
            // A miss on a span's first column fails at once, because raw[column − 1] lies before
            // the span. Later misses repeat the previous sample until an eleventh miss in a row
            // fails.
            if (column == span.first || ++misses > 10) {
                position = column;
                return 0;
            }
            raw[column] = raw[column - 1];
        }
        if (span.end > span.first) {
            const int count = (int)(span.end - span.first);
            // The span's raw samples are appended to the compact profile at offset total, closing
            // the gaps between spans.
            CopySamples((int)span.first, raw, g_aSplitLineProfile + total, count);
            total += count;
        }
    }
    // Filters the joined profile; the line position then comes from the stats that ReduceProfile
    // fills.
    ReduceProfile(0, total - 1, g_aSplitLineProfile, filtered, window, stats);
    position = ProfilePosition(stats);
    return 1;
}
