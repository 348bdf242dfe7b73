// Image clips of the current sheet through the scanner link, conversions between OMR cells, distances and
// image pixels, and saving a clip as a one-page TIFF file. Codes of ResultCodes.h. The clip operations take
// pointers to the clip's height and width last, in that order.
#pragma once

// value x factor / 10000 for unit 0 (thousandths of an inch), value x factor / 2540 for unit 1 (tenths of a
// millimetre); the factor is ten times pixels per inch.
int ScaleToPixels(int unit, int value, int factor);

int ClipCellRegion(int column, int row, int side, int columns, int rows, int a, int b, int* height, int* width);
int ClipPixelRegion(int x, int y, int side, int width, int height, int a, int b, int* outHeight, int* outWidth);
int ClipDistanceRegion(int x, int y, int side, int unit, int width, int height, int a, int b, int* outHeight,
                       int* outWidth);
int GetCellPosition(int column, int row, int side, int unit, int* x, int* y);
int DistanceToPixels(int x, int y, int side, int unit, int* px, int* py);
int SaveClipAsTiff(const char* path, const void* image, int byteCount, int height, int width);
