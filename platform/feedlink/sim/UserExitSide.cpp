// The link's operations for a user exit: the OMR cell grid in the data block, cell-to-world mapping, image
// metrics, clips and the position values a saved clip carries.
#include <string.h>

#include "Measure.h"
#include "Simulator.h"

namespace feedsim {

namespace {

const int kSideBit = 0x80;        // row argument flag: the cell is on side 1
const int kCellPitchMils = 250;   // OMR cells are a quarter inch apart both ways
const int kGridOriginMils = 500;  // first cell's top-left corner from the side's origin

// Dots per inch of the digitized image: OMR mode reads half as many rows per inch.
int XResolution()
{
    return 200;
}
int YResolution(int geometry)
{
    return geometry == 1 ? 100 : 200;
}

}  // namespace

int Simulator::FlxGetOMRLength(int side)
{
    if (side != 0 && side != 1) return 0;
    return scenario_.omrColumns;
}

// A cell byte is the mark's darkness: 0 means the cell was not read; 1-15 are levels as they stand, larger
// bytes are scaled down to the same 16 levels.
int Simulator::FlxImgVal(unsigned char cell, int)
{
    if (cell == 0) return 205;
    return cell < 16 ? cell : cell >> 4;
}

int Simulator::FlxBuildBubbles(FLXDATA* data, int column, int row, int lastColumn, int lastRow, int)
{
    if (data != &data_) return 1;
    int side = (row & kSideBit) ? 1 : 0;
    row &= ~kSideBit;
    lastRow &= ~kSideBit;
    int columns = scenario_.omrColumns, rows = data_.anOmrRows[side];
    if (column < 1 || row < 1 || lastColumn > columns || lastRow > rows || column > lastColumn || row > lastRow)
        return 2;
    if ((long)lastRow * columns > FLX_OMR_CELLS_PER_SIDE) return 2;  // rows in the block may have been edited
    // Each cell's byte becomes the darkness of its quarter-inch square in image buffer 1 (0-255 to 1-15).
    int geometry = geometry_ == 0 ? 2 : geometry_;
    int rowsInImage = ImageRows(0);
    SideColumns sc = SideOf(geometry, side);
    for (int r = row; r <= lastRow; ++r) {
        for (int c = column; c <= lastColumn; ++c) {
            int x = (kGridOriginMils + (c - 1) * kCellPitchMils) * XResolution() / 1000;
            int y = (kGridOriginMils + (r - 1) * kCellPitchMils) * YResolution(geometry) / 1000;
            int px = side == 0 ? sc.first + x : sc.end - 1 - x;
            long sum = 0, n = 0;
            for (int dy = 0; dy < 8; ++dy)
                for (int dx = 0; dx < 8; ++dx) {
                    int yy = y + dy, xx = side == 0 ? px + dx : px - dx;
                    if (yy < 0 || yy >= rowsInImage || xx < sc.first || xx >= sc.end) continue;
                    sum += buffers_[0][(size_t)yy * kImageColumns + xx];
                    ++n;
                }
            int darkness = n == 0 ? 0 : 255 - (int)(sum / n);
            data_.abOmrCells[side][(r - 1) * columns + (c - 1)] = (uint8_t)(1 + darkness * 14 / 255);
        }
    }
    return 0;
}

// World position of a block of cells: x and y of its top-left corner in thousandths of an inch from the side's
// origin; width and height in image pixels at the given bits per pixel (rounded up to whole bytes).
int Simulator::FlxOmrToWorld(FLXDATA* data, int column, int row, int lastColumn, int lastRow, int* x, int* y,
                             int* width, int* height, int bitsPerPixel, int)
{
    if (data != &data_) return 1;
    row &= ~kSideBit;
    lastRow &= ~kSideBit;
    if (column < 1 || row < 1 || lastColumn < column || lastRow < row) return 2;
    if (lastColumn > FLX_OMR_CELLS_PER_SIDE || lastRow > FLX_OMR_CELLS_PER_SIDE) return 2;
    int geometry = geometry_ == 0 ? 2 : geometry_;
    int columnsSpanned = lastColumn - column + 1, rowsSpanned = lastRow - row + 1;
    int w = columnsSpanned * kCellPitchMils * XResolution() / 1000;
    int h = rowsSpanned * kCellPitchMils * YResolution(geometry) / 1000;
    if (bitsPerPixel == 1) w = (w + 7) / 8 * 8;
    if (x) *x = kGridOriginMils + (column - 1) * kCellPitchMils;
    if (y) *y = kGridOriginMils + (row - 1) * kCellPitchMils;
    if (width) *width = w;
    if (height) *height = h;
    return 0;
}

int Simulator::FlxGetImageMetrics(FLXDATA* data, int which, FLXIMAGEMETRICS* metrics)
{
    if (data != &data_ || metrics == nullptr || (which != 1 && which != 2)) return 1;
    int geometry = geometry_ == 0 ? 2 : geometry_;
    int side = which - 1;
    SideColumns sc = SideOf(geometry, side);
    memset(metrics, 0, sizeof *metrics);
    metrics->nXResolution = XResolution();
    metrics->nYResolution = YResolution(geometry);
    metrics->nImageWidth = kImageColumns;
    metrics->nImageHeight = ImageRows(0);
    metrics->nOriginColumn = side == 0 ? sc.first : sc.end;
    metrics->nTopRow = 0;
    metrics->nBottomRow = ImageRows(0) - 1;
    return 0;
}

// Records the request; refuses a clip that leaves the image or names no side.
int Simulator::FlxClipRegion(FLXDATA* data, int x, int y, int width, int height, int side, int imageType, int a, int b)
{
    lastClip_ = ClipCall{1, x, y, width, height, side, imageType, a, b};
    if (data != &data_) return 1;
    if (side != 1 && side != 2) return 2;
    int rows = ImageRows(0);
    if (x < 0 || y < 0 || width < 1 || height < 1 || x > kImageColumns - width || y > rows - height) return 3;
    return 0;
}

int Simulator::GetPositionAndSizeValues(int side, int x, int y, uint16_t* p4, uint16_t* p5, uint16_t* p6, uint16_t* p7,
                                        uint32_t* p8, uint32_t* p9, uint32_t* p10, uint16_t* p11, uint16_t* p12)
{
    if (side != 0 && side != 1) return 1;
    int geometry = geometry_ == 0 ? 2 : geometry_;
    int rows = ImageRows(0);
    if (p4) *p4 = (uint16_t)x;
    if (p5) *p5 = (uint16_t)y;
    if (p6) *p6 = (uint16_t)(kImageColumns / 2);
    if (p7) *p7 = (uint16_t)rows;
    if (p8) *p8 = (uint32_t)((int64_t)x * 1000 / XResolution());
    if (p9) *p9 = (uint32_t)((int64_t)y * 1000 / YResolution(geometry));
    if (p10) *p10 = (uint32_t)((int64_t)rows * 1000 / YResolution(geometry));
    if (p11) *p11 = (uint16_t)XResolution();
    if (p12) *p12 = (uint16_t)YResolution(geometry);
    return 0;
}

// Skew and guide position of the side in image buffer 1, as the page margins measure them.
int Simulator::GetAdaptiveSkewAndXValues(int side, uint16_t* p2, uint16_t* p3, uint16_t* p4, uint16_t* p5)
{
    if (side != 0 && side != 1) return 1;
    Margins m{0, 0, 0, 0};
    bool found = MeasureMargins(buffers_[0].data(), ImageRows(0), geometry_ == 0 ? 2 : geometry_, side, &m);
    if (p2) *p2 = 0;
    if (p3) *p3 = (uint16_t)(found ? m.guide : 0);
    if (p4) *p4 = (uint16_t)(found ? m.leading : 0);
    if (p5) *p5 = (uint16_t)(found ? m.outboard : 0);
    return found ? 0 : 2;
}

}  // namespace feedsim
