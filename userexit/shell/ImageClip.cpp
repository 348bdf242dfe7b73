#include "ImageClip.h"

#include "CurrentForm.h"
#include "ExitContext.h"
#include "ImageState.h"
#include "OmrCells.h"
#include "ResultCodes.h"
#include "TiffWriter.h"

#include <string.h>

namespace {

const int kSideOneRowBit = 0x80;
const int kWideCcittWidth = 1016;
const int kWideCcittImageType = 68;  // 8-bit PackBits
const int kLastColumn = 2047;
const int kLastRow = 3119;

// 32-bit arithmetic as the link expects it: products are taken in 64 bits and cut back to 32, so a value out
// of range wraps instead of being undefined.
int Mul32(int a, int b)
{
    return static_cast<int>(static_cast<uint32_t>(static_cast<long long>(a) * b));
}

int Div32(int a, int b)
{
    return b != 0 ? a / b : 0;
}

bool ClipGateRefused()
{
    return GateIsOneOf({GATE_START, 6, 2, GATE_END});
}

bool ImagesOff(int side)
{
    const int bits = GetApplicationDef()->imageOff;
    return (side == 0 && (bits & IMAGE_OFF_SIDE0)) || (side == 1 && (bits & IMAGE_OFF_SIDE1));
}

int ModelKind()
{
    return GetScannerConfig()->modelFlags & 0xF;
}

bool FixedResolutionModel()
{
    return ModelKind() == 2 && (GetScannerConfig()->modelFlags & 0x400000) != 0;
}

int ResolutionValue(int side)
{
    if (FixedResolutionModel()) return 1725;
    return side == 0 ? GetScannerConfig()->resolution0 : GetScannerConfig()->resolution1;
}

int HorizontalFactor(int side)
{
    if (FixedResolutionModel()) return 2030;
    return Mul32(side == 0 ? GetScannerConfig()->resolution0 : GetScannerConfig()->resolution1, 100) / 85;
}

FLXIMAGEMETRICS Metrics(int selector)
{
    FLXIMAGEMETRICS metrics;
    memset(&metrics, 0, sizeof(metrics));
    FlxGetImageMetrics(GetLinkData(), selector, &metrics);
    return metrics;
}

int RoundUp(int value, int multiple)
{
    const int rem = value % multiple;
    return rem == 0 ? value : value + (value > 0 ? multiple - rem : -rem);
}

// Moves x down to a multiple of n and widens the clip by what x moved, to a multiple of widthStep; the
// height goes up to a multiple of heightStep (1: unchanged).
void Align(int& x, int& width, int& height, int n, int widthStep, int heightStep)
{
    const int rem = x % n;
    x -= rem;
    width = RoundUp(rem + width, widthStep);
    height = RoundUp(height, heightStep);
}

// The alignment that the image depth and compression need; uncompressedWide: an uncompressed 8-bit clip
// takes the 1-bit rule too (distance clips).
void AlignClip(int& x, int& width, int& height, bool uncompressedWide)
{
    const int depth = GetDepthValue();
    const int compression = GetCompressionValue();
    const bool bitonal = depth == 16 || compression == 1 || compression == 2 || compression == 512;
    if (ModelKind() == 2) {
        if (bitonal) Align(x, width, height, 4, 8, 1);
        else if (depth == 32)
            Align(x, width, height, 2, 2, 2);
        return;
    }
    if (bitonal) Align(x, width, height, 8, 16, 8);
    else if (depth == 32)
        Align(x, width, height, 2, 2, 2);
    else if (uncompressedWide && compression == 0 && (depth == 64 || depth == 128))
        Align(x, width, height, 8, 16, 8);
}

// Makes the clip with the image type its width calls for and stores it as the last clip.
int MakeClip(int side, int x, int y, int width, int height, int a, int b)
{
    const int depth = GetDepthValue();
    const int compression = GetCompressionValue();
    const bool wide = width > kWideCcittWidth && depth == 64 && (compression == 1 || compression == 2);
    const int imageType = wide ? kWideCcittImageType : (compression | depth);
    const int result = FlxClipRegion(GetLinkData(), x, y, width, height, side + 1, imageType, a, b);
    SetLastClip(side, x, y);
    SetLastClipImageType(imageType);
    if (result != 0) return UE_CLIP_REFUSED;
    return wide ? UE_CLIP_PACKBITS : UE_OK;
}

// FlxOmrToWorld for a block of cells of the current page: the block's world position and its size in pixels.
// False when the link refuses the block; the outs are then not touched.
bool OmrToWorld(int column, int row, int lastColumn, int lastRow, int side, int* x, int* y, int* width, int* height)
{
    const int bitsPerPixel =
        GetCompressionValue() == 1 || GetCompressionValue() == 2 ? 1 : GetBitsPerPixel(GetDepthValue());
    const PAGE_DEF* page = CurrentPage();
    int world[4] = {0, 0, 0, 0};
    int unused[4] = {0, 0, 0, 0};
    const int result = FlxOmrToWorld(GetLinkData(), column, row, lastColumn, lastRow, &world[0], &world[1], &world[2],
                                     &world[3], &unused[0], &unused[1], &unused[2], &unused[3], bitsPerPixel,
                                     page->pageLength, page->pageValueA, ResolutionValue(side));
    if (result != 0) return false;
    *x = world[0];
    *y = world[1];
    *width = world[2];
    *height = world[3];
    return true;
}

// The TIFF compression and CCITT coding options for an image state compression value (1 Group 3, 2 Group 4,
// 4 PackBits, anything else uncompressed).
void TiffCompressionOf(int compressionValue, uint16_t& compression, uint32_t& codingOptions)
{
    codingOptions = 0;
    switch (compressionValue) {
    case 1:
        compression = 3;
        codingOptions = 1;
        break;
    case 2: compression = 4; break;
    case 4: compression = 32773; break;
    default: compression = 1; break;
    }
}

// The TIFF tags of the clip image as the link made it: by the image type of the last clip (the state's type
// before any clip). CCITT data is one bit per sample whatever the depth; a wide clip made as type 68 is
// 8-bit PackBits; the link's kind 512 is saved uncompressed. The clip header keeps the image state's own
// values, which readers of the private tag expect.
TIFF_PAGE_TAGS TagsOfClipData()
{
    int imageType = GetLastClipImageType();
    if (imageType == 0) imageType = GetCompressionValue() | GetDepthValue();
    const int compression = imageType & (1 | 2 | 4 | 512);
    const int depth = imageType & (16 | 32 | 64 | 128);
    TIFF_PAGE_TAGS tags;
    TiffCompressionOf(compression, tags.compression, tags.codingOptions);
    const bool ccitt = compression == 1 || compression == 2;
    tags.bitsPerSample = static_cast<uint16_t>(ccitt ? 1 : GetBitsPerPixel(depth));
    return tags;
}

}  // namespace

