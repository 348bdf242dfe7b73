// The bed-condition report's attention masks per family, and the count-to-window mapping of the module.
#include "BedStatus.h"

#include "ScannerState.h"

#include <cstring>

unsigned char g_abBedStatusMask[BED_STATUS_MASK_COUNT] = {};

void InitBedStatusMasks()
{
    std::memset(g_abBedStatusMask, 0xFF, sizeof g_abBedStatusMask);
    if (g_b7700xFamily) {
        g_abBedStatusMask[2] = 0x40;
        g_abBedStatusMask[4] = 0xFC;
        g_abBedStatusMask[6] = 0x4E;
        g_abBedStatusMask[7] = 0xEE;
        g_abBedStatusMask[8] = 0xEE;
        g_abBedStatusMask[9] = 0x0E;
    } else if (g_bOrbitalFamily) {
        g_abBedStatusMask[4] = 0x03;
        // Byte 5 bit 2 says the bed is clear: that alone is no condition to report.
        g_abBedStatusMask[5] = 0x0B;
    } else {
        g_abBedStatusMask[2] = 0x0F;
        g_abBedStatusMask[4] = 0xFC;
    }
}

void MapCountToWindow(int n, int& low, int& high)
{
    if (n <= 0) {
        low = high = 0;
    } else if (n == 1) {
        low = high = 1;
    } else if (n == 2) {
        low = 1;
        high = 2;
    } else if (n == 3) {
        low = 2;
        high = 4;
    } else if (n <= 13) {
        low = (3 * n + 2) / 4;
        high = 3 * n / 2;
        if (high > 15) high = 15;
    } else if (n == 14) {
        low = 11;
        high = 15;
    } else {
        low = 12;
        high = 15;
    }
}
