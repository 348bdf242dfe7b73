#include "ScanWalk.h"

#include <limits.h>

namespace {

int PixelOf(const SheetImage& image, bool linesAreColumns, int line, int pos)
{
    return linesAreColumns ? image.At(pos, line) : image.At(line, pos);
}

bool LineInImage(const SheetImage& image, bool linesAreColumns, int64_t line)
{
    return linesAreColumns ? SheetImage::ContainsColumn(line) : image.ContainsRow(line);
}

bool PosInImage(const SheetImage& image, bool linesAreColumns, int64_t pos)
{
    return linesAreColumns ? image.ContainsRow(pos) : SheetImage::ContainsColumn(pos);
}

}  // namespace

bool ScanPlanUsable(const SheetImage& image, const ScanPlan& plan, int window)
{
    if (!image.Valid() || (plan.posStep != 1 && plan.posStep != -1)) return false;
    const int64_t count = plan.lineEnd - plan.lineFirst;
    if (window < 1 || count < window || count < 16) return false;
    if (plan.lineFirst < 0 || plan.lineEnd > PROFILE_LENGTH) return false;
    if (!LineInImage(image, plan.linesAreColumns, plan.lineFirst) ||
        !LineInImage(image, plan.linesAreColumns, plan.lineEnd - 1))
        return false;
    const int64_t positions = (plan.posStop - plan.posStart) * plan.posStep;
    if (positions <= 0) return true;  // an empty scan range: every line misses
    const int64_t lastPos = plan.posStop - plan.posStep;
    return PosInImage(image, plan.linesAreColumns, plan.posStart) &&
           PosInImage(image, plan.linesAreColumns, lastPos);
}

int ScanPlanFirstLine(const ScanPlan& plan)
{
    if (plan.lineFirst < INT_MIN) return INT_MIN;
    if (plan.lineFirst > INT_MAX) return INT_MAX;
    return (int)plan.lineFirst;
}

int StepToDarkest(const SheetImage& image, bool linesAreColumns, int line, int hit, int step)
{
    int at = hit;
    for (int k = 0; k < 2; ++k) {
        const int64_t next = (int64_t)at + step;
        if (!PosInImage(image, linesAreColumns, next)) break;
        if (PixelOf(image, linesAreColumns, line, (int)next) > PixelOf(image, linesAreColumns, line, at)) break;
        at = (int)next;
    }
    return at;
}

namespace {

// First position on the line whose pixel passes the test, or -1.
template <typename Test>
int FirstHit(const SheetImage& image, const ScanPlan& plan, int line, Test test)
{
    for (int64_t pos = plan.posStart; pos != plan.posStop; pos += plan.posStep) {
        if ((pos - plan.posStop) * plan.posStep > 0) break;  // a start already past the stop
        if (test(PixelOf(image, plan.linesAreColumns, line, (int)pos))) return (int)pos;
    }
    return -1;
}

}  // namespace

int WalkEdgeProfile(const SheetImage& image, const ScanPlan& plan, int* raw, int& failLine)
{
    for (int line = (int)plan.lineFirst; line < plan.lineEnd; ++line) {
        const int hit = FirstHit(image, plan, line, [](int pixel) { return pixel > PAPER_THRESHOLD; });
        if (hit < 0) {
            failLine = line;
            return 0;
        }
        raw[line] = hit;
    }
    return 1;
}

int WalkLineProfile(const SheetImage& image, const ScanPlan& plan, int threshold, int* raw, int& failLine)
{
    int misses = 0;
    for (int line = (int)plan.lineFirst; line < plan.lineEnd; ++line) {
        const int hit = FirstHit(image, plan, line, [threshold](int pixel) { return pixel < threshold; });
        if (hit >= 0) {
            raw[line] = StepToDarkest(image, plan.linesAreColumns, line, hit, plan.posStep);
            misses = 0;
            continue;
        }
        if (line == plan.lineFirst || ++misses > 10) {
            failLine = line;
            return 0;
        }
        raw[line] = raw[line - 1];
    }
    return 1;
}
