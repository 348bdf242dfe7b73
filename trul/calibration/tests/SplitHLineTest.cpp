// The three-span horizontal-line finder: rows and spans per mode, the compact profile, its misses.
#include <gtest/gtest.h>

#include "ScannerState.h"
#include "SheetBuffer.h"
#include "SpareFinders.h"

namespace {

struct Profiles {
    int raw[PROFILE_LENGTH] = {};
    int filtered[PROFILE_LENGTH] = {};
    Profiles()
    {
        for (int& v : filtered) v = -7;
    }
};

// c = 100, d = 800, e = 1500: in modes 1 and 2 the spans are 136-231, 460-763 and 836-1463 (1028 columns).
const int C = 100, D = 800, E = 1500;

struct Split {
    int result;
    int position;
};

Split Find(Profiles& p, int edgeRow = 100, int buffer = 1)
{
    ProfileStats stats;
    Split s;
    s.position = 0;
    s.result = FindSplitHLine(buffer, stats, edgeRow, C, D, E, s.position, p.raw, p.filtered);
    return s;
}

}  // namespace

TEST(FindSplitHLine, WalksOnlyTheThreeSpansIntoTheCompactProfile)
{
    SheetBuffers sheet(3120, 230);
    g_nScannerMode = SCANNER_MODE_OMR;
    sheet.Fill(1, 0, 700, 4096, 1, 60);
    // Between and around the spans the line may be missing: those columns are not looked at.
    sheet.Fill(1, 120, 700, 16, 1, 230);   // 120-135
    sheet.Fill(1, 232, 700, 228, 1, 230);  // 232-459
    sheet.Fill(1, 764, 700, 72, 1, 230);   // 764-835
    sheet.Fill(1, 1464, 700, 100, 1, 230);
    // Each span's samples are told apart by a step-down of the line in one column of it.
    sheet.At(1, 701, 200) = 50;
    sheet.At(1, 701, 600) = 50;
    sheet.At(1, 701, 1000) = 50;
    Profiles p;
    const Split s = Find(p);
    ASSERT_EQ(1, s.result);
    EXPECT_EQ(700, s.position);
    EXPECT_EQ(701, p.raw[200]);
    EXPECT_EQ(701, g_aSplitLineProfile[200 - 136]);
    EXPECT_EQ(701, g_aSplitLineProfile[96 + 600 - 460]);
    EXPECT_EQ(701, g_aSplitLineProfile[96 + 304 + 1000 - 836]);
    EXPECT_EQ(700, g_aSplitLineProfile[1027]);
    // The reduction runs over compact indices 0 to 1026: the last sample takes no part.
    EXPECT_EQ(700, p.filtered[1026]);
    EXPECT_EQ(-7, p.filtered[1027]);
}

TEST(FindSplitHLine, AMissOnASpansFirstColumnOrTheEleventhInARowFails)
{
    struct Case {
        int firstMissing, count;
        int result, position;
    };
    const Case cases[] = {
        {136, 1, 0, 136},  {460, 1, 0, 460},  {836, 1, 0, 836}, {835, 1, 1, 700},
        {500, 10, 1, 700}, {500, 11, 0, 510}, {226, 6, 1, 700},  // the end of the first span; the second span's first
                                                                 // column hits
    };
    for (const Case& c : cases) {
        SheetBuffers sheet(3120, 230);
        g_nScannerMode = SCANNER_MODE_IMAGE;  // rows 1240-1599, line pixel < 140
        sheet.Fill(1, 0, 1300, 4096, 1, 139);
        sheet.Fill(1, c.firstMissing, 1300, c.count, 1, 140);
        Profiles p;
        const Split s = Find(p);
        EXPECT_EQ(c.result, s.result) << c.firstMissing << " x " << c.count;
        EXPECT_EQ(c.result ? 1300 : c.position, s.position) << c.firstMissing << " x " << c.count;
    }
}

