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
    return PosInImage(image, plan.linesAreColumns, plan.posStart) && PosInImage(image, plan.linesAreColumns, lastPos);
}

int ScanPlanFirstLine(const ScanPlan& plan)
{
    if (plan.lineFirst < INT_MIN) return INT_MIN;
    if (plan.lineFirst > INT_MAX) return INT_MAX;
    return (int)plan.lineFirst;
}

ScanPlan RowBandPlan(int firstRow, int endRow, int firstColumn, int columnLimit)
{
    ScanPlan plan;
    plan.linesAreColumns = false;
    plan.lineFirst = firstRow;
    plan.lineEnd = endRow;
    plan.posStart = firstColumn;
    plan.posStop = columnLimit;
    plan.posStep = 1;
    return plan;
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

// What a walk looks for, on one pixel and on a run of pixels at once. A run holds a hit when its brightest pixel
// is paper, or its darkest pixel is darker than the line threshold; the run forms let a walk pass over pixels
// that hold no hit without testing them one by one (the compiler turns them into vector code).
struct PaperTest {
    bool Passes(int pixel) const { return pixel > PAPER_THRESHOLD; }
    bool AnyPasses(const unsigned char* p, int n) const
    {
        unsigned char brightest = 0;
        for (int k = 0; k < n; ++k) brightest = p[k] > brightest ? p[k] : brightest;
        return brightest > PAPER_THRESHOLD;
    }
};

struct DarkTest {
    int threshold;
    bool Passes(int pixel) const { return pixel < threshold; }
    bool AnyPasses(const unsigned char* p, int n) const
    {
        unsigned char darkest = 255;
        for (int k = 0; k < n; ++k) darkest = p[k] < darkest ? p[k] : darkest;
        return darkest < threshold;
    }
};

bool ScanRangeEmpty(const ScanPlan& plan)
{
    return (plan.posStop - plan.posStart) * plan.posStep <= 0;
}

// Scan lines that are image rows: the first hit along one row, looked for 16 pixels at a time.
template <typename Test>
int FirstHitInRow(const SheetImage& image, const ScanPlan& plan, int row, Test test)
{
    enum { RUN = 16 };
    if (ScanRangeEmpty(plan)) return -1;
    const unsigned char* pixels = image.pixels + (int64_t)row * IMAGE_STRIDE;
    int pos = (int)plan.posStart;
    const int stop = (int)plan.posStop;
    if (plan.posStep > 0) {
        for (; pos + RUN <= stop; pos += RUN)
            if (test.AnyPasses(pixels + pos, RUN)) break;
        for (; pos < stop; ++pos)
            if (test.Passes(pixels[pos])) return pos;
    } else {
        for (; pos - RUN >= stop; pos -= RUN)
            if (test.AnyPasses(pixels + pos - RUN + 1, RUN)) break;
        for (; pos > stop; --pos)
            if (test.Passes(pixels[pos])) return pos;
    }
    return -1;
}

// Scan lines that are image columns: the first hit on every column of the band, hits[k] for column
// lineFirst + k, or -1. Walking down a column reads one byte per 4096-byte row, so the band is walked row by row
// instead, each row read as one run across the band, until every column has its hit. A row whose run holds no
// hit is passed over at once; otherwise the columns still open are tested one by one.
template <typename Test>
void FirstHitsInColumns(const SheetImage& image, const ScanPlan& plan, Test test, int* hits)
{
    const int first = (int)plan.lineFirst;
    const int count = (int)(plan.lineEnd - plan.lineFirst);
    int open[IMAGE_COLUMNS];  // offsets of the columns without a hit yet
    for (int k = 0; k < count; ++k) {
        hits[k] = -1;
        open[k] = k;
    }
    if (ScanRangeEmpty(plan)) return;
    int openCount = count;
    for (int pos = (int)plan.posStart; pos != (int)plan.posStop && openCount > 0; pos += plan.posStep) {
        const unsigned char* run = image.pixels + (int64_t)pos * IMAGE_STRIDE + first;
        // With few columns open, testing them is cheaper than looking at the whole run.
        if (openCount > 16 && !test.AnyPasses(run, count)) continue;
        int stillOpen = 0;
        for (int i = 0; i < openCount; ++i) {
            const int k = open[i];
            if (test.Passes(run[k])) hits[k] = pos;
            else
                open[stillOpen++] = k;
        }
        openCount = stillOpen;
    }
}

// The hit of each scan line of a usable plan, in line order.
template <typename Test>
class LineHits {
public:
    LineHits(const SheetImage& image, const ScanPlan& plan, Test test) : m_image(image), m_plan(plan), m_test(test)
    {
        if (plan.linesAreColumns) FirstHitsInColumns(image, plan, test, m_hits);
    }
    int At(int line) const
    {
        return m_plan.linesAreColumns ? m_hits[line - m_plan.lineFirst] : FirstHitInRow(m_image, m_plan, line, m_test);
    }

private:
    const SheetImage& m_image;
    const ScanPlan& m_plan;
    const Test m_test;
    int m_hits[IMAGE_COLUMNS];
};

}  // namespace

int WalkEdgeProfile(const SheetImage& image, const ScanPlan& plan, int* raw, int& failLine)
{
    const LineHits<PaperTest> hits(image, plan, PaperTest());
    for (int line = (int)plan.lineFirst; line < plan.lineEnd; ++line) {
        const int hit = hits.At(line);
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
    const LineHits<DarkTest> hits(image, plan, DarkTest{threshold});
    int misses = 0;
    for (int line = (int)plan.lineFirst; line < plan.lineEnd; ++line) {
        const int hit = hits.At(line);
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

void FindDarkRows(const SheetImage& image, const ScanPlan& plan, int threshold, int* hits)
{
    FirstHitsInColumns(image, plan, DarkTest{threshold}, hits);
}
