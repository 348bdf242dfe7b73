/*
 * Maps a buffer number to its pixel array and readable row count, and picks per-mode thresholds
 * and filter windows; a negative g_nBufferHeight becomes 0 rows, so Valid() is then false.
 */
#include "SheetImage.h"

#include "ScannerState.h"

SheetImage GetSheetImage(int buffer)
{
    SheetImage image;
    image.pixels = buffer == 1 ? g_pImageBuffer1 : g_pImageBuffer2;
    image.rows = g_nBufferHeight > 0 ? g_nBufferHeight : 0;
    return image;
}

int SheetRowsOf(int buffer)
{
    return g_anSheetRows[buffer == 1 ? 0 : 1];
}

int HLineThreshold()
{
    return g_nScannerMode == SCANNER_MODE_IMAGE ? 140 : 150;
}

int FilterWindow()
{
    if (g_nScannerMode == SCANNER_MODE_OMR) return 80;
    if (g_nScannerMode == SCANNER_MODE_IMAGE) return 160;
    return 133;
}

int VLineFilterWindow()
{
    return g_nScannerMode == SCANNER_MODE_OMR ? 80 : 160;
}