TEST(FindSplitHLine, RowsPerModeFromTheEdgeRow)
{
    struct Case {
        int mode, near, far;
    };
    for (const Case& c : {Case{1, 570, 750}, Case{2, 1140, 1500}, Case{3, 750, 1250}, Case{4, 950, 1250}}) {
        for (int row : {c.near, c.far - 1, c.near - 1, c.far}) {
            SheetBuffers sheet(3120, 230);
            g_nScannerMode = c.mode;
            sheet.Fill(1, 0, 50 + row, 4096, 1, 20);
            Profiles p;
            const Split s = Find(p, 50);
            const bool inside = row >= c.near && row < c.far;
            EXPECT_EQ(inside ? 1 : 0, s.result) << "mode " << c.mode << " row " << row;
            if (!inside) {
                EXPECT_EQ(C + (c.mode <= 2 ? 36 : 30), s.position) << "mode " << c.mode;
            }
        }
    }
}

TEST(FindSplitHLine, SpansOfModeThreeAndOthers)
{
    for (int mode : {3, 4}) {
        // Spans 130-209, 400-769 and 830-1469.
        const int firsts[] = {130, 400, 830};
        for (int first : firsts) {
            SheetBuffers sheet(3120, 230);
            g_nScannerMode = mode;
            sheet.Fill(1, 0, 1100, 4096, 1, 20);  // inside the rows of both modes
            sheet.At(1, 1100, first - 1) = 230;   // just before a span: not looked at
            Profiles p;
            EXPECT_EQ(1, Find(p).result) << mode << " " << first;
            sheet.At(1, 1100, first) = 230;
            EXPECT_EQ(first, Find(p).position) << mode << " " << first;
        }
    }
}

TEST(FindSplitHLine, SpanEndsOfModeThreeAndOthers)
{
    for (int mode : {3, 4}) {
        // Spans 130-209, 400-769 and 830-1469: 80 + 370 + 640 = 1090 compact samples.
        SheetBuffers sheet(3120, 230);
        g_nScannerMode = mode;
        sheet.Fill(1, 0, 1100, 4096, 1, 20);
        // The line steps down a row in each span's last column and in the column after it; each span's first
        // column keeps the row. A span one column longer or shorter moves a stepped sample onto a span's start.
        for (int column : {209, 210, 769, 770, 1469, 1470}) sheet.At(1, 1101, column) = 10;
        Profiles p;
        ASSERT_EQ(1, Find(p).result) << mode;
        EXPECT_EQ(1101, g_aSplitLineProfile[79]) << mode;    // column 209
        EXPECT_EQ(1100, g_aSplitLineProfile[80]) << mode;    // column 400
        EXPECT_EQ(1101, g_aSplitLineProfile[449]) << mode;   // column 769
        EXPECT_EQ(1100, g_aSplitLineProfile[450]) << mode;   // column 830
        EXPECT_EQ(1101, g_aSplitLineProfile[1089]) << mode;  // column 1469, the last sample
        // The reduction runs over compact indices 0 to 1088.
        EXPECT_NE(-7, p.filtered[1088]) << mode;
        EXPECT_EQ(-7, p.filtered[1089]) << mode;
    }
}

TEST(FindSplitHLine, PlansTheImageCannotHoldFail)
{
    SheetBuffers sheet(3120, 20);
    g_nScannerMode = SCANNER_MODE_OMR;
    Profiles p;
    ProfileStats stats;
    int position = 0;
    EXPECT_EQ(0, FindSplitHLine(1, stats, 2500, C, D, E, position, p.raw, p.filtered));  // rows past the image
    EXPECT_EQ(136, position);
    EXPECT_EQ(0, FindSplitHLine(1, stats, 100, C, D, 4200, position, p.raw, p.filtered));  // span 3 past 4095
    EXPECT_EQ(0, FindSplitHLine(1, stats, 100, -200, D, E, position, p.raw, p.filtered));
    EXPECT_EQ(-164, position);
    // Spans that overlap cannot overfill the compact profile: the walk is refused before it starts.
    EXPECT_EQ(0, FindSplitHLine(1, stats, 100, 0, 4131, 8226, position, p.raw, p.filtered));
    // The reduction needs a window of samples besides the last one: in mode 2 (window 160) spans of 96 and 65
    // columns do, 96 and 64 do not.
    g_nScannerMode = SCANNER_MODE_IMAGE;
    EXPECT_EQ(1, FindSplitHLine(1, stats, 100, 0, 461, 500, position, p.raw, p.filtered));
    EXPECT_EQ(0, FindSplitHLine(1, stats, 100, 0, 460, 500, position, p.raw, p.filtered));
    EXPECT_EQ(0, FindSplitHLine(1, stats, 100, C, D, E, position, nullptr, p.filtered));
}
