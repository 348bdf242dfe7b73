// Measurements the link makes on a digitized image: the page margins of one read head and the timing marks of
// a calibration sheet. Paper is a pixel above 100; the background around the sheet is dark.
#pragma once

#include <stdint.h>

#include <vector>

#include "Feedlink.h"

namespace feedsim {

// Columns of one side in the 4096-column image: the front at the low end with its guide edge at column 0's side,
// the back mirrored with its guide edge at the high end. In the serial Orbital geometry each side is 1728 wide.
struct SideColumns {
    int first;  // lowest column of the side
    int end;    // one past the highest
    bool guideHigh;
};
SideColumns SideOf(int geometry, int head);

struct Margins {
    int trailing, leading, guide, outboard;
};

// False when no sheet is seen on that side.
bool MeasureMargins(const uint8_t* image, int rows, int geometry, int head, Margins* margins);

// Mean grey of the paper inside the margins of a side, and of the background below its trailing edge (-1 when
// the image shows no background there). Every fourth pixel of every fourth row is sampled.
int PaperMean(const uint8_t* image, int rows, int geometry, int head, const Margins& margins);
int BackgroundMean(const uint8_t* image, int rows, int geometry, int head, const Margins& margins);

// Timing marks along the guide edge of a head's side: dark runs (pixel <= threshold) of at least 8 columns that
// begin on paper. Each mark: its middle row and its inner column (the end away from the guide edge). At most
// maxMarks are kept.
void FindTimingMarks(const uint8_t* image, int rows, int head, int threshold, int maxMarks,
                     std::vector<FLXTMPOS>* marks);

}  // namespace feedsim
