// The simulated scanner's own logic, natively (under the sanitizers): measurements on its pictures and the
// bed record of each family.
#include <gtest/gtest.h>

#include "BedStatus.h"
#include "Measure.h"
#include "SheetImages.h"
#include "Simulator.h"

using namespace feedsim;

TEST(BedStatusRecord, EachFamilyPutsItsBits)
{
    // One state drives every family's encoder, so the asserts show where each family puts the same
    // facts.
    BedState s;
    s.ready = true;
    s.hopperEmpty = true;
    s.bedClear = false;
    s.readComplete = true;
    // 0x2B is 43 mils. The Orbital record splits it into nibbles, 0x02 in byte 13 and 0x0B in byte
    // 14, while the 7700x record stores the raw thicknessCount (200) in byte 13.
    s.thicknessMils = 0x2B;
    s.thicknessCount = 200;
    uint8_t b[20];
    EncodeBedStatus(Family::Model7700x, s, b);
    EXPECT_EQ(0x03, b[4]);  // ready, hopper empty
    EXPECT_EQ(0x80, b[2]);  // end of page, normal
    EXPECT_EQ(0x00, b[5]);  // a sheet on the bed
    EXPECT_EQ(200, b[13]);
    EXPECT_EQ(0, b[1] & 0x10);  // byte 4 bit 1 means an empty hopper
    EncodeBedStatus(Family::Orbital, s, b);
    // Orbital's ready bit is inverted: bit 0 of byte 7 is clear while ready and set once ready
    // becomes false below.
    EXPECT_EQ(0x02, b[7]);  // ready (bit 0 clear), hopper empty
    EXPECT_EQ(0x08, b[4]);  // read complete ends the display wait
    EXPECT_EQ(0x02, b[13]);
    EXPECT_EQ(0x0B, b[14]);
    s.readAbnormal = true;
    s.ready = false;
    EncodeBedStatus(Family::Orbital, s, b);
    EXPECT_EQ(0x08, b[5] & 0x08);
    EXPECT_EQ(0x01, b[7] & 0x01);
    EncodeBedStatus(Family::Twain, s, b);
    // With readAbnormal set, Twain reports both end of page and abnormal end in byte 2 (bits 7 and
    // 6).
    EXPECT_EQ(0xC0, b[2]);
    EXPECT_EQ(0x02, b[4]);
}

TEST(CalibrationSheet, MarksAreFoundWhereTheyWereDrawn)
{
    // 3 families x 3 geometries x 2 heads. Each picture must yield exactly the 11 drawn marks,
    // with threshold 90, at the row, column and pitch CalibrationTrack gives for that track.
    for (Family family : {Family::Model7700x, Family::Orbital, Family::Twain}) {
        for (int geometry : {1, 2, 3}) {
            SheetSpec sheet;
            sheet.kind = SheetSpec::Kind::Calibration;
            sheet.marks = 11;
            RenderSetup setup;
            setup.geometry = geometry;
            int rows = GeometryRows(geometry);
            std::vector<uint8_t> image;
            RenderCalibration(sheet, setup, family, &image, rows);
            for (int head = 0; head < 2; ++head) {
                std::vector<FLXTMPOS> marks;
                FindTimingMarks(image.data(), rows, head, 90, kMaxTimingMarks, &marks);
                ASSERT_EQ(11u, marks.size()) << (int)family << " " << geometry << " " << head;
                TimingTrack t = CalibrationTrack(family, geometry, head, 11);
                EXPECT_EQ(t.firstRow, marks[0].nRow);
                EXPECT_EQ(t.column, marks[0].nColumn);
                // The eleventh mark lies 10 pitches below the first, so the marks are evenly
                // spaced.
                EXPECT_EQ(t.firstRow + 10 * t.pitch, marks[10].nRow);
            }
        }
    }
}

TEST(CalibrationSheet, ManyMarksStayOnTheSheetAndTheTableIsBounded)
{
    SheetSpec sheet;
    sheet.kind = SheetSpec::Kind::Calibration;
    // The largest mark count the parser allows (101). All of them must fit within the sheet's
    // rows.
    sheet.marks = 101;
    RenderSetup setup;
    setup.geometry = 1;
    int rows = GeometryRows(1);
    std::vector<uint8_t> image;
    RenderCalibration(sheet, setup, Family::Model7700x, &image, rows);
    std::vector<FLXTMPOS> marks;
    FindTimingMarks(image.data(), rows, 0, 90, kMaxTimingMarks, &marks);
    EXPECT_EQ(101u, marks.size());
    // The fifth argument caps the table: with 40, only 40 of the 101 marks are returned.
    FindTimingMarks(image.data(), rows, 0, 90, 40, &marks);
    EXPECT_EQ(40u, marks.size());
}

TEST(Margins, MeasuredOnBothSides)
{
    // A synthetic picture 1000 rows high and dark (10). Rows 100 to 899 are bright (230) in two
    // bands, columns 12 to 1989 and 2100 to 4083, one per head.
    std::vector<uint8_t> image((size_t)kImageColumns * 1000, 10);
    for (int r = 100; r < 900; ++r)
        for (int c = 0; c < kImageColumns; ++c)
            if ((c >= 12 && c < 1990) || (c >= 2100 && c < 4084)) image[(size_t)r * kImageColumns + c] = 230;
    Margins m;
    ASSERT_TRUE(MeasureMargins(image.data(), 1000, 2, 0, &m));
    // Leading and trailing are the first and last bright rows, 100 and 899.
    EXPECT_EQ(100, m.leading);
    EXPECT_EQ(899, m.trailing);
    EXPECT_EQ(12, m.guide);
    EXPECT_EQ(1989, m.outboard);
    ASSERT_TRUE(MeasureMargins(image.data(), 1000, 2, 1, &m));
    // On head 1 the guide edge is the far column, 4083, and outboard is the inner one, 2100: the
    // reverse of head 0.
    EXPECT_EQ(4083, m.guide);
    EXPECT_EQ(2100, m.outboard);
    std::vector<uint8_t> dark((size_t)kImageColumns * 100, 10);
    // With no bright pixel there is no page, and MeasureMargins reports failure.
    EXPECT_FALSE(MeasureMargins(dark.data(), 100, 2, 0, &m));
}
