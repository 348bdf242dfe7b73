// The image library: CTwxImage reads a picture file (BMP, PNG, TIFF, JPEG, GIF: whatever Windows Imaging
// Component decodes) into 8-bit grey and hands it out as a packed DIB.
#pragma once

#include <windows.h>

#include <vector>

class CTwxImage {
public:
    // The DIB format ExportToDib knows: 8-bit grey, 256-entry grey palette, bottom-up rows.
    enum { DIB_GREY8 = 1 };
    // Pictures larger than this many pixels are refused.
    static const long long kMaxPixels = 100LL * 1000 * 1000;

    // Loads the first frame of the file; flags: none defined yet, pass 0.
    CTwxImage(const char* path, int flags);
    ~CTwxImage();
    CTwxImage(const CTwxImage&) = delete;
    CTwxImage& operator=(const CTwxImage&) = delete;

    // True when the file was read.
    bool IsValid() const { return m_bValid; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // Grey of a pixel, row 0 at the top; -1 outside the picture.
    int GetPixel(int x, int y) const;

    // A movable global memory block holding a packed DIB (BITMAPINFOHEADER, palette, bottom-up rows, each padded
    // to 4 bytes) that the caller locks, reads, unlocks and frees. NULL when the image is not valid, the format
    // is not DIB_GREY8 or memory ran out.
    HGLOBAL ExportToDib(int format) const;

private:
    bool Load(const char* path);

    bool m_bValid = false;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<unsigned char> m_pixels;  // top row first, width bytes a row
};
