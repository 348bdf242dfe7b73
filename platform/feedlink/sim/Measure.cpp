/*
 * Finds a sheet's edges and timing marks in an image stored row after row, which every function
 * here reads through Pixel. SideOf picks the column range of one head's side, and MeasureMargins
 * scans that range for paper to get four edges. PaperMean and BackgroundMean then sample grey
 * relative to those edges, so they need margins for which MeasureMargins returned true.
 * FindTimingMarks needs no margins: it scans each row inward from the head's outer image column.
 */
#include "Measure.h"

#include <algorithm>

#include "SheetImages.h"

namespace feedsim {

namespace {

const int kPaper = 100;

int Pixel(const uint8_t* image, int row, int column)
{
    return image[(size_t)row * kImageColumns + column];
}

// Takes a copy, so the caller's order is kept. With an even count it returns the upper of the two
// middle values, e.g. 3 for {1,2,3,4}.
int Median(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

SideColumns SideOf(int geometry, int head)
{
    if (geometry == 3) return head == 0 ? SideColumns{0, 1728, false} : SideColumns{2368, 4096, true};
    return head == 0 ? SideColumns{0, 2048, false} : SideColumns{2048, 4096, true};
}

bool MeasureMargins(const uint8_t* image, int rows, int geometry, int head, Margins* m)
{
    if (image == nullptr || rows < 8) return false;
    SideColumns side = SideOf(geometry, head);
    int width = side.end - side.first;
    // Leading and trailing rows: the median over five columns across the side, so that a printed line or a
    // notch at one column does not move the edge.
    std::vector<int> leads, trails;
    for (int k = 1; k <= 5; ++k) {
        // For a side of width 2048 starting at column 0, this gives columns 341, 682, 1024, 1365
        // and 1706.
        int column = side.first + width * k / 6;
        int lead = -1, trail = -1;
        for (int r = 0; r < rows && lead < 0; ++r)
            if (Pixel(image, r, column) > kPaper) lead = r;
        for (int r = rows - 1; r >= 0 && trail < 0; --r)
            if (Pixel(image, r, column) > kPaper) trail = r;
        if (lead < 0) continue;
        leads.push_back(lead);
        trails.push_back(trail);
    }
    // A column that sees no paper is dropped. A column with a leading row always has a trailing
    // one, so both lists stay the same length. At least three of the five columns must see the
    // sheet.
    if (leads.size() < 3) return false;
    m->leading = Median(leads);
    m->trailing = Median(trails);
    // A sheet under 16 rows tall counts as none seen.
    if (m->trailing - m->leading < 16) return false;
    // Guide and outboard columns: the median over five rows down the sheet, scanning from each end of the side.
    std::vector<int> guides, outboards;
    for (int k = 1; k <= 5; ++k) {
        int row = m->leading + (m->trailing - m->leading) * k / 6;
        int low = -1, high = -1;
        for (int c = side.first; c < side.end && low < 0; ++c)
            if (Pixel(image, row, c) > kPaper) low = c;
        for (int c = side.end - 1; c >= side.first && high < 0; --c)
            if (Pixel(image, row, c) > kPaper) high = c;
        if (low < 0) continue;
        // On the back (guideHigh), the guide is the highest paper column; on the front it is the
        // lowest.
        guides.push_back(side.guideHigh ? high : low);
        outboards.push_back(side.guideHigh ? low : high);
    }
    if (guides.size() < 3) return false;
    m->guide = Median(guides);
    m->outboard = Median(outboards);
    return true;
}

namespace {

int SampledMean(const uint8_t* image, int row0, int row1, int column0, int column1)
{
    long long sum = 0, n = 0;
    for (int r = row0; r < row1; r += 4)
        for (int c = column0; c < column1; c += 4) sum += Pixel(image, r, c), ++n;
    // Returns -1 when the window is empty, e.g. when trailing + 6 reaches rows in BackgroundMean.
    return n == 0 ? -1 : (int)(sum / n);
}

}  // namespace

int PaperMean(const uint8_t* image, int rows, int geometry, int head, const Margins& m)
{
    SideColumns side = SideOf(geometry, head);
    // The window sits 8 pixels inside each edge, clamped to the side. For example, guide 8 and
    // outboard 2043 sample columns from 16 up to 2035.
    int low = std::max(std::min(m.guide, m.outboard) + 8, side.first);
    int high = std::min(std::max(m.guide, m.outboard) - 8, side.end);
    return SampledMean(image, std::max(m.leading + 8, 0), std::min(m.trailing - 8, rows), low, high);
}

int BackgroundMean(const uint8_t* image, int rows, int geometry, int head, const Margins& m)
{
    SideColumns side = SideOf(geometry, head);
    return SampledMean(image, std::max(m.trailing + 6, 0), rows, side.first, side.end);
}

void FindTimingMarks(const uint8_t* image, int rows, int head, int threshold, int maxMarks,
                     std::vector<FLXTMPOS>* marks)
{
    marks->clear();
    if (image == nullptr) return;
    // The track lies within 200 columns of the guide edge; columns are walked from the guide edge inwards.
    const int band = 200;
    int step = head == 0 ? 1 : -1;
    int start = head == 0 ? 0 : kImageColumns - 1;
    int runStart = -1, runInner = 0;
    // The loop runs to rows inclusive. The extra pass never sees a mark, so a run that reaches the
    // last row is still closed and kept.
    for (int r = 0; r <= rows; ++r) {
        int inner = -1;
        if (r < rows) {
            // A row with no paper within 200 columns of the outer edge yields no mark.
            int c = start, n = 0;
            while (n < band && Pixel(image, r, c) <= kPaper) c += step, ++n;  // background up to the paper
            int darkFirst = -1, darkLength = 0;
            for (; n < band; c += step, ++n) {
                int p = Pixel(image, r, c);
                if (p <= threshold && darkFirst < 0) darkFirst = c;
                if (p <= threshold) {
                    ++darkLength;
                } else if (darkFirst >= 0) {
                    break;
                }
            }
            // Only the first dark run after the paper counts, and inner is its far end. For
            // example, head 0 with dark columns 52 to 91 gives 52 + 39 = 91. Runs shorter than 8
            // are ignored.
            if (darkFirst >= 0 && darkLength >= 8) inner = darkFirst + step * (darkLength - 1);
        }
        if (inner >= 0 && runStart < 0) {
            runStart = r;
            runInner = inner;
        } else if (inner < 0 && runStart >= 0) {
            // A mark's row is the middle of its run: rows 100 to 109 end at r = 110 and give 105.
            // Its column comes from the run's first row. Runs beyond maxMarks are dropped.
            if ((int)marks->size() < maxMarks) marks->push_back(FLXTMPOS{(runStart + r) / 2, runInner});
            runStart = -1;
        }
    }
}

}  // namespace feedsim