int ScaleToPixels(int unit, int value, int factor)
{
    return Mul32(value, factor) / (unit == 0 ? 10000 : 2540);
}

int ClipCellRegion(int column, int row, int side, int columns, int rows, int a, int b, int* height, int* width)
{
    if (ImagesOff(side)) return UE_IMAGES_OFF;
    if (column == 0 && row == 0 && columns == 0 && rows == 0) {
        column = row = 1;
        columns = GetOmrColumns(side);
        rows = GetOmrRows(side);
    }
    if (ClipGateRefused()) return UE_WRONG_GATE;
    const int sideColumns = GetOmrColumns(side);
    if (column < 1 || column > sideColumns) return UE_BAD_COLUMN;
    if (side != 0 && side != 1) return UE_BAD_SIDE;
    const int sideRows = GetOmrRows(side);
    if (sideRows != 0 && (row < 0 || row > sideRows)) return UE_BAD_ROW;
    if (columns < 0 || column + columns - 1 > sideColumns) return UE_BLOCK_COLUMNS;
    if (sideRows != 0 && (rows < 0 || row + rows - 1 > sideRows)) return UE_BLOCK_ROWS;

    int x = 0, y = 0;
    const int linkRow = side == 1 ? (row | kSideOneRowBit) : row;
    // A block the link cannot place has no size: nothing is clipped from whatever the outs held.
    if (!OmrToWorld(column, linkRow, column + columns - 1, row + rows - 1, side, &x, &y, width, height))
        return UE_CLIP_REFUSED;
    return MakeClip(side, x, y, *width, *height, a, b);
}

