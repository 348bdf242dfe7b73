/*
 * Reads a packed DIB's header and copies its 8-bit rows into an image buffer. ReadPackedDib checks
 * the header and works out the row size and pixel offset. ImagePlacementOf picks the top-left cell
 * for the placement and scanner family. CopyDibIntoBuffer clips the picture to the buffer and
 * copies it row by row.
 */
#include "ImagePlacement.h"

#include <string.h>

#include "ScannerState.h"
#include "SheetImage.h"

namespace {

enum { DIB_HEADER_SIZE = 40, DIB_RGB = 0 };

// Reads fields through memcpy, so fields at any byte offset can be read; the machine's byte order
// is used.
uint32_t U32(const unsigned char* p)
{
    uint32_t v;
    memcpy(&v, p, sizeof v);
    return v;
}
int32_t I32(const unsigned char* p)
{
    int32_t v;
    memcpy(&v, p, sizeof v);
    return v;
}
uint16_t U16(const unsigned char* p)
{
    uint16_t v;
    memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

bool ReadPackedDib(const unsigned char* dib, size_t size, DibLayout& layout)
{
    if (dib == nullptr || size < DIB_HEADER_SIZE) return false;
    const uint32_t headerSize = U32(dib) & 0xFFFFu;
    const int32_t width = I32(dib + 4);
    const int32_t height = I32(dib + 8);
    const uint16_t bitCount = U16(dib + 14);
    const uint32_t compression = U32(dib + 16);
    const uint32_t colours = U32(dib + 32) & 0xFFFFu;
    // A non-positive height is refused, so top-down DIBs are not accepted.
    if (headerSize < DIB_HEADER_SIZE || width <= 0 || height <= 0 || bitCount != 8 || compression != DIB_RGB)
        return false;
    // Rows are padded to 4 bytes: width 1001 gives (8008 + 31) / 32 = 251 words, which is 1004
    // bytes.
    const int64_t rowBytes = (((int64_t)width * bitCount + 31) / 32) * 4;
    const int64_t pixelOffset = (int64_t)headerSize + (int64_t)colours * 4;
    // Computed in 64 bits, so a large height times the row size cannot wrap past the size check.
    if (pixelOffset + rowBytes * height > (int64_t)size) return false;
    layout.width = width;
    layout.height = height;
    layout.bitCount = bitCount;
    layout.rowBytes = rowBytes;
    layout.pixelOffset = pixelOffset;
    return true;
}

ImageSpot ImagePlacementOf(int width, int placement)
{
    const bool inset = g_b7700xFamily || g_bOrbitalFamily;
    if (placement == 1) return inset ? ImageSpot{2, 4} : ImageSpot{0, 0};
    if (placement == 2) {
        const int64_t lastColumn = inset ? 4090 : 4094;
        // Right-aligns the picture: one 1000 pixels wide on the 7700x family starts at column 4090
        // − 999 = 3091, and one wider than the row gets a negative column.
        return ImageSpot{inset ? 2 : 0, lastColumn - ((int64_t)width - 1)};
    }
    return ImageSpot{0, 0};
}

int CopyDibIntoBuffer(const unsigned char* dib, const DibLayout& layout, unsigned char* destination,
                      int destinationRows, int placement)
{
    if (dib == nullptr || destination == nullptr || destinationRows <= 0) return 0;
    const ImageSpot spot = ImagePlacementOf(layout.width, placement);
    // The picture's columns that land inside the row.
    const int64_t firstColumn = spot.column < 0 ? 0 : spot.column;
    int64_t endColumn = spot.column + layout.width;
    if (endColumn > IMAGE_COLUMNS) endColumn = IMAGE_COLUMNS;
    if (endColumn <= firstColumn) return 0;
    // Source columns that fall left of buffer column 0; a 5000-wide picture at column −905 skips
    // 905.
    const int64_t skipped = firstColumn - spot.column;

    int written = 0;
    for (int64_t k = 0; k < layout.height; ++k) {
        const int64_t row = spot.row + k;
        if (row >= destinationRows) break;
        // Rows are stored bottom-up, so destination row k reads source row height − 1 − k.
        const unsigned char* source = dib + layout.pixelOffset + (layout.height - 1 - k) * layout.rowBytes + skipped;
        memcpy(destination + row * IMAGE_STRIDE + firstColumn, source, (size_t)(endColumn - firstColumn));
        ++written;
    }
    return written;
}
