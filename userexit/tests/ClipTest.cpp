// The clip operations against the arguments the scanner link's FlxClipRegion received: alignment by model,
// depth and compression, the wide CCITT rule, the range checks, and the image state.
#include "ShellFixture.h"

#include "CurrentForm.h"
#include "ExitEntry.h"
#include "FeedlinkSim.h"
#include "ImageClip.h"
#include "ImageState.h"
#include "ResultCodes.h"

namespace {

struct ClipArgs {
    // The order in which FeedlinkSimLastClip fills its eight values; a and b are the two values
    // the caller passes through unchanged.
    int x, y, width, height, side, imageType, a, b;
};

ClipArgs LastClip()
{
    int v[8] = {};
    FeedlinkSimLastClip(v);
    return ClipArgs{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
}

class Clips : public ShellFixture {
protected:
    void SetUp() override
    {
        Enter(5);
        memset(&m_metrics0, 0, sizeof(m_metrics0));
        // Metrics side 1 is the shell's side 0: the shell always sends its side plus 1 to the
        // link.
        FlxGetImageMetrics(m_link, 1, &m_metrics0);
        ASSERT_EQ(m_metrics0.nOriginColumn, 0) << "side 0 starts at column 0 in the simulated link";
    }
    // Depth 2 with compression 3 is the state the image state starts in, so the next test starts
    // from it again.
    void TearDown() override { SetState(2, 3); }
    // Depth and compression codes, set in the order that every combination allows.
    void SetState(int depth, int compression)
    {
        ASSERT_EQ(SetImageCompression(0), UE_OK);
        ASSERT_EQ(SetImageDepth(depth), UE_OK);
        ASSERT_EQ(SetImageCompression(compression), UE_OK);
    }
    int ClipCalls() { return FeedlinkSimCallCount("FlxClipRegion"); }
    FLXIMAGEMETRICS m_metrics0;
};

struct AlignCase {
    const char* name;
    int modelFlags, depth, compression;
    int x, width, height;  // asked
    int alignedX, alignedWidth, alignedHeight, imageType;
};

TEST_F(Clips, PixelClipsAreAlignedForTheirDepthAndCompression)
{
    // The expected image type ORs a depth value (16, 32, 64 or 128) with a compression value (0,
    // 1, 2, 4 or 512). As examples of alignment, 1-bit with other model flags moves x 13 down to 8
    // and widens 10 to 16, while kind 2 stops at x 12 and keeps the height of 5.
    const AlignCase cases[] = {
        {"1-bit, other kind", 0x00, 0, 3, 13, 10, 5, 8, 16, 8, 16 | 2},
        {"1-bit, kind 2", 0x02, 0, 3, 13, 10, 5, 12, 16, 5, 16 | 2},
        {"8-bit CCITT G3, kind 0", 0x01, 2, 2, 13, 10, 5, 8, 16, 8, 64 | 1},
        {"8-bit kind 512, kind 2", 0x02, 3, 4, 13, 10, 5, 12, 16, 5, 128 | 512},
        {"4-bit, other kind", 0x00, 1, 0, 13, 10, 5, 12, 12, 6, 32},
        {"4-bit, kind 2", 0x02, 1, 1, 13, 9, 5, 12, 10, 6, 32 | 4},
        {"8-bit uncompressed: unchanged", 0x00, 2, 0, 13, 10, 5, 13, 10, 5, 64},
        {"8-bit PackBits: unchanged", 0x00, 3, 1, 13, 10, 5, 13, 10, 5, 128 | 4},
    };
    for (const AlignCase& c : cases) {
        m_records->Scanner()->modelFlags = c.modelFlags;
        SetState(c.depth, c.compression);
        int height = -1, width = -1;
        // 111 and 222 must reach the link unchanged as a and b.
        EXPECT_EQ(ClipPixelRegion(c.x, 20, 0, c.width, c.height, 111, 222, &height, &width), UE_OK) << c.name;
        const ClipArgs clip = LastClip();
        EXPECT_EQ(clip.x, c.alignedX) << c.name;
        // Rows are sent offset by the side's top row.
        EXPECT_EQ(clip.y, 20 + m_metrics0.nTopRow) << c.name;
        EXPECT_EQ(clip.width, c.alignedWidth) << c.name;
        EXPECT_EQ(clip.height, c.alignedHeight) << c.name;
        EXPECT_EQ(clip.side, 1) << c.name;
        EXPECT_EQ(clip.imageType, c.imageType) << c.name;
        EXPECT_EQ(clip.a, 111) << c.name;
        EXPECT_EQ(clip.b, 222) << c.name;
        EXPECT_EQ(width, c.alignedWidth) << c.name;
        EXPECT_EQ(height, c.alignedHeight) << c.name;
    }
}

TEST_F(Clips, SideOneCountsFromItsOriginBackwards)
{
    SetState(2, 0);
    FLXIMAGEMETRICS metrics1;
    memset(&metrics1, 0, sizeof(metrics1));
    FlxGetImageMetrics(m_link, 2, &metrics1);
    int height = 0, width = 0;
    ASSERT_EQ(ClipPixelRegion(100, 7, 1, 10, 4, 0, 0, &height, &width), UE_OK);
    const ClipArgs clip = LastClip();
    // On side 1, x counts from the side's origin back towards the left: 100 pixels in with width
    // 10 is origin - 110.
    EXPECT_EQ(clip.x, metrics1.nOriginColumn - 100 - 10);
    EXPECT_EQ(clip.side, 2);
    EXPECT_EQ(clip.y, 7 + metrics1.nTopRow);
}

TEST_F(Clips, DistanceClipsAlignUncompressedEightBitToo)
{
    SetState(2, 0);  // 8 bits, uncompressed
    int height = 0, width = 0;
    // resolution 200: factor 200 x 100 / 85 = 235; x 1000 mils -> 23 px, width 500 mils -> 11 px.
    ASSERT_EQ(ClipDistanceRegion(1000, 1000, 0, 0, 500, 500, 0, 0, &height, &width), UE_OK);
    ClipArgs clip = LastClip();
    // x 23 goes down to 16, and the right end 34 goes up to 48, so the width sent is 32; the
    // height becomes a multiple of 8.
    EXPECT_EQ(clip.x, 16);
    EXPECT_EQ(clip.width, 32);
    EXPECT_EQ(clip.height % 8, 0);
    EXPECT_EQ(width, 32);
    // The same pixels as a pixel clip stay as they are.
    ASSERT_EQ(ClipPixelRegion(23, 10, 0, 11, 5, 0, 0, &height, &width), UE_OK);
    clip = LastClip();
    EXPECT_EQ(clip.x, 23);
    EXPECT_EQ(clip.width, 11);

    // Unit 1: 254 tenths of a millimetre are 1000 mils.
    ASSERT_EQ(ClipDistanceRegion(254, 254, 0, 1, 127, 127, 0, 0, &height, &width), UE_OK);
    clip = LastClip();
    EXPECT_EQ(clip.x, 16);
    EXPECT_EQ(clip.width, 32);
    // Unit 2 exists for neither form and is refused.
    EXPECT_EQ(ClipDistanceRegion(1, 1, 0, 2, 1, 1, 0, 0, &height, &width), UE_BAD_UNIT);
}

TEST_F(Clips, WideEightBitCcittClipsGoOutAsPackBits)
{
    m_records->Scanner()->modelFlags = 0x02;  // kind 2: the width only goes up to a multiple of 8
    const struct {
        int compression, width, code, imageType, sentWidth;
    } cases[] = {
        {3, 1016, UE_OK, 64 | 2, 1016},
        {3, 1017, UE_CLIP_PACKBITS, 68, 1024},
        {2, 1017, UE_CLIP_PACKBITS, 68, 1024},
        {0, 1017, UE_OK, 64, 1017},
    };
    for (const auto& c : cases) {
        SetState(2, c.compression);
        int height = 0, width = 0;
        EXPECT_EQ(ClipPixelRegion(0, 0, 0, c.width, 10, 0, 0, &height, &width), c.code) << c.width;
        const ClipArgs clip = LastClip();
        EXPECT_EQ(clip.imageType, c.imageType) << c.width;
        EXPECT_EQ(clip.width, c.sentWidth) << c.width;
    }
}

TEST_F(Clips, PixelRangesAreCheckedBeforeTheLink)
{
    SetState(2, 0);
    const struct {
        int x, y, width, height, code;  // -1: passes the checks and reaches the link
    } cases[] = {
        {2047, 0, 1, 1, -1},         {2047, 0, 2, 1, UE_BAD_WIDTH}, {-1, 0, 1, 1, UE_BAD_X},
        {2048, 0, 1, 1, UE_BAD_X},   {0, 3000, 1, 119, -1},         {0, 3000, 1, 120, UE_BAD_HEIGHT},
        {0, 3120, 1, 1, UE_BAD_Y},   {0, -1, 1, 1, UE_BAD_Y},       {0, 0, 0, 5, UE_BAD_WIDTH},
        {0, 0, 5, 0, UE_BAD_HEIGHT},
    };
    for (const auto& c : cases) {
        const int before = ClipCalls();
        int height = -5, width = -5;
        const int code = ClipPixelRegion(c.x, c.y, 0, c.width, c.height, 0, 0, &height, &width);
        if (c.code == -1) {
            EXPECT_EQ(ClipCalls(), before + 1) << c.x << "," << c.y << " " << c.width << "x" << c.height;
            EXPECT_EQ(width, c.width);
        } else {
            EXPECT_EQ(code, c.code) << c.x << "," << c.y << " " << c.width << "x" << c.height;
            EXPECT_EQ(ClipCalls(), before) << "refused before the link";
            // A refused clip leaves the caller's out values as they were.
            EXPECT_EQ(width, -5) << "the out values stay";
        }
    }
    int height = 0, width = 0;
    EXPECT_EQ(ClipPixelRegion(0, 0, 2, 1, 1, 0, 0, &height, &width), UE_BAD_SIDE);
}

TEST_F(Clips, AllZeroClipsTheSidesWholeGrid)
{
    m_link->anOmrRows[0] = 12;
    SetState(2, 0);
    const int before = FeedlinkSimCallCount("FlxOmrToWorld");
    int height = 0, width = 0;
    const int code = ClipPixelRegion(0, 0, 0, 0, 0, 0, 0, &height, &width);
    // Either code is accepted here, since what matters is the size sent to the link.
    EXPECT_TRUE(code == UE_OK || code == UE_CLIP_REFUSED) << code;
    // An all-zero region asks the link for the grid's world position once.
    EXPECT_EQ(FeedlinkSimCallCount("FlxOmrToWorld"), before + 1);
    // The simulated link spans a quarter inch per cell at 200 dots per inch: 47 columns are 2350 pixels.
    EXPECT_EQ(width, 47 * 250 * 200 / 1000);
    EXPECT_EQ(LastClip().width, width);
}

TEST_F(Clips, CellBlocksAreCheckedAgainstTheGrid)
{
    m_link->anOmrRows[0] = 12;
    const struct {
        int column, row, columns, rows, code;
    } cases[] = {
        {0, 1, 1, 1, UE_BAD_COLUMN},     {48, 1, 1, 1, UE_BAD_COLUMN},    {1, 13, 1, 1, UE_BAD_ROW},
        {40, 1, 9, 1, UE_BLOCK_COLUMNS}, {1, 1, -1, 1, UE_BLOCK_COLUMNS}, {1, 10, 1, 4, UE_BLOCK_ROWS},
    };
    for (const auto& c : cases) {
        int height = 0, width = 0;
        EXPECT_EQ(ClipCellRegion(c.column, c.row, 0, c.columns, c.rows, 0, 0, &height, &width), c.code)
            << c.column << "," << c.row << " " << c.columns << "x" << c.rows;
    }
    // Blocks that end on the grid's last column or row pass the tests and reach the link.
    const struct {
        int column, row, columns, rows;
    } edges[] = {{40, 1, 8, 1}, {1, 10, 1, 3}, {47, 12, 1, 1}};
    for (const auto& e : edges) {
        const int before = ClipCalls();
        int height = 0, width = 0;
        const int code = ClipCellRegion(e.column, e.row, 0, e.columns, e.rows, 0, 0, &height, &width);
        EXPECT_TRUE(code == UE_OK || code == UE_CLIP_REFUSED)
            << e.column << "," << e.row << " " << e.columns << "x" << e.rows << ": " << code;
        EXPECT_EQ(ClipCalls(), before + 1) << e.column << "," << e.row << " " << e.columns << "x" << e.rows;
    }
    // Row 0 passes the row test (only rows below 0 fail it); the link has no such row to place.
    int height = 0, width = 0;
    const int conversions = FeedlinkSimCallCount("FlxOmrToWorld");
    // The link is asked to place row 0 and refuses it, so the clip is refused after one
    // conversion.
    EXPECT_EQ(ClipCellRegion(1, 0, 0, 1, 1, 0, 0, &height, &width), UE_CLIP_REFUSED);
    EXPECT_EQ(FeedlinkSimCallCount("FlxOmrToWorld"), conversions + 1);
    EXPECT_EQ(ClipCellRegion(1, -1, 0, 1, 1, 0, 0, &height, &width), UE_BAD_ROW);
}

TEST_F(Clips, ACellBlockTheLinkCannotPlaceIsNotClipped)
{
    SetState(2, 0);
    // The last clip is seeded so the test can see that a refusal does not replace it.
    SetLastClip(1, 11, 22);
    FLXDATA foreign;
    memset(&foreign, 0, sizeof(foreign));
    foreign.anOmrRows[0] = 12;
    SetLinkData(&foreign);  // the link places the cells of its own data block only
    const int conversions = FeedlinkSimCallCount("FlxOmrToWorld");
    const int clips = ClipCalls();
    int height = -7, width = -9;
    // The conversion is tried and fails, so no clip is sent to the link and neither out value is
    // set.
    EXPECT_EQ(ClipCellRegion(2, 3, 0, 4, 5, 0, 0, &height, &width), UE_CLIP_REFUSED);
    EXPECT_EQ(FeedlinkSimCallCount("FlxOmrToWorld"), conversions + 1);
    EXPECT_EQ(ClipCalls(), clips) << "nothing is clipped";
    EXPECT_EQ(height, -7) << "no size is known";
    EXPECT_EQ(width, -9);
    EXPECT_EQ(GetLastClipSide(), 1) << "the last clip stays";
    EXPECT_EQ(GetLastClipX(), 11);
    EXPECT_EQ(GetLastClipY(), 22);

    // The whole side through the pixel and distance forms comes to the same answer.
    EXPECT_EQ(ClipPixelRegion(0, 0, 0, 0, 0, 0, 0, &height, &width), UE_CLIP_REFUSED);
    EXPECT_EQ(ClipDistanceRegion(0, 0, 0, 1, 0, 0, 0, 0, &height, &width), UE_CLIP_REFUSED);
    EXPECT_EQ(ClipCalls(), clips);

    // A cell position the link cannot give leaves x and y as they were, in either unit.
    for (int unit : {0, 1}) {
        int x = 1000, y = 2000;
        // GetCellPosition still answers UE_OK when it cannot place the cell; only the unchanged x
        // and y show the failure.
        EXPECT_EQ(GetCellPosition(2, 3, 0, unit, &x, &y), UE_OK);
        EXPECT_EQ(x, 1000) << "unit " << unit;
        EXPECT_EQ(y, 2000) << "unit " << unit;
    }
}

// The smallest distance (in thousandths of an inch) that a factor turns into this many pixels.
int Distance(int pixels, int factor)
{
    // Rounds up, so the result always converts back to the same number of pixels: 23 pixels at a
    // factor of 235 give (230000 + 234) / 235 = 979, and 979 * 235 / 10000 is 23 while 978 gives
    // 22. Negative pixel counts are mirrored.
    return pixels >= 0 ? (pixels * 10000 + factor - 1) / factor : -Distance(-pixels, factor);
}

TEST_F(Clips, DistanceClipsStayInsideTheirSideOfTheImage)
{
    SetState(2, 1);                     // 8-bit PackBits: no alignment moves the pixels
    // 200 * 100 / 85 is 235.
    const int factor = 200 * 100 / 85;  // horizontal, both sides at 200
    FLXIMAGEMETRICS m[2];
    for (int side = 0; side < 2; ++side) {
        memset(&m[side], 0, sizeof(m[side]));
        FlxGetImageMetrics(m_link, side + 1, &m[side]);
    }
    // The vertical factor comes from the side's rows over the page length, so y distances convert
    // back to the rows asked.
    const int vertical = (m[0].nBottomRow - m[0].nTopRow) * 10000 / CurrentPage()->pageLength;
    ASSERT_GT(vertical, 0);
    ASSERT_EQ(m[0].nTopRow, 0);
    const int o1 = m[1].nOriginColumn;
    // Side 1's origin must lie near the right end for the side-1 cases below to fall inside the
    // image.
    ASSERT_GT(o1, 4095 - 100) << "side 1 counts back from the image's right end";
    // Pixel x, pixel width etc. of each case as distances; a side-1 x counts back from its origin.
    auto x1 = [&](int px, int pw) { return Distance(o1 - px - pw, factor); };
    const int w23 = Distance(23, factor), w1 = Distance(1, factor);
    const int y10 = Distance(10, vertical), h10 = Distance(10, vertical);
    const struct {
        const char* what;
        int x, y, side, width, height;
        int code;  // -1: passes the checks and reaches the link
    } cases[] = {
        {"side 0, x 2046 width 1", Distance(2046, factor), y10, 0, w1, h10, -1},
        {"side 0, x 2047 width 1", Distance(2047, factor), y10, 0, w1, h10, UE_BAD_WIDTH},
        {"side 0, x 2048", Distance(2048, factor), y10, 0, w1, h10, UE_BAD_X},
        {"side 0, x -1", -Distance(1, factor), y10, 0, w1, h10, UE_BAD_X},
        {"side 1, x 2048", x1(2048, 23), y10, 1, w23, h10, -1},
        {"side 1, x 2047", x1(2047, 23), y10, 1, w23, h10, UE_BAD_X},
        {"side 1, right end 4095", x1(4094, 1), y10, 1, w1, h10, -1},
        {"side 1, right end 4096", x1(4095, 1), y10, 1, w1, h10, UE_BAD_WIDTH},
        {"side 1, x 4096", x1(4096, 1), y10, 1, w1, h10, UE_BAD_X},
        {"side 1, width 0", x1(3000, 0), y10, 1, 0, h10, UE_BAD_WIDTH},
        {"y 1", Distance(2046, factor), Distance(1, vertical), 0, w1, h10, -1},
        {"y 0", Distance(2046, factor), 0, 0, w1, h10, UE_BAD_Y},
        {"y 3120", x1(3000, 23), Distance(3120, vertical), 1, w23, h10, UE_BAD_Y},
        {"y 3109 height 10", x1(3000, 23), Distance(3109, vertical), 1, w23, h10, -1},
        {"y 3110 height 10", x1(3000, 23), Distance(3110, vertical), 1, w23, h10, UE_BAD_HEIGHT},
        {"height 0", x1(3000, 23), y10, 1, w23, 0, UE_BAD_HEIGHT},
        // Two wrong at once: the first test in the order x, y, width, height answers.
        {"x and y", x1(2047, 23), 0, 1, w23, h10, UE_BAD_X},
        {"y and width", x1(3000, 0), 0, 1, 0, h10, UE_BAD_Y},
        {"width and height", x1(3000, 0), y10, 1, 0, 0, UE_BAD_WIDTH},
    };
    for (const auto& c : cases) {
        const int before = ClipCalls();
        int height = -5, width = -5;
        const int code = ClipDistanceRegion(c.x, c.y, c.side, 0, c.width, c.height, 0, 0, &height, &width);
        if (c.code == -1) {
            EXPECT_TRUE(code == UE_OK || code == UE_CLIP_REFUSED) << c.what << ": " << code;
            ASSERT_EQ(ClipCalls(), before + 1) << c.what;
            EXPECT_EQ(LastClip().side, c.side + 1) << c.what;
            // The out width is the width sent to the link.
            EXPECT_EQ(width, LastClip().width) << c.what;
        } else {
            EXPECT_EQ(code, c.code) << c.what;
            EXPECT_EQ(ClipCalls(), before) << c.what << ": refused before the link";
            EXPECT_EQ(width, -5) << c.what << ": the out values stay";
        }
    }
    // The side's edges where they were asked: x 2048 on side 1 is the clip's left column.
    int height = 0, width = 0;
    // The distances convert back exactly, so the clip lands on pixel 2048 with the asked width,
    // row and height.
    ClipDistanceRegion(x1(2048, 23), y10, 1, 0, w23, h10, 0, 0, &height, &width);
    EXPECT_EQ(LastClip().x, 2048);
    EXPECT_EQ(LastClip().width, 23);
    EXPECT_EQ(LastClip().y, 10);
    EXPECT_EQ(LastClip().height, 10);
}

TEST_F(Clips, TwoWrongArgumentsGiveTheCodeOfTheFirstTest)
{
    m_link->anOmrRows[0] = 12;
    m_link->anOmrRows[1] = 12;
    SetState(2, 1);
    const int before = ClipCalls();
    const struct {
        const char* what;
        // For cell clips the checks run gate, column, side, row, block columns, block rows.
        int gate, column, row, side, columns, rows, code;
    } cells[] = {
        {"gate and column", 6, 48, 1, 0, 1, 1, UE_WRONG_GATE},
        {"column and side", 5, 48, 1, 2, 1, 1, UE_BAD_COLUMN},
        {"side and row", 5, 1, 13, 2, 1, 1, UE_BAD_SIDE},
        {"row and block columns", 5, 1, 13, 0, -1, 1, UE_BAD_ROW},
        {"block columns and block rows", 5, 40, 10, 0, 9, 4, UE_BLOCK_COLUMNS},
    };
    for (const auto& c : cells) {
        Enter(c.gate);
        int height = 0, width = 0;
        EXPECT_EQ(ClipCellRegion(c.column, c.row, c.side, c.columns, c.rows, 0, 0, &height, &width), c.code) << c.what;
    }
    const struct {
        const char* what;
        // For pixel clips they run gate, side, x, y, width, height.
        int gate, x, y, side, width, height, code;
    } pixels[] = {
        {"gate and side", 2, 0, 0, 2, 1, 1, UE_WRONG_GATE},
        {"side and x", 5, -1, 0, 2, 1, 1, UE_BAD_SIDE},
        {"x and y", 5, -1, -1, 0, 1, 1, UE_BAD_X},
        {"y and width", 5, 0, 3120, 0, 0, 1, UE_BAD_Y},
        {"width and height", 5, 5, 0, 0, 0, 0, UE_BAD_WIDTH},
    };
    for (const auto& c : pixels) {
        Enter(c.gate);
        int height = 0, width = 0;
        EXPECT_EQ(ClipPixelRegion(c.x, c.y, c.side, c.width, c.height, 0, 0, &height, &width), c.code) << c.what;
    }
    Enter(5);
    int height = 0, width = 0;
    // Distance clips check the side before the unit, and the unit before the all-zero whole-side
    // case.
    EXPECT_EQ(ClipDistanceRegion(1, 1, 2, 2, 1, 1, 0, 0, &height, &width), UE_BAD_SIDE) << "side and unit";
    EXPECT_EQ(ClipDistanceRegion(0, 0, 0, 2, 0, 0, 0, 0, &height, &width), UE_BAD_UNIT) << "unit and the whole side";
    int px = 0, py = 0;
    EXPECT_EQ(DistanceToPixels(1, 1, 2, 2, &px, &py), UE_BAD_SIDE) << "side and unit";
    Enter(6);
    EXPECT_EQ(DistanceToPixels(1, 1, 2, 2, &px, &py), UE_WRONG_GATE) << "gate and side";
    // None of the refused calls may have reached the link.
    EXPECT_EQ(ClipCalls(), before) << "every case was refused before the link";
}

TEST_F(Clips, ImagesOffWinsOverEveryOtherTest)
{
    // Images switched off for side 0 are reported before the gate test: gate 1 still answers
    // UE_IMAGES_OFF for side 0, but UE_WRONG_GATE for side 1.
    m_records->Application()->imageOff = IMAGE_OFF_SIDE0;
    Enter(1);
    int height = 0, width = 0;
    EXPECT_EQ(ClipPixelRegion(0, 0, 0, 1, 1, 0, 0, &height, &width), UE_IMAGES_OFF);
    EXPECT_EQ(ClipCellRegion(1, 1, 0, 1, 1, 0, 0, &height, &width), UE_IMAGES_OFF);
    EXPECT_EQ(ClipDistanceRegion(0, 0, 0, 0, 1, 1, 0, 0, &height, &width), UE_IMAGES_OFF);
    EXPECT_EQ(ClipPixelRegion(0, 0, 1, 1, 1, 0, 0, &height, &width), UE_WRONG_GATE);
    m_records->Application()->imageOff = IMAGE_OFF_SIDE1;
    Enter(5);
    EXPECT_EQ(ClipPixelRegion(0, 0, 1, 1, 1, 0, 0, &height, &width), UE_IMAGES_OFF);
}

TEST_F(Clips, ARefusedClipIsStillTheLastClip)
{
    SetState(2, 0);
    FLXDATA foreign;
    memset(&foreign, 0, sizeof(foreign));
    SetLinkData(&foreign);  // not the link's own block: the link refuses
    int height = 0, width = 0;
    // The last clip is recorded before the link refuses it, and with the caller's side 0 rather
    // than the 1 sent to the link.
    EXPECT_EQ(ClipPixelRegion(40, 30, 0, 8, 8, 0, 0, &height, &width), UE_CLIP_REFUSED);
    EXPECT_EQ(GetLastClipX(), 40);
    EXPECT_EQ(GetLastClipY(), 30);
    EXPECT_EQ(GetLastClipSide(), 0);
}

TEST_F(Clips, DistanceToPixelsReportsTheSideAndTheImage)
{
    int px = 0, py = 0;
    EXPECT_EQ(DistanceToPixels(1000, 1000, 0, 0, &px, &py), UE_OK);
    // 1000 mils at the factor of 235 is 23 pixels.
    EXPECT_EQ(px, 1000 * 235 / 10000);
    EXPECT_EQ(py, 1000 * m_metrics0.nYResolution * 10 / 10000);
    // An x past the side's half of the image is reported before a y past the image's height is.
    EXPECT_EQ(DistanceToPixels(200000, 1000, 0, 0, &px, &py), UE_X_OUTSIDE_SIDE);
    EXPECT_EQ(DistanceToPixels(200000, 900000, 0, 0, &px, &py), UE_Y_OUTSIDE_IMAGE);
    EXPECT_EQ(DistanceToPixels(1000, 1000, 1, 0, &px, &py), UE_OK);
    // Side 1 counts pixels back from the image's right edge.
    EXPECT_EQ(px, m_metrics0.nImageWidth - 23);
    // Unit 3 is refused.
    EXPECT_EQ(DistanceToPixels(1000, 1000, 0, 3, &px, &py), UE_BAD_UNIT);
}

TEST_F(Clips, DistanceToPixelsAtTheEdgesOfTheSideAndTheImage)
{
    const int factor = 200 * 100 / 85;
    const int half = m_metrics0.nImageWidth / 2;
    const int vertical = m_metrics0.nYResolution * 10;
    const int inside = Distance(10, vertical);
    const struct {
        int x, y, side, code, px;
    } cases[] = {
        {Distance(half, factor), inside, 0, UE_OK, half},
        {Distance(half + 1, factor), inside, 0, UE_X_OUTSIDE_SIDE, half + 1},
        {Distance(half, factor), inside, 1, UE_OK, m_metrics0.nImageWidth - half},
        {Distance(half + 1, factor), inside, 1, UE_X_OUTSIDE_SIDE, m_metrics0.nImageWidth - half - 1},
        {0, Distance(m_metrics0.nImageHeight, vertical), 0, UE_OK, 0},
        {0, Distance(m_metrics0.nImageHeight + 1, vertical), 0, UE_Y_OUTSIDE_IMAGE, 0},
    };
    for (const auto& c : cases) {
        int px = -1, py = -1;
        EXPECT_EQ(DistanceToPixels(c.x, c.y, c.side, 0, &px, &py), c.code) << c.x << "," << c.y << " side " << c.side;
        EXPECT_EQ(px, c.px) << c.x << "," << c.y << " side " << c.side;
    }
}

TEST_F(Clips, CellPositionInTenthsOfAMillimetre)
{
    m_link->anOmrRows[0] = 5;
    int x = 0, y = 0;
    EXPECT_EQ(GetCellPosition(3, 3, 0, 1, &x, &y), UE_OK);
    // 1000 mils in tenths of a millimetre is 254.
    EXPECT_EQ(x, 254);  // the link puts cell 3 at 1000 mils
    EXPECT_EQ(y, 254);
}

class ImageStateTest : public ShellFixture {
protected:
    void SetUp() override { Enter(5); }
};

TEST_F(ImageStateTest, DepthAndCompressionGoTogether)
{
    // The image state starts at depth 2 with compression 3.
    EXPECT_EQ(GetImageDepth(), 2);
    EXPECT_EQ(GetImageCompression(), 3);
    const struct {
        bool depth;
        int code, result, depthAfter, compressionAfter;
    } steps[] = {
        {true, 1, UE_DEPTH_COMPRESSION_CLASH, 2, 3},
        {false, 0, UE_OK, 2, 0},
        {true, 1, UE_OK, 1, 0},
        {false, 3, UE_DEPTH_COMPRESSION_CLASH, 1, 0},
        {false, 4, UE_DEPTH_COMPRESSION_CLASH, 1, 0},
        {false, 1, UE_OK, 1, 1},
        {true, 4, UE_BAD_DEPTH, 1, 1},
        {false, 5, UE_BAD_COMPRESSION, 1, 1},
        {true, 2, UE_OK, 2, 1},
        {false, 3, UE_OK, 2, 3},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(s.depth ? SetImageDepth(s.code) : SetImageCompression(s.code), s.result)
            << (s.depth ? "depth " : "compression ") << s.code;
        EXPECT_EQ(GetImageDepth(), s.depthAfter);
        EXPECT_EQ(GetImageCompression(), s.compressionAfter);
    }
    // Depth values 16, 32 and 128 give 1, 4 and 8 bits per pixel.
    EXPECT_EQ(GetBitsPerPixel(16), 1);
    EXPECT_EQ(GetBitsPerPixel(32), 4);
    EXPECT_EQ(GetBitsPerPixel(128), 8);
    // 1000 mils at a factor of 2000 are 1000 * 2000 / 10000 = 200 pixels, and unit 1 turns 254
    // tenths of a millimetre into the same 1000 mils.
    EXPECT_EQ(ScaleToPixels(0, 1000, 2000), 200);
    EXPECT_EQ(ScaleToPixels(1, 254, 2000), 200);
    Enter(99);
    // Gate 99 refuses both setters, and the depth stays at 2.
    EXPECT_EQ(SetImageDepth(0), UE_WRONG_GATE);
    EXPECT_EQ(SetImageCompression(0), UE_WRONG_GATE);
    EXPECT_EQ(GetImageDepth(), 2);
}

}  // namespace
