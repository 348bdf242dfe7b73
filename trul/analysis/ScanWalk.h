// The walk shared by every finder: for each scan line of a band (image columns or image rows, increasing) it
// looks at the pixels of a scan range in one direction and records where the feature was met. The plan is
// checked against the image and the profile before any pixel is read.
#pragma once

#include "Profile.h"
#include "SheetImage.h"

struct ScanPlan {
    bool linesAreColumns = true;  // scan lines are image columns (walking rows) or image rows (walking columns)
    int64_t lineFirst = 0;        // band: first scan line
    int64_t lineEnd = 0;          // band: end scan line, excluded
    int64_t posStart = 0;         // scan range on each line: first position
    int64_t posStop = 0;          // scan range: stop position, excluded
    int posStep = 1;              // +1 or -1
};

// The band and the scan range lie inside the image and the profile and hold at least `window` and 16 lines;
// an empty scan range is allowed (every line then misses).
bool ScanPlanUsable(const SheetImage& image, const ScanPlan& plan, int window);

// The scan line a failed finder reports: the band's first line, clamped into int.
int ScanPlanFirstLine(const ScanPlan& plan);

// A band of image rows firstRow up to endRow, each scanned from firstColumn towards columnLimit (excluded).
ScanPlan RowBandPlan(int firstRow, int endRow, int firstColumn, int columnLimit);

// The plans given to the walks below must be usable (ScanPlanUsable with some window).

// Edge walk: the first pixel above PAPER_THRESHOLD on each line is the sample; the first line without one fails
// (result 0, failLine set to it). Result 1 when every line had paper.
int WalkEdgeProfile(const SheetImage& image, const ScanPlan& plan, int* raw, int& failLine);

// Walks the plan for a paper edge, reduces the profile and reports the position or the failing scan line.
int FindEdge(int buffer, const ScanPlan& plan, ProfileStats& stats, int& position, int* raw, int* filtered);

// Line walk: the first pixel below `threshold`, then the step to the darkest of three in the walk's direction.
// A line without a hit copies the previous sample; a miss on the first line, or more than 10 in a row, fails.
int WalkLineProfile(const SheetImage& image, const ScanPlan& plan, int threshold, int* raw, int& failLine);

// Scan lines that are image columns: the first row darker than `threshold` on each column of the band, hits[k]
// for column plan.lineFirst + k, or -1 (no step to the darkest). The plan's band and scan range must lie inside
// the image; hits holds one int per column of the band.
void FindDarkRows(const SheetImage& image, const ScanPlan& plan, int threshold, int* hits);

// Darkest of three from a hit at `hit` along the direction: moves on while the next pixel is not lighter, at most
// two steps, never leaving the image.
int StepToDarkest(const SheetImage& image, bool linesAreColumns, int line, int hit, int step);
