#include "SheetImages.h"

#include <string.h>

#include <algorithm>

#include "ImageFile.h"

namespace feedsim {

namespace {

// Centre rows and inner columns of mark 1 and mark 11 inside the program's identification windows.
struct TrackAnchor {
    int firstRow, eleventhRow, column;
};

TrackAnchor AnchorOf(Family family, int geometry, int head)
{
    if (family == Family::Orbital) return head == 0 ? TrackAnchor{645, 1865, 75} : TrackAnchor{530, 1760, 4020};
    if (family == Family::Twain) return head == 0 ? TrackAnchor{460, 1700, 90} : TrackAnchor{560, 1800, 4010};
    if (geometry == 1) return head == 0 ? TrackAnchor{260, 1000, 92} : TrackAnchor{377, 1117, 4003};
    return head == 0 ? TrackAnchor{515, 1995, 92} : TrackAnchor{755, 2235, 4003};
}

const size_t kCachedPictures = 16;

void FillRect(std::vector<uint8_t>* image, int rows, int column, int row, int width, int height, uint8_t grey)
{
    int c0 = std::max(column, 0), c1 = std::min(column + width, (int)kImageColumns);
    int r0 = std::max(row, 0), r1 = std::min(row + height, rows);
    for (int r = r0; r < r1; ++r)
        if (c1 > c0) memset(image->data() + (size_t)r * kImageColumns + c0, grey, (size_t)(c1 - c0));
}

}  // namespace

TimingTrack CalibrationTrack(Family family, int geometry, int head, int marks)
{
    TrackAnchor a = AnchorOf(family, geometry, head);
    TimingTrack t{a.firstRow, (a.eleventhRow - a.firstRow) / 10, a.column};
    // Many marks are drawn closer together so that they all lie on the sheet.
    int lastRow = GeometryRows(geometry) - 60;
    if (marks > 1 && t.firstRow + (marks - 1) * t.pitch > lastRow) {
        t.firstRow = std::min(t.firstRow, 40);
        t.pitch = std::max(12, (lastRow - t.firstRow) / (marks - 1));
    }
    return t;
}

void RenderCalibration(const SheetSpec& sheet, const RenderSetup& setup, Family family, std::vector<uint8_t>* image,
                       int rows)
{
    image->assign((size_t)rows * kImageColumns, kBackgroundGrey);
    // Paper on both sides, the back's guide edge at the high end; a head that is off leaves its side dark.
    FillRect(image, rows, 8, 16, 2036, rows - 56, kPaperGrey);
    if (setup.headMode != 2) FillRect(image, rows, 2052, 16, 2036, rows - 56, kPaperGrey);
    for (int head = 0; head < 2; ++head) {
        if (head == 1 && setup.headMode == 2) continue;
        TimingTrack t = CalibrationTrack(family, setup.geometry, head, sheet.marks);
        for (int i = 0; i < sheet.marks; ++i) {
            int length = (i + 1 == sheet.shortMark) ? 15 : 40;
            int row = t.firstRow + i * t.pitch;
            int inward = (i + 1 == sheet.marks) ? sheet.markSkew : 0;  // the last mark may lie further in
            int column = head == 0 ? t.column + inward : t.column - inward;
            int first = head == 0 ? column - length + 1 : column;
            FillRect(image, rows, first, row - 5, length, 10, kMarkGrey);
        }
    }
}

bool CheckImageFile(const std::string& path, std::string* why)
{
    GreyImage image;
    return ReadPgmFile(path, &image, why);
}

const std::vector<uint8_t>& SheetImages::Get(const SheetSpec& sheet, const RenderSetup& setup, Family family)
{
    auto key = std::make_tuple(sheet.id, setup);
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    // Each picture is 12 MB: a scenario of many sheet kinds keeps only the most recent few.
    if (cache_.size() >= kCachedPictures) cache_.clear();
    int rows = GeometryRows(setup.geometry);
    std::vector<uint8_t>& image = cache_[key];
    switch (sheet.kind) {
    case SheetSpec::Kind::Golden: RenderGolden(sheet, setup, &image, rows); break;
    case SheetSpec::Kind::Calibration: RenderCalibration(sheet, setup, family, &image, rows); break;
    case SheetSpec::Kind::ImageFile: {
        // The file's picture at row 0, column 0; what does not fit is cut, the rest stays dark.
        image.assign((size_t)rows * kImageColumns, kBackgroundGrey);
        GreyImage picture;
        std::string why;
        if (ReadPgmFile(sheet.path, &picture, &why)) {
            int width = std::min(picture.width, (int)kImageColumns);
            int height = std::min(picture.height, rows);
            for (int r = 0; r < height; ++r)
                memcpy(image.data() + (size_t)r * kImageColumns, picture.pixels.data() + (size_t)r * picture.width,
                       (size_t)width);
        }
        break;
    }
    }
    return image;
}

}  // namespace feedsim
