// The attention masks of each family and the count-to-window mapping.
#include "BedStatusTestSupport.h"

// For each family the mask array is zeroed before InitBedStatusMasks, so a byte the init leaves
// unset reads 0 here instead of the previous family's value.
TEST(BedStatusMasks, EachFamilysMasks)
{
    struct Case {
        Family family;
        unsigned char masks[BED_STATUS_MASK_COUNT];
    };
    const Case cases[] = {
        {Family::Wicker7700x,
         {0xFF, 0xFF, 0x40, 0xFF, 0xFC, 0xFF, 0x4E, 0xEE, 0xEE, 0x0E, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        // Byte 5: jam and the unnamed low bits, not the clear bed (bit 2).
        {Family::Orbital,
         {0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x0B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Family::Twain,
         {0xFF, 0xFF, 0x0F, 0xFF, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        ResetScannerState();
        SetFamily(c.family);
        std::memset(g_abBedStatusMask, 0, sizeof g_abBedStatusMask);
        InitBedStatusMasks();
        // All BED_STATUS_MASK_COUNT bytes are compared, and the message names the family and byte
        // of any mismatch.
        for (int i = 0; i < BED_STATUS_MASK_COUNT; ++i)
            EXPECT_EQ(g_abBedStatusMask[i], c.masks[i]) << "family " << static_cast<int>(c.family) << " byte " << i;
    }
    // The scanner state and masks are cleared again so later tests do not start with the last
    // family's masks.
    ResetScannerState();
    std::memset(g_abBedStatusMask, 0, sizeof g_abBedStatusMask);
}

TEST(MapCountToWindow, TheWindowOfEachCount)
{
    struct Case {
        int n, low, high;
    };
    // Counts at or below 0 give the window 0..0, and from 15 upward the window stays at 12..15;
    // between those it grows, for example 3 gives 2..4 and 8 gives 6..12.
    const Case cases[] = {
        {-7, 0, 0},   {0, 0, 0},    {1, 1, 1},    {2, 1, 2},    {3, 2, 4},      {4, 3, 6},   {5, 4, 7},
        {6, 5, 9},    {7, 5, 10},   {8, 6, 12},   {9, 7, 13},   {10, 8, 15},    {11, 8, 15}, {12, 9, 15},
        {13, 10, 15}, {14, 11, 15}, {15, 12, 15}, {16, 12, 15}, {1000, 12, 15},
    };
    for (const Case& c : cases) {
        // Both outputs start at -1, so a case where MapCountToWindow leaves one unset fails.
        int low = -1, high = -1;
        MapCountToWindow(c.n, low, high);
        EXPECT_EQ(low, c.low) << c.n;
        EXPECT_EQ(high, c.high) << c.n;
    }
}
