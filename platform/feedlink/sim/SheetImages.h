// The pictures the simulated scanner digitizes: rendered golden test sheets, calibration sheets of timing marks
// and image files, each drawn once per (sheet, geometry, spectrum, head mode) and kept, so that a long test
// copies images instead of drawing them.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Scenario.h"

namespace feedsim {

enum {
    kImageColumns = 4096,
    kTwainSubfamilies = 6,  // the link knows subfamilies 1 to 6
    kMaxTimingMarks = 101,  // the program's position table holds 101 marks
    kPaperGrey = 230,
    kMarkGrey = 20,
    kBackgroundGrey = 20,
};

// How a sheet is to be drawn: the image geometry of scanner mode 1, 2 or 3, the spectrum (32 red, 16 infrared)
// and the read-head control (2: the bottom head is off and its side stays dark).
struct RenderSetup {
    int geometry = 2;
    int spectrum = 32;
    int headMode = 0;
    bool operator<(const RenderSetup& o) const
    {
        return std::tie(geometry, spectrum, headMode) < std::tie(o.geometry, o.spectrum, o.headMode);
    }
};

// Rows of an image buffer for a geometry (the link's buffers hold the largest).
int GeometryRows(int geometry);
int MaxGeometryRows();

// Rows of a sheet's image in the serial Orbital geometry (tune parameter 33 after its read).
int SheetRows(const SheetSpec& sheet, const RenderSetup& setup);

// Knob checks for the scenario parser; false with a reason when the knob or its value is refused.
bool CheckGoldenKnob(const std::string& name, int value, std::string* why);
bool CheckImageFile(const std::string& path, std::string* why);

// Where the calibration sheet's marks lie, per family and geometry (the identification windows' centres).
struct TimingTrack {
    int firstRow;
    int pitch;
    int column;  // inner end of each mark
};
TimingTrack CalibrationTrack(Family family, int geometry, int head, int marks);

// Draws a golden sheet with its knobs into a 4096-column image of rows rows (renderer adapter).
void RenderGolden(const SheetSpec& sheet, const RenderSetup& setup, std::vector<uint8_t>* image, int rows);
// Draws a calibration sheet.
void RenderCalibration(const SheetSpec& sheet, const RenderSetup& setup, Family family, std::vector<uint8_t>* image,
                       int rows);

class SheetImages {
public:
    // The sheet's picture for this setup, 4096 columns by GeometryRows(setup.geometry) rows.
    const std::vector<uint8_t>& Get(const SheetSpec& sheet, const RenderSetup& setup, Family family);
    void Reset() { cache_.clear(); }
    size_t CachedCount() const { return cache_.size(); }

private:
    std::map<std::tuple<int, RenderSetup>, std::vector<uint8_t>> cache_;
};

}  // namespace feedsim
