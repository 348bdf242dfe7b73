// What the view draws: the image buffer's grey values at the zoom (rows and columns dropped, not blended), the
// frames around the image and the scroll bars, on the screen and on a printed page.
#include "DisplayFixture.h"

#include "ScannerState.h"
#include "TrulResource.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

namespace displaytest {
namespace {

struct DrawCase {
    const char* name;
    int width, height;
    UINT zoom;
    int hPosition, vPosition;  // scroll positions (0: no bar expected)
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c)
{
    return out << c.name;
}

const DrawCase kDraws[] = {
    {"fits at 100%", 400, 300, ID_ZOOM_100, 0, 0},       {"scrolled at 100%", 2000, 2000, ID_ZOOM_100, 321, 654},
    {"20%, vertical bar", 2000, 2000, ID_ZOOM_20, 0, 7}, {"50%", 2000, 2000, ID_ZOOM_50, 100, 200},
    {"125%", 2000, 2000, ID_ZOOM_125, 77, 55},           {"175%", 2000, 2000, ID_ZOOM_175, 200, 100},
    {"500%", 2000, 2000, ID_ZOOM_500, 900, 900},
};

// The outlines a Rectangle(l, t, r, b) call draws with a one-pixel pen: columns l and r - 1, rows t and b - 1.
bool OnOutline(int x, int y, const RECT& r)
{
    if (x < r.left || x > r.right - 1 || y < r.top || y > r.bottom - 1) return false;
    return x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
}

// Frames of the current layout, as Rectangle arguments.
std::vector<RECT> ExpectedFrames(bool hBar, bool vBar)
{
    const RECT& d = g_rcImageDest;
    std::vector<RECT> frames = {{d.left - 1, d.top - 1, d.right + 2, d.bottom + 2}};
    if (hBar) frames.push_back({d.left - 1, d.bottom + 2, d.right + 2, d.bottom + kBarSize + 2});
    if (vBar) frames.push_back({d.right + 2, d.top - 1, d.right + kBarSize + 2, d.bottom + 2});
    if (hBar && vBar) frames.push_back({d.right + 2, d.bottom + 2, d.right + kBarSize + 2, d.bottom + kBarSize + 2});
    return frames;
}

// A fixed shuffle of 0-255: a value names one column (or row) within any 256 neighbours, and a blend of
// neighbours names some other, far one.
const std::vector<int>& Shuffle()
{
    static const std::vector<int> table = [] {
        std::vector<int> t(256);
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = i;
        uint32_t seed = 12345;
        for (int i = 255; i > 0; --i) {
            seed = seed * 1103515245u + 12345u;
            std::swap(t[static_cast<size_t>(i)], t[(seed >> 8) % static_cast<uint32_t>(i + 1)]);
        }
        return t;
    }();
    return table;
}

// The source index near `expected` whose shuffled value is `grey`, or -1.
int Decode(int grey, int expected)
{
    for (int index = expected - 100; index < expected + 100; ++index) {
        if (index >= 0 && Shuffle()[static_cast<size_t>(index % 256)] == grey) return index;
    }
    return -1;
}

// For each destination pixel along one direction, the source column (or image row) it shows: the same for
// the whole destination column (row), inside the source span the pixel covers (give or take one), in order,
// each source index once or more when enlarging and at most once when reducing, from the first to the last
// visible one.
std::vector<int> CheckStretch(const Canvas& canvas, bool byColumn, int height)
{
    const RECT& d = g_rcImageDest;
    const RECT& v = g_rcImageVisible;
    const int destCount = byColumn ? d.right - d.left + 1 : d.bottom - d.top + 1;
    const int sourceCount = byColumn ? v.right - v.left + 1 : v.top - v.bottom + 1;
    const int sourceFirst = byColumn ? v.left : height - 1 - v.top;
    std::vector<int> source(static_cast<size_t>(destCount), -1);
    for (int i = 0; i < destCount; ++i) {
        const int low = sourceFirst + i * sourceCount / destCount;
        const int high = sourceFirst + ((i + 1) * sourceCount - 1) / destCount;
        for (int j = byColumn ? d.top : d.left; j <= (byColumn ? d.bottom : d.right); ++j) {
            const int x = byColumn ? d.left + i : j;
            const int y = byColumn ? j : d.top + i;
            const int index = Decode(canvas.Grey(x, y), low);
            if (j == (byColumn ? d.top : d.left)) {
                source[static_cast<size_t>(i)] = index;
                EXPECT_GE(index, low - 1) << (byColumn ? "column " : "row ") << i;
                EXPECT_LE(index, high + 1) << (byColumn ? "column " : "row ") << i;
            } else if (index != source[static_cast<size_t>(i)]) {
                ADD_FAILURE() << "blended or mixed at " << x << "," << y;
                return source;
            }
        }
        if (i > 0) {
            const int step = source[static_cast<size_t>(i)] - source[static_cast<size_t>(i - 1)];
            if (destCount > sourceCount) {
                EXPECT_TRUE(step == 0 || step == 1) << "step " << step << " at " << i;
            } else if (destCount < sourceCount) {
                EXPECT_GE(step, 1) << "repeated source at " << i;
            } else {
                EXPECT_EQ(step, 1) << "at " << i;
            }
        }
    }
    EXPECT_LE(source.front() - sourceFirst, 1 + sourceCount / destCount);
    EXPECT_LE(sourceFirst + sourceCount - 1 - source.back(), 1 + sourceCount / destCount);
    return source;
}

class DrawTest : public DisplayTest, public ::testing::WithParamInterface<DrawCase> {
protected:
    // Shows image buffer 2 filled with a value that depends on the column only (or the row only).
    void ShowCoded(bool byColumn)
    {
        const int width = g_nBufferWidth;
        for (int row = 0; row < g_nBufferHeight; ++row)
            for (int column = 0; column < width; ++column)
                buffer2[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] =
                    static_cast<unsigned char>(Shuffle()[static_cast<size_t>((byColumn ? column : row) % 256)]);
        Command(ID_SHOW_BUFFER2);
    }
};

TEST_P(DrawTest, DrawsTheVisibleRegionAtTheZoomInsideItsFrames)
{
    const DrawCase& c = GetParam();
    UseImage(c.width, c.height);
    ResizeClient(600, 400);
    Command(c.zoom);
    Command(ID_SHOW_BUFFER2);
    if (c.hPosition != 0) HScroll(SB_THUMBPOSITION, c.hPosition);
    if (c.vPosition != 0) VScroll(SB_THUMBPOSITION, c.vPosition);
    ASSERT_EQ(g_nHScrollPos, c.hPosition);
    ASSERT_EQ(g_nVScrollPos, c.vPosition);
    const RECT& d = g_rcImageDest;

    // Which source column and row each pixel shows, from buffers coded by column and by row...
    Canvas columns(600, 400);
    ShowCoded(true);
    DrawView(columns);
    const std::vector<int> sourceColumn = CheckStretch(columns, true, c.height);
    Canvas rows(600, 400);
    ShowCoded(false);
    DrawView(rows);
    const std::vector<int> sourceRow = CheckStretch(rows, false, c.height);
    if (HasFailure()) return;

    // ...and the sheet pattern's own values there.
    Command(ID_SHOW_BUFFER1);
    Canvas canvas(600, 400);
    DrawView(canvas);
    for (int y = d.top; y <= d.bottom; ++y) {
        for (int x = d.left; x <= d.right; ++x) {
            ASSERT_EQ(canvas.Grey(x, y), PatternValue(1, sourceRow[static_cast<size_t>(y - d.top)],
                                                      sourceColumn[static_cast<size_t>(x - d.left)]))
                << "at " << x << "," << y;
        }
    }
    if (c.zoom == ID_ZOOM_100) {
        for (size_t i = 0; i < sourceColumn.size(); ++i)
            ASSERT_EQ(sourceColumn[i], g_rcImageVisible.left + static_cast<int>(i));
        for (size_t i = 0; i < sourceRow.size(); ++i)
            ASSERT_EQ(sourceRow[i], c.height - 1 - g_rcImageVisible.top + static_cast<int>(i));
    }

    const std::vector<RECT> frames = ExpectedFrames(c.hPosition != 0, c.vPosition != 0);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (x >= d.left && x <= d.right && y >= d.top && y <= d.bottom) continue;
            bool frame = false;
            for (const RECT& r : frames) frame = frame || OnOutline(x, y, r);
            if (frame) {
                ASSERT_EQ(canvas.Color(x, y), 0u) << "frame pixel at " << x << "," << y;
            } else {
                ASSERT_TRUE(canvas.Untouched(x, y)) << "outside the image and frames at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Display, DrawTest, ::testing::ValuesIn(kDraws));

TEST_F(DisplayTest, OddWidthBufferShowsUnskewed)
{
    // A bitmap row is padded to 4 bytes; a 333-column buffer still lands row for row.
    UseImage(333, 201);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    EXPECT_EQ(DisplayDibStride(), 336);
    Canvas canvas(600, 400);
    DrawView(canvas);
    const RECT& d = g_rcImageDest;
    ASSERT_EQ(d.right - d.left + 1, 333);
    for (int row = 0; row < 201; row += 10)
        for (int column = 0; column < 333; column += 7)
            ASSERT_EQ(canvas.Grey(d.left + column, d.top + row), PatternValue(1, row, column)) << row << "," << column;
}

// Grey value of pixel (x, y) of a bitmap recorded in a metafile record.
int RecordedGrey(const BYTE* record, DWORD offBmi, DWORD offBits, int x, int y)
{
    const auto* info = reinterpret_cast<const BITMAPINFO*>(record + offBmi);
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int width = h.biWidth;
    const int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    const int row = h.biHeight < 0 ? y : height - 1 - y;
    const int stride = ((width * h.biBitCount + 31) / 32) * 4;
    const BYTE* line = record + offBits + static_cast<size_t>(row) * static_cast<size_t>(stride);
    if (x < 0 || x >= width || y < 0 || y >= height) return -1;
    switch (h.biBitCount) {
    case 8: {
        const RGBQUAD& q = info->bmiColors[line[x]];
        return q.rgbRed == q.rgbGreen && q.rgbGreen == q.rgbBlue ? q.rgbRed : -1;
    }
    case 24:
    case 32: {
        const BYTE* p = line + x * (h.biBitCount / 8);
        return p[0] == p[1] && p[1] == p[2] ? p[0] : -1;
    }
    default: return -1;
    }
}

struct PrintedPage {
    std::vector<RECT> rectangles;  // as drawn: right and bottom exclusive
    int stretchBlts = 0;
    int stretchMode = 0;
    bool imageMatches = false;
    RECT dest = {};
};

struct PageContext {
    PrintedPage* page;
    int height;
};

int CALLBACK ReadPageRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM param)
{
    auto* ctx = reinterpret_cast<PageContext*>(param);
    const BYTE* base = reinterpret_cast<const BYTE*>(record);
    if (record->iType == EMR_RECTANGLE) {
        const auto* r = reinterpret_cast<const EMRRECTANGLE*>(record);
        // The record keeps the box inclusive.
        ctx->page->rectangles.push_back({r->rclBox.left, r->rclBox.top, r->rclBox.right + 1, r->rclBox.bottom + 1});
    } else if (record->iType == EMR_SETSTRETCHBLTMODE) {
        ctx->page->stretchMode = static_cast<int>(reinterpret_cast<const EMRSETSTRETCHBLTMODE*>(record)->iMode);
    } else if (record->iType == EMR_STRETCHBLT) {
        const auto* s = reinterpret_cast<const EMRSTRETCHBLT*>(record);
        ++ctx->page->stretchBlts;
        ctx->page->dest = {s->xDest, s->yDest, s->xDest + s->cxDest - 1, s->yDest + s->cyDest - 1};
        const RECT& v = g_rcImageVisible;
        bool same = s->cxSrc == v.right - v.left + 1 && s->cySrc == v.top - v.bottom + 1;
        for (int j = 0; same && j < s->cySrc; j += 3) {
            for (int i = 0; same && i < s->cxSrc; i += 3) {
                int grey = RecordedGrey(base, s->offBmiSrc, s->offBitsSrc, s->xSrc + i, s->ySrc + j);
                same = grey == PatternValue(1, ctx->height - 1 - v.top + j, v.left + i);
            }
        }
        ctx->page->imageMatches = same;
    }
    return 1;
}

// The drawing recorded on a page: frames, stretch mode, and the one stretched copy with its source bits.
PrintedPage ReadPage(HENHMETAFILE page, int imageHeight)
{
    PrintedPage read;
    PageContext context{&read, imageHeight};
    ::EnumEnhMetaFile(nullptr, page, ReadPageRecord, &context, nullptr);
    return read;
}

HENHMETAFILE PrintView(CTrulView* view)
{
    HDC reference = ::GetDC(nullptr);
    HDC recording = ::CreateEnhMetaFileA(reference, nullptr, nullptr, "Trueline");
    ::ReleaseDC(nullptr, reference);
    CPrintInfo info;
    info.m_pPD->m_pd.hDC = recording;
    CDC dc;
    dc.Attach(recording);
    EXPECT_TRUE(AfxPrintViewPages(view, &dc, &info, TRUE));
    dc.Detach();
    info.m_pPD->m_pd.hDC = nullptr;
    return ::CloseEnhMetaFile(recording);
}

TEST_F(DisplayTest, PrintedPageHoldsTheScreenDrawing)
{
    UseImage(2000, 2000);
    ResizeClient(600, 400);
    Command(ID_ZOOM_50);
    Command(ID_SHOW_BUFFER1);
    ScrollTo(40, 30);

    HENHMETAFILE page = PrintView(view);
    ASSERT_NE(page, nullptr);
    PrintedPage read = ReadPage(page, 2000);
    ::DeleteEnhMetaFile(page);

    EXPECT_EQ(read.stretchMode, COLORONCOLOR);
    ASSERT_EQ(read.stretchBlts, 1);
    EXPECT_TRUE(::EqualRect(&read.dest, &g_rcImageDest));
    EXPECT_TRUE(read.imageMatches);
    const std::vector<RECT> expected = ExpectedFrames(true, true);
    ASSERT_EQ(read.rectangles.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(::EqualRect(&read.rectangles[i], &expected[i])) << i;
}

TEST_F(DisplayTest, PrintedPageIsEmptyWithNoImageShown)
{
    UseImage(400, 300);
    ResizeClient(600, 400);
    HENHMETAFILE page = PrintView(view);
    ASSERT_NE(page, nullptr);
    PrintedPage read = ReadPage(page, 300);
    ::DeleteEnhMetaFile(page);
    EXPECT_EQ(read.stretchBlts, 0);
    EXPECT_TRUE(read.rectangles.empty());
}

}  // namespace
}  // namespace displaytest