int ClipPixelRegion(int x, int y, int side, int width, int height, int a, int b, int* outHeight, int* outWidth)
{
    if (ImagesOff(side)) return UE_IMAGES_OFF;
    if (ClipGateRefused()) return UE_WRONG_GATE;
    if (side != 0 && side != 1) return UE_BAD_SIDE;
    if (x == 0 && y == 0 && width == 0 && height == 0) {
        return ClipCellRegion(0, 0, side, 0, 0, a, b, outHeight, outWidth);
    }
    if (x < 0 || x > kLastColumn) return UE_BAD_X;
    if (y < 0 || y > kLastRow) return UE_BAD_Y;
    if (width < 1 || x + width > kLastColumn + 1) return UE_BAD_WIDTH;
    if (height < 1 || y + height > kLastRow) return UE_BAD_HEIGHT;

    const FLXIMAGEMETRICS metrics = Metrics(side + 1);
    x = side == 0 ? x + metrics.nOriginColumn : metrics.nOriginColumn - x - width;
    y += metrics.nTopRow;
    AlignClip(x, width, height, false);
    *outWidth = width;
    *outHeight = height;
    return MakeClip(side, x, y, width, height, a, b);
}

int ClipDistanceRegion(int x, int y, int side, int unit, int width, int height, int a, int b, int* outHeight,
                       int* outWidth)
{
    if (ImagesOff(side)) return UE_IMAGES_OFF;
    if (ClipGateRefused()) return UE_WRONG_GATE;
    if (side != 0 && side != 1) return UE_BAD_SIDE;
    if (unit != 0 && unit != 1) return UE_BAD_UNIT;
    if (x == 0 && y == 0 && width == 0 && height == 0) {
        return ClipCellRegion(0, 0, side, 0, 0, a, b, outHeight, outWidth);
    }

    const FLXIMAGEMETRICS metrics = Metrics(side + 1);
    const int horizontal = HorizontalFactor(side);
    // A page without a length has no vertical scale: every height is then out of range.
    const int vertical = Div32(Mul32(metrics.nBottomRow - metrics.nTopRow, 10000), CurrentPage()->pageLength);

    int px = ScaleToPixels(unit, x, horizontal);
    int pw = ScaleToPixels(unit, width, horizontal);
    px = side == 0 ? px + metrics.nOriginColumn : metrics.nOriginColumn - px - pw;
    int py = ScaleToPixels(unit, y, vertical) + metrics.nTopRow;
    int ph = ScaleToPixels(unit, height, vertical);

    const int sideLow = side == 0 ? 0 : kLastColumn + 1;
    const int sideHigh = side == 0 ? kLastColumn : 2 * kLastColumn + 1;
    if (px < sideLow || px > sideHigh) return UE_BAD_X;
    if (py < 1 || py > kLastRow) return UE_BAD_Y;
    if (pw < 1 || px + pw > sideHigh) return UE_BAD_WIDTH;
    if (ph < 1 || py + ph > kLastRow) return UE_BAD_HEIGHT;

    AlignClip(px, pw, ph, true);
    *outWidth = pw;
    *outHeight = ph;
    return MakeClip(side, px, py, pw, ph, a, b);
}

