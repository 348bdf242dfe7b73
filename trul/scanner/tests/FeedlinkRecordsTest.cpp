/*
 * Checks the Feedlink record helpers. They pack a 32-bit status word from two 16-bit halves and
 * split it again, read one bit of a bed-status byte with bounds checks, and place the data block's
 * fields at fixed byte offsets.
 */
#include "Feedlink.h"

#include <gtest/gtest.h>

TEST(FeedlinkRecords, StatusWordHalves)
{
    const int word = FlxMakeStatusWord(1, 13);
    // The status goes in the high half and the code in the low half: (1 << 16) | 13 = 0x0001000D.
    EXPECT_EQ(0x0001000D, word);
    EXPECT_EQ(1, FlxStatusOf(word));
    EXPECT_EQ(13, FlxCodeOf(word));
    // A negative word still splits into two unsigned 16-bit halves.
    EXPECT_EQ(0xFFFF, FlxStatusOf(-1));
    EXPECT_EQ(0xFFFF, FlxCodeOf(-1));
    EXPECT_EQ(2, FlxStatusOf(FlxMakeStatusWord(2, 0)));
    // A word below 0x10000 has an empty high half, so its status is 0.
    EXPECT_EQ(0, FlxStatusOf(7));
}

TEST(FeedlinkRecords, BedBitsAndBounds)
{
    FLXBEDSTATUS status = {};
    status.abStatus[4] = 0x01;
    status.abStatus[2] = 0xC0;
    status.abStatus[19] = 0x80;
    EXPECT_EQ(1, FlxBedBit(status, 4, 0));
    EXPECT_EQ(0, FlxBedBit(status, 4, 1));
    EXPECT_EQ(1, FlxBedBit(status, 2, 6));
    EXPECT_EQ(1, FlxBedBit(status, 2, 7));
    EXPECT_EQ(1, FlxBedBit(status, 19, 7));
    // Byte index 20 lies past the last byte used here (19), and -1 and bit 8 are out of range:
    // each reads as 0 rather than touching memory.
    EXPECT_EQ(0, FlxBedBit(status, 20, 0));
    EXPECT_EQ(0, FlxBedBit(status, -1, 0));
    EXPECT_EQ(0, FlxBedBit(status, 4, 8));
}

TEST(FeedlinkRecords, DataBlockFieldsSitAtTheirOffsets)
{
    // The offsets every caller relies on, read back through raw bytes of a real block.
    static FLXDATA data = {};
    unsigned char* base = reinterpret_cast<unsigned char*>(&data);
    data.dwFeatures = 0x00400000u;
    data.anOmrRows[1] = 0x11223344;
    data.abOmrCells[1][0] = 0x5A;
    data.bPickByte = 0xA5;
    // The feature word is stored little-endian, so 0x00400000 puts 0x40 in its third byte, offset
    // 2.
    EXPECT_EQ(0x40, base[2]);
    EXPECT_EQ(0x44, base[80]);
    EXPECT_EQ(0x5A, base[10088]);
    EXPECT_EQ(0xA5, base[0x4E78]);
}
