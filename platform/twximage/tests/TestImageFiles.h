// Picture files for tests of the image library and its users: a BMP written byte by byte, PNG and TIFF files
// encoded through Windows Imaging Component, all of one known grey pattern.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace twximage_testing {

// A grey picture, top row first.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    unsigned char At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

// Pixel (x, y) = (x · 7 + y · 13 + seed) % 256: every row and column differs from its neighbours.
GreyPicture PatternPicture(int width, int height, int seed = 0);

// An 8-bit BMP with a grey palette, or a 24-bit one, bottom-up rows padded to 4 bytes.
bool WriteBmp8(const std::string& path, const GreyPicture& picture);
bool WriteBmp24(const std::string& path, const GreyPicture& picture);

// A PNG or TIFF file (container GUID_ContainerFormatPng / GUID_ContainerFormatTiff) of the picture, encoded by
// WIC as 8-bit grey (or 24-bit when the encoder offers no grey format).
bool WriteWithWic(const std::string& path, const GreyPicture& picture, const GUID& container);

// A file in a folder of this test process's own under the temporary folder.
std::string TestFilePath(const std::string& name);

// The first bytes of a file.
std::string FileStart(const std::string& path, size_t count);

}  // namespace twximage_testing
