// The user-exit side of the link: OMR cells in the data block, cell mapping, image metrics, clips.
#include <gtest/gtest.h>

#include <stddef.h>

#include "FeedlinkTestSupport.h"

class UserExitSide : public ::testing::Test {
protected:
    // Loads a scenario with a 7700x family and a 40 by 50 OMR grid, then selects the device and
    // runs one digitize that has to end with 0x10000, so every test starts with data_ filled and a
    // page taken.
    void SetUp() override
    {
        ASSERT_TRUE(UseScenario("family 7700x\nomr 40 50\n"));
        ASSERT_EQ(0, Select7700x(2, &data_));
        ASSERT_EQ(0x10000, Digitize(0));
        ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
    }
    // Restores the default scenario so the next fixture or suite does not inherit the OMR grid
    // loaded here.
    void TearDown() override { UseDefaultScenario(); }
    FLXDATA* data_ = nullptr;
};

TEST_F(UserExitSide, OmrGridLivesInTheDataBlockAtItsOffsets)
{
    EXPECT_EQ(40, FlxGetOMRLength(0));
    EXPECT_EQ(40, FlxGetOMRLength(1));
    const unsigned char* block = reinterpret_cast<const unsigned char*>(data_);
    // The second number of the scenario's "omr 40 50" line is expected as an int32 at both byte
    // offsets 76 and 80 of the block.
    EXPECT_EQ(50, *reinterpret_cast<const int32_t*>(block + 76));
    EXPECT_EQ(50, *reinterpret_cast<const int32_t*>(block + 80));
    EXPECT_EQ(88u, offsetof(FLXDATA, abOmrCells));
    EXPECT_EQ(0, FlxBuildBubbles(data_, 1, 1, 1, 1, 40, 50, 0));
    EXPECT_EQ(0, FlxBuildBubbles(data_, 1, 0x81, 1, 1, 40, 50 | 0x80, 0));
    // Both halves of abOmrCells are checked after the two builds: no cell may map to 205, which
    // CellValues shows FlxImgVal returns for a 0 cell.
    for (int side = 0; side < 2; ++side)
        for (int cell = 0; cell < 40 * 50; ++cell) ASSERT_NE(205, FlxImgVal(data_->abOmrCells[side][cell], 0));
    // One column more than the scenario's 40 is refused.
    EXPECT_NE(0, FlxBuildBubbles(data_, 1, 1, 1, 1, 41, 50, 0));
    // A second argument of 0 is refused where 1 is accepted.
    EXPECT_NE(0, FlxBuildBubbles(data_, 0, 1, 1, 1, 40, 50, 0));
    data_->anOmrRows[0] = 100000;  // a caller's edit cannot make the link write past the grid
    // With the row count edited to 100000, the matching request is still refused instead of being
    // honoured.
    EXPECT_NE(0, FlxBuildBubbles(data_, 1, 1, 1, 1, 40, 100000, 0));
    data_->anOmrRows[0] = 50;
}

TEST_F(UserExitSide, CellValues)
{
    // FlxImgVal results for cells 0, 15, 70 and 255; 15 and 255 give the same 15.
    EXPECT_EQ(205, FlxImgVal(0, 0));
    EXPECT_EQ(15, FlxImgVal(15, 0));
    EXPECT_EQ(4, FlxImgVal(70, 0));
    EXPECT_EQ(15, FlxImgVal(255, 0));
}