int GetCellPosition(int column, int row, int side, int unit, int* x, int* y)
{
    if (ClipGateRefused()) return UE_OK;
    if (column < 1 || column > GetOmrColumns(side)) return UE_OK;
    if (side != 0 && side != 1) return UE_OK;
    if (row < 1 || row > GetOmrRows(side)) return UE_OK;
    const int linkRow = side == 1 ? (row | kSideOneRowBit) : row;
    int worldX = 0, worldY = 0, width = 0, height = 0;
    // A cell the link cannot place leaves x and y as they were.
    if (!OmrToWorld(column, linkRow, column, linkRow, side, &worldX, &worldY, &width, &height)) return UE_OK;
    *x = unit == 1 ? Mul32(worldX, 254) / 1000 : worldX;
    *y = unit == 1 ? Mul32(worldY, 254) / 1000 : worldY;
    return UE_OK;
}

int DistanceToPixels(int x, int y, int side, int unit, int* px, int* py)
{
    if (ClipGateRefused()) return UE_WRONG_GATE;
    if (side != 0 && side != 1) return UE_BAD_SIDE;
    if (unit != 0 && unit != 1) return UE_BAD_UNIT;
    const FLXIMAGEMETRICS metrics = Metrics(side + 1);
    const int imageWidth = metrics.nImageWidth;
    int code = UE_OK;
    if (side == 0) {
        *px = ScaleToPixels(unit, x, HorizontalFactor(0));
        if (*px < 0 || *px > imageWidth / 2) code = UE_X_OUTSIDE_SIDE;
    } else {
        *px = imageWidth - ScaleToPixels(unit, x, HorizontalFactor(1));
        if (*px < imageWidth / 2 || *px > imageWidth) code = UE_X_OUTSIDE_SIDE;
    }
    *py = ScaleToPixels(unit, y, Mul32(metrics.nYResolution, 10));
    if (*py < 0 || *py > metrics.nImageHeight) return UE_Y_OUTSIDE_IMAGE;
    return code;
}

int SaveClipAsTiff(const char* path, const void* image, int byteCount, int height, int width)
{
    CLIP_HEADER header;
    memset(&header, 0, sizeof(header));
    const FLXIMAGEMETRICS metrics = Metrics(1);

    const int compression = GetCompressionValue();
    header.image = image;
    header.byteCount = static_cast<uint32_t>(byteCount);
    TiffCompressionOf(compression, header.compression, header.codingOptions);
    const int bitsPerSample = GetBitsPerPixel(GetDepthValue());
    header.bitsPerSample = static_cast<uint16_t>(bitsPerSample);
    header.width = static_cast<uint32_t>(width);
    header.height = static_cast<uint32_t>(height);
    int rawSize = Mul32(width, height);
    if (bitsPerSample == 1) rawSize /= 8;
    else if (bitsPerSample == 4)
        rawSize /= 2;
    header.rawSize = static_cast<uint32_t>(rawSize);
    // A link that reports no resolution gives no physical size rather than a division by zero.
    header.widthMils = static_cast<uint32_t>(Div32(Mul32(width, 1000), metrics.nXResolution));
    header.heightMils = static_cast<uint32_t>(Div32(Mul32(height, 1000), metrics.nYResolution));
    header.xResolution = static_cast<uint32_t>(metrics.nXResolution);
    header.yResolution = static_cast<uint32_t>(metrics.nYResolution);
    header.groupId = 0;

    const int side = GetLastClipSide();
    GetPositionAndSizeValues(side, GetLastClipX(), GetLastClipY(), &header.position96, &header.position98,
                             &header.position100, &header.position102, &header.position92, &header.position84,
                             &header.position88, &header.position80, &header.position82);
    GetAdaptiveSkewAndXValues(side, &header.skew116, &header.skew118, &header.skew120, &header.skew122, 0);

    int code = UE_OK;
    if (!OpenTiffFile(path, 0)) code = UE_TIFF_OPEN;
    else if (!AppendTiffPageTagged(&header, TagsOfClipData()))
        code = UE_TIFF_WRITE;
    CloseTiffFile();
    return code;
}