TEST_F(UserExitSide, CellsToWorldAndImageMetrics)
{
    int x = -1, y = -1, w = -1, h = -1, u[4];
    ASSERT_EQ(0, FlxOmrToWorld(data_, 2, 3, 2, 3, &x, &y, &w, &h, &u[0], &u[1], &u[2], &u[3], 8, 11000, 0, 1700));
    EXPECT_EQ(750, x);
    EXPECT_EQ(1000, y);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    int w1 = 0;
    // The same call with 0x80 set on two arguments and a last-but-four argument of 1 must give a
    // width that is a multiple of 8.
    ASSERT_EQ(0, FlxOmrToWorld(data_, 1, 1 | 0x80, 3, 1 | 0x80, &x, &y, &w1, &h, &u[0], &u[1], &u[2], &u[3], 1, 11000,
                               0, 1700));
    EXPECT_EQ(0, w1 % 8);
    FLXIMAGEMETRICS m = {};
    ASSERT_EQ(0, FlxGetImageMetrics(data_, 1, &m));
    EXPECT_EQ(4096, m.nImageWidth);
    EXPECT_EQ(GetScannerMetrics(4), m.nImageHeight);
    EXPECT_GT(m.nXResolution, 0);
    EXPECT_EQ(0, m.nOriginColumn);
    EXPECT_EQ(m.nImageHeight - 1, m.nBottomRow);
    ASSERT_EQ(0, FlxGetImageMetrics(data_, 2, &m));
    // Side 2's origin column is 4096, the image width reported for side 1.
    EXPECT_EQ(4096, m.nOriginColumn);
    // Only sides 1 and 2 are accepted; side 3 and a null metrics pointer are refused.
    EXPECT_NE(0, FlxGetImageMetrics(data_, 3, &m));
    EXPECT_NE(0, FlxGetImageMetrics(data_, 1, nullptr));
}

TEST_F(UserExitSide, ClipRegionRecordsItsArgumentsAndRefusesClipsOutsideTheImage)
{
    int v[8] = {};
    // Before any clip the recorder reports 0, and 1 once a clip has been made.
    EXPECT_EQ(0, FeedlinkSimLastClip(v));
    EXPECT_EQ(0, FlxClipRegion(data_, 100, 200, 64, 32, 1, 66, 7, 9));
    ASSERT_EQ(1, FeedlinkSimLastClip(v));
    const int expected[8] = {100, 200, 64, 32, 1, 66, 7, 9};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(expected[i], v[i]) << i;
    // Column 4090 plus width 16 runs past the 4096-wide image, so the clip is refused.
    EXPECT_NE(0, FlxClipRegion(data_, 4090, 0, 16, 8, 2, 68, 0, 0));
    FeedlinkSimLastClip(v);
    EXPECT_EQ(4090, v[0]);  // recorded even when refused
    // A fifth argument of 3 is refused, as side 3 is in FlxGetImageMetrics.
    EXPECT_NE(0, FlxClipRegion(data_, 0, 0, 16, 8, 3, 66, 0, 0));
    // Starting four rows above the image height with a height of 8 runs past the bottom row.
    EXPECT_NE(0, FlxClipRegion(data_, 0, GetScannerMetrics(4) - 4, 16, 8, 1, 66, 0, 0));
}

TEST_F(UserExitSide, PositionAndSkewValues)
{
    uint16_t p4 = 0, p5 = 0, p6 = 0, p7 = 0, p11 = 0, p12 = 0;
    uint32_t p8 = 0, p9 = 0, p10 = 0;
    ASSERT_EQ(0, GetPositionAndSizeValues(0, 300, 400, &p4, &p5, &p6, &p7, &p8, &p9, &p10, &p11, &p12));
    EXPECT_EQ(300, p4);
    EXPECT_EQ(400, p5);
    // p8 and p9 are expected to be the position times 1000 divided by p11 and p12; for instance
    // 300 * 1000 / 200 would be 1500.
    EXPECT_EQ(300u * 1000 / p11, p8);
    EXPECT_EQ(400u * 1000 / p12, p9);
    // Call 1 is expected to succeed with every output pointer null.
    EXPECT_EQ(0, GetPositionAndSizeValues(1, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr));
    uint16_t skew = 9, x = 0, lead = 0, outboard = 0;
    ASSERT_EQ(0, GetAdaptiveSkewAndXValues(0, &skew, &x, &lead, &outboard, 0));
    int t = 0, l = 0, g = 0, o = 0;
    ASSERT_EQ(1, FlxStatusOf(GetPageMargins(0, 0, &t, &l, &g, &o)));
    // The skew call's x, lead and outboard values are expected to equal the gutter, left and
    // outboard margins that GetPageMargins reports for page 0.
    EXPECT_EQ(g, x);
    EXPECT_EQ(l, lead);
    EXPECT_EQ(o, outboard);
    // Index 2 is refused where 0 is accepted.
    EXPECT_NE(0, GetAdaptiveSkewAndXValues(2, &skew, &x, &lead, &outboard, 0));
}
