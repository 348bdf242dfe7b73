// The Pixel Peek window: opening and closing with the menu, the block a click picks at several zooms and
// scroll positions, the values and title in hexadecimal and decimal, and the display bitmap it reads.
#include "DisplayFixture.h"

#include "MainFrame.h"
#include "PixelPeek.h"
#include "ScannerState.h"
#include "TrulResource.h"
#include "TrulTestHarness.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace displaytest {
namespace {

// Reads a window's title through the ANSI call into a zeroed 256-byte buffer, so a longer title
// comes back cut to 255 characters.
std::string WindowText(HWND window)
{
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// Paints the Pixel Peek window now, as the next WM_PAINT would.
void RepaintPeek()
{
    ::InvalidateRect(g_hPixelPeekWnd, nullptr, TRUE);
    ::UpdateWindow(g_hPixelPeekWnd);
}

// Fixture for the Pixel Peek tests, adding buffer writes, menu-state reads and a standard open on
// top of DisplayTest's image, client and command helpers.
class PixelPeekTest : public DisplayTest {
protected:
    // Sets image buffer 1 at (row, column) before it is shown.
    void Put(int row, int column, unsigned char value)
    {
        // Row 0 is the image's top row as these tests count it, and the index is row times
        // g_nBufferWidth plus column, worked in size_t so large images cannot overflow int. Writes
        // reach the display bitmap only at the next ID_SHOW_BUFFER1.
        buffer1[static_cast<size_t>(row) * static_cast<size_t>(g_nBufferWidth) + static_cast<size_t>(column)] = value;
    }

    // Takes the main frame's menu bar and its popup at index 4, then sends WM_INITMENUPOPUP so the
    // frame refreshes the item states before MF_GRAYED is read. Without the message the state
    // could be left over from an earlier command.
    bool PeekItemGreyed(UINT id)
    {
        HMENU bar = ::GetMenu(trul::testing::TrulFrame()->GetSafeHwnd());
        HMENU popup = ::GetSubMenu(bar, 4);
        // The lParam is the popup's position in the menu bar, the same index given to GetSubMenu.
        trul::testing::TrulFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 4);
        return (::GetMenuState(popup, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }

    // The 400 x 300 image at 100%, centred at {100, 50, 499, 349}, and the window open.
    void ShowSmallImageAndOpen()
    {
        UseImage(400, 300);
        ResizeClient(600, 400);
        Command(ID_SHOW_BUFFER1);
        // Guards the placement that the click coordinates in the tests rely on: client point (100,
        // 50) is image column 0, row 0.
        ASSERT_EQ(g_rcImageDest.left, 100);
        ASSERT_EQ(g_rcImageDest.top, 50);
        Command(ID_PIXEL_PEEK_OPEN);
        ASSERT_TRUE(g_bPixelPeekOpen);
    }
};

// EnumThreadWindows callback that adds one to the int behind param for each window whose class
// name equals PIXEL_PEEK_CLASS. It returns TRUE so the enumeration goes on through every window.
BOOL CALLBACK CountPeekWindow(HWND window, LPARAM param)
{
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::string(name) == PIXEL_PEEK_CLASS) ++*reinterpret_cast<int*>(param);
    return TRUE;
}

// Counts the Pixel Peek windows among the current thread's non-child windows, so a second window
// opened by a repeated command would show up as 2.
int CountPeekWindows()
{
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountPeekWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(PixelPeekTest, OpenShowsTheWindowAndCloseEndsIt)
{
    Command(ID_PIXEL_PEEK_OPEN);
    ASSERT_TRUE(g_bPixelPeekOpen);
    HWND peek = g_hPixelPeekWnd;
    ASSERT_TRUE(::IsWindow(peek));
    char name[64] = {};
    ::GetClassNameA(peek, name, sizeof name);
    // The class name is compared as literal text, so PIXEL_PEEK_CLASS must hold exactly this
    // string.
    EXPECT_STREQ(name, "Pixel Peek Class");
    // Placeholder title shown while no block has been picked.
    EXPECT_EQ(WindowText(peek), "Pixel At (xxxx, yyyy)");
    EXPECT_EQ(::GetWindow(peek, GW_OWNER), trul::testing::TrulFrame()->GetSafeHwnd());
    // The window must be visible, resizable, minimisable and maximisable, with no system menu and
    // therefore no close box. Closing goes through ID_PIXEL_PEEK_CLOSE.
    const LONG_PTR style = ::GetWindowLongPtrA(peek, GWL_STYLE);
    EXPECT_EQ(style & (WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
              WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    EXPECT_EQ(style & WS_SYSMENU, 0);
    RECT rect = {};
    ::GetWindowRect(peek, &rect);
    // Outer rectangle in screen coordinates: top-left at (100, 100), 590 wide and 310 high.
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 100);
    EXPECT_EQ(rect.right - rect.left, 590);
    EXPECT_EQ(rect.bottom - rect.top, 310);
    EXPECT_EQ(g_pPeekBlock, nullptr);
    // The font fits the client area: a seventeenth of its height.
    ASSERT_NE(g_hPeekFont, nullptr);
    LOGFONTA font = {};
    ::GetObjectA(g_hPeekFont, sizeof font, &font);
    RECT client = {};
    ::GetClientRect(peek, &client);
    // Both sizes come from the client rectangle by integer division. For example, a 574 x 272
    // client would give a height of 16 and a width of 5.
    EXPECT_EQ(font.lfHeight, client.bottom / 17);
    EXPECT_EQ(font.lfWidth, client.right / 100);
    EXPECT_EQ(font.lfEscapement, 0);
    EXPECT_EQ(font.lfOrientation, 0);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(font.lfUnderline, 0);
    EXPECT_EQ(font.lfStrikeOut, 0);
    EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(font.lfOutPrecision, 0);
    EXPECT_EQ(font.lfClipPrecision, 0);
    EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(font.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
    EXPECT_STREQ(font.lfFaceName, "Arial");

    Command(ID_PIXEL_PEEK_CLOSE);
    EXPECT_FALSE(g_bPixelPeekOpen);
    EXPECT_FALSE(::IsWindow(peek));
    // Close destroys the font as well as the window and nulls its handle, so the next Open makes a
    // new one.
    EXPECT_EQ(g_hPeekFont, nullptr);
}

// The greying follows g_bPixelPeekOpen: Open is enabled only while the window is closed, and Close
// only while it is open.
TEST_F(PixelPeekTest, OpenAndCloseItemsFollowTheWindow)
{
    EXPECT_FALSE(PeekItemGreyed(ID_PIXEL_PEEK_OPEN));
    EXPECT_TRUE(PeekItemGreyed(ID_PIXEL_PEEK_CLOSE));
    Command(ID_PIXEL_PEEK_OPEN);
    EXPECT_TRUE(PeekItemGreyed(ID_PIXEL_PEEK_OPEN));
    EXPECT_FALSE(PeekItemGreyed(ID_PIXEL_PEEK_CLOSE));
    // A disabled Open does not open a second window.
    Command(ID_PIXEL_PEEK_OPEN);
    // The command is sent directly, past the greyed menu item, so the handler itself must refuse
    // to open another window.
    EXPECT_EQ(CountPeekWindows(), 1);
    Command(ID_PIXEL_PEEK_CLOSE);
    EXPECT_FALSE(PeekItemGreyed(ID_PIXEL_PEEK_OPEN));
    EXPECT_TRUE(PeekItemGreyed(ID_PIXEL_PEEK_CLOSE));
    // No window of the class outlives Close.
    EXPECT_EQ(CountPeekWindows(), 0);
}

// One click on a zoomed and scrolled image, with the pixel and 15 x 15 block it should pick.
struct PickCase {
    const char* name;
    int width, height;
    UINT zoom;
    // Thumb positions start at 1, so 0 is free to mean "no scroll".
    int hPosition, vPosition;  // released thumbs, 0 to leave a bar alone
    int x, y;                  // click in the view's client area
    int column, row;           // clicked image column and row (row from 0 at the top)
    // The block starts 7 columns and rows before the click and is moved inward at the image edges,
    // so all 15 columns and rows lie in the image. For example, column 399 of 400 gives 385, which
    // is 400 - 15.
    int firstColumn, topRow;   // the block's first column and top image row
};

std::ostream& operator<<(std::ostream& out, const PickCase& c)
{
    return out << c.name;
}

// The expected column is the first visible column plus the click's offset from dest.left, scaled
// by the zoom. At 200% scrolled, (29 - 8) / 2 = 10 added to column 500 gives 510. At 20%, (191 -
// 91) * 5 gives 500. At 50%, thumb 11 starts at column 20 and (11 - 8) * 2 = 6 gives 26. At 500%,
// thumb 1888 starts at column 1887 and (572 - 8) / 5 = 112 gives 1999.
const PickCase kPicks[] = {
    // 400 x 300 at 100%, drawn at {100, 50, 499, 349}.
    {"near the top-left corner", 400, 300, ID_ZOOM_100, 0, 0, 103, 52, 3, 2, 0, 0},
    {"in the middle", 400, 300, ID_ZOOM_100, 0, 0, 200, 100, 100, 50, 93, 43},
    {"on the last column", 400, 300, ID_ZOOM_100, 0, 0, 499, 200, 399, 150, 385, 143},
    {"on the last row", 400, 300, ID_ZOOM_100, 0, 0, 300, 349, 200, 299, 193, 285},
    {"on the first pixel", 400, 300, ID_ZOOM_100, 0, 0, 100, 50, 0, 0, 0, 0},
    // 2000 x 2000 at 200%, drawn at {8, 8, 573, 373}, scrolled to column 500, row 600.
    {"200% scrolled", 2000, 2000, ID_ZOOM_200, 501, 601, 29, 49, 510, 620, 503, 613},
    // 2000 x 2000 at 20%, drawn at {91, 8, 490, 392}, scrolled down by 4 positions of 5 rows.
    {"20% scrolled", 2000, 2000, ID_ZOOM_20, 0, 5, 191, 48, 500, 220, 493, 213},
    // 2000 x 2000 at 50%, scrolled to column 20, row 40.
    {"50% scrolled", 2000, 2000, ID_ZOOM_50, 11, 21, 11, 13, 26, 50, 19, 43},
    {"500% at the bottom-right", 2000, 2000, ID_ZOOM_500, 1888, 1928, 572, 372, 1999, 1999, 1985, 1985},
};

// Joins the Pixel Peek fixture with a PickCase parameter.
class PickTest : public PixelPeekTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, ClickPicksTheBlockAroundTheImagePoint)
{
    const PickCase& c = GetParam();
    UseImage(c.width, c.height);
    ResizeClient(600, 400);
    Command(c.zoom);
    Command(ID_SHOW_BUFFER1);
    // A released thumb at position p shows from block (p - 1) onward. A zero field leaves that bar
    // where the layout put it.
    if (c.hPosition != 0) HScroll(SB_THUMBPOSITION, c.hPosition);
    if (c.vPosition != 0) VScroll(SB_THUMBPOSITION, c.vPosition);
    Command(ID_PIXEL_PEEK_OPEN);
    Click(c.x, c.y);

    EXPECT_EQ(g_nPeekColumn, c.column);
    // g_nPeekRow counts from 1, so 1 is subtracted to compare it with the 0-based row.
    EXPECT_EQ(g_nPeekRow - 1, c.row);
    EXPECT_EQ(g_nPeekFirstColumn, c.firstColumn);
    // g_nPeekDibTop is a bitmap memory row counted from the bottom, so image row r sits at memory
    // row height - 1 - r. The same conversion turns it back into the block's top image row.
    EXPECT_EQ(c.height - 1 - g_nPeekDibTop, c.topRow);
    const size_t stride = static_cast<size_t>(DisplayDibStride());
    // The block pointer must be the display bits at the block's top memory row times the stride,
    // plus its first column, one element per pixel.
    EXPECT_EQ(g_pPeekBlock,
              g_pDisplayBits + static_cast<size_t>(g_nPeekDibTop) * stride + static_cast<size_t>(c.firstColumn));
    // The block's first value is the image's pixel at its top-left corner.
    ASSERT_NE(g_pPeekBlock, nullptr);
    EXPECT_EQ(*g_pPeekBlock, PatternValue(1, c.topRow, c.firstColumn));
    RepaintPeek();
    char position[32];
    // The picked title pads column and row to four digits with no space after the comma, unlike
    // the placeholder. Only this prefix is compared because the values follow it.
    std::snprintf(position, sizeof position, "Pixel At (%04d,%04d)   Average = ", c.column, c.row);
    // rfind with position 0 finds the prefix only at the start, so a result of 0 means the title
    // begins with it.
    EXPECT_EQ(WindowText(g_hPixelPeekWnd).rfind(position, 0), 0u) << WindowText(g_hPixelPeekWnd);
}

INSTANTIATE_TEST_SUITE_P(Display, PickTest, ::testing::ValuesIn(kPicks));

// The click alone must schedule the repaint; the test never invalidates the window itself.
TEST_F(PixelPeekTest, ClickRefreshesTheWindowByItself)
{
    ShowSmallImageAndOpen();
    HWND peek = g_hPixelPeekWnd;
    ::UpdateWindow(peek);
    ASSERT_EQ(WindowText(peek), "Pixel At (xxxx, yyyy)");
    Click(200, 100);
    // The click leaves the whole window to be repainted with its background: the next paint shows the block.
    RECT client = {};
    ::GetClientRect(peek, &client);
    RECT update = {};
    ::GetUpdateRect(peek, &update, FALSE);
    // GetUpdateRect with FALSE only reads the pending region, and it must cover the whole client
    // area.
    EXPECT_TRUE(::EqualRect(&update, &client));
    PaintRecorder recorder(peek);
    ::UpdateWindow(peek);
    EXPECT_EQ(recorder.paints, 1);
    // One erase with the one paint shows the click invalidated with background erasing.
    EXPECT_EQ(recorder.erases, 1);
    // Client point (200, 100) over the image drawn from (100, 50) is column 100, row 50.
    EXPECT_EQ(WindowText(peek).rfind("Pixel At (0100,0050)   Average = ", 0), 0u) << WindowText(peek);
}

// Clicks do nothing before the window opens. The image rectangle {100, 50, 499, 349} is inclusive:
// one pixel outside any edge picks nothing, and each edge pixel picks a block.
TEST_F(PixelPeekTest, ClicksWhileClosedOrOutsideTheImageAreIgnored)
{
    UseImage(400, 300);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    Click(200, 100);
    EXPECT_EQ(g_pPeekBlock, nullptr);
    Command(ID_PIXEL_PEEK_OPEN);
    for (POINT outside : {POINT{99, 100}, POINT{500, 100}, POINT{200, 49}, POINT{200, 350}}) {
        Click(outside.x, outside.y);
        EXPECT_EQ(g_pPeekBlock, nullptr) << outside.x << "," << outside.y;
    }
    for (POINT inside : {POINT{100, 100}, POINT{499, 100}, POINT{200, 50}, POINT{200, 349}}) {
        // Clears the pointer so each inside click must make its own pick rather than pass on a
        // leftover one.
        g_pPeekBlock = nullptr;
        Click(inside.x, inside.y);
        EXPECT_NE(g_pPeekBlock, nullptr) << inside.x << "," << inside.y;
    }
}

TEST_F(PixelPeekTest, TitleShowsAverageHighestAndLowest)
{
    UseImage(400, 300);
    // The block of columns 0-14, rows 0-14: 225 values of 128, then 112 or 113 of them raised to 129
    // (sums 28,912 and 28,913: averages 128.498 and 128.502).
    struct Case {
        int raised;
        const char* decimal;
        const char* hex;
    };
    // 28,912 / 225 is just under 128.5 and shows 128, while 28,913 / 225 is just over and shows
    // 129, so the average is rounded to the nearest value, not truncated. Hex shows the same
    // numbers as two hex digits.
    const Case cases[] = {
        {0, "Pixel At (0003,0002)   Average = 128   Hi = 128   Lo = 128",
         "Pixel At (0003,0002)   Average = 80   Hi = 80   Lo = 80"},
        {112, "Pixel At (0003,0002)   Average = 128   Hi = 129   Lo = 128",
         "Pixel At (0003,0002)   Average = 80   Hi = 81   Lo = 80"},
        {113, "Pixel At (0003,0002)   Average = 129   Hi = 129   Lo = 128",
         "Pixel At (0003,0002)   Average = 81   Hi = 81   Lo = 80"},
    };
    ResizeClient(600, 400);
    Command(ID_PIXEL_PEEK_OPEN);
    for (const Case& c : cases) {
        // Fills the 15 x 15 block row by row; the first c.raised values get 129.
        for (int i = 0; i < 225; ++i) Put(i / 15, i % 15, i < c.raised ? 129 : 128);
        // The pixels just outside the block must not count.
        for (int i = 0; i < 16; ++i) {
            // Row 15 and column 15 border the block with 0 and 255. If either were counted, Lo
            // would read 0 or Hi would read 255.
            Put(15, i, 0);
            Put(i, 15, 255);
        }
        // Shown again in each case so the values just written reach the display bitmap.
        Command(ID_SHOW_BUFFER1);
        // The block for column 3, row 2 is moved in to columns 0-14 and rows 0-14, the region
        // filled above.
        Click(103, 52);  // column 3, row 2
        // The format is chosen before the repaint that rebuilds the title.
        Command(ID_PIXEL_PEEK_DEC);
        RepaintPeek();
        EXPECT_EQ(WindowText(g_hPixelPeekWnd), c.decimal);
        Command(ID_PIXEL_PEEK_HEX);
        RepaintPeek();
        EXPECT_EQ(WindowText(g_hPixelPeekWnd), c.hex);
    }
}

// One text output read from the metafile, with its reference point and the background colour in
// effect when it was drawn.
struct DrawnText {
    std::string text;
    int x, y;
    COLORREF background;
};

// Carried through the metafile enumeration: the texts in drawing order, the last background colour
// set and the last text alignment set.
struct RecordState {
    std::vector<DrawnText> texts;
    COLORREF background = CLR_INVALID;
    UINT alignment = 0;
};

// EnumEnhMetaFile callback that tracks SetBkColor and SetTextAlign records and turns each
// ExtTextOut record, wide or ANSI, into a DrawnText. Wide characters are narrowed by a cast, so
// only ASCII text compares correctly. Returning 1 keeps the enumeration going.
int CALLBACK ReadPeekRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM param)
{
    auto* s = reinterpret_cast<RecordState*>(param);
    const BYTE* base = reinterpret_cast<const BYTE*>(record);
    if (record->iType == EMR_SETBKCOLOR) {
        s->background = reinterpret_cast<const EMRSETBKCOLOR*>(record)->crColor;
    } else if (record->iType == EMR_SETTEXTALIGN) {
        s->alignment = reinterpret_cast<const EMRSETTEXTALIGN*>(record)->iMode;
    } else if (record->iType == EMR_EXTTEXTOUTW || record->iType == EMR_EXTTEXTOUTA) {
        // The ANSI and wide records share the EMREXTTEXTOUTW layout apart from the string's
        // encoding, so one cast reads the reference point, character count and offset.
        const auto* out = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        DrawnText drawn{"", out->emrtext.ptlReference.x, out->emrtext.ptlReference.y, s->background};
        for (DWORD i = 0; i < out->emrtext.nChars; ++i) {
            drawn.text.push_back(
                record->iType == EMR_EXTTEXTOUTW
                    ? static_cast<char>(reinterpret_cast<const WCHAR*>(base + out->emrtext.offString)[i])
                    : reinterpret_cast<const char*>(base + out->emrtext.offString)[i]);
        }
        s->texts.push_back(drawn);
    }
    return 1;
}

// What DrawPixelPeekBlock draws: each text with its reference point and background colour.
std::vector<DrawnText> RecordPeekDrawing(UINT& alignment)
{
    // An in-memory enhanced metafile, with no file name, that uses the screen as its reference
    // device. The screen DC can be released once the metafile exists.
    HDC reference = ::GetDC(nullptr);
    HDC recording = ::CreateEnhMetaFileA(reference, nullptr, nullptr, nullptr);
    ::ReleaseDC(nullptr, reference);
    // Records what the block drawing emits with the peek font, so positions and colours can be
    // checked without reading window pixels.
    DrawPixelPeekBlock(recording, g_hPeekFont);
    HENHMETAFILE metafile = ::CloseEnhMetaFile(recording);
    RecordState state;
    ::EnumEnhMetaFile(nullptr, metafile, ReadPeekRecord, &state, nullptr);
    ::DeleteEnhMetaFile(metafile);
    alignment = state.alignment;
    return state.texts;
}

TEST_F(PixelPeekTest, DrawsLabelsAndValuesWithTheClickedPixelHighlighted)
{
    ShowSmallImageAndOpen();
    Click(200, 100);  // column 100, row 50: block columns 93-107, rows 43-57
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(screen, g_hPeekFont);
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(screen, &metrics);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    // Expected positions come from the same font's metrics on the screen DC. Columns are spaced by
    // the average character width, and lines by tmHeight plus external leading.
    const int cw = metrics.tmAveCharWidth;
    const int lh = metrics.tmHeight + metrics.tmExternalLeading;
    // Plain cells use light grey; the clicked pixel and its two labels use the darker grey.
    const COLORREF plain = RGB(192, 192, 192);
    const COLORREF marked = RGB(150, 150, 150);

    for (int hex = 0; hex <= 1; ++hex) {
        SCOPED_TRACE(hex ? "hex" : "dec");
        Command(hex ? ID_PIXEL_PEEK_HEX : ID_PIXEL_PEEK_DEC);
        UINT alignment = 0;
        std::vector<DrawnText> texts = RecordPeekDrawing(alignment);
        // With TA_RIGHT set, each recorded x is the right edge of its text.
        EXPECT_EQ(alignment & TA_RIGHT, static_cast<UINT>(TA_RIGHT));
        // 15 column labels, then for each of the 15 rows one row label and 15 values: 15 + 15 * 16
        // = 255 texts.
        ASSERT_EQ(texts.size(), 15u + 15u * 16u);
        size_t at = 0;
        for (int i = 0; i < 15; ++i, ++at) {
            char label[8];
            std::snprintf(label, sizeof label, "%04d", 93 + i);
            EXPECT_EQ(texts[at].text, label);
            // Column label i ends at 14 + 7i character widths on the first line. For example,
            // label 0 ends at 14 cw and label 14 at 112 cw.
            EXPECT_EQ(texts[at].x, 14 * cw + 7 * cw * i);
            EXPECT_EQ(texts[at].y, lh);
            EXPECT_EQ(texts[at].background, 93 + i == 100 ? marked : plain) << label;
        }
        for (int j = 0; j < 15; ++j) {
            const int row = 43 + j;
            char label[8];
            std::snprintf(label, sizeof label, "%04d", row);
            EXPECT_EQ(texts[at].text, label);
            EXPECT_EQ(texts[at].x, 7 * cw);
            EXPECT_EQ(texts[at].y, (2 + j) * lh);
            EXPECT_EQ(texts[at].background, row == 50 ? marked : plain) << label;
            ++at;
            for (int i = 0; i < 15; ++i, ++at) {
                char value[8];
                // Values are two hex digits, or decimal right-aligned in three places.
                // PatternValue(1, row, column) is buffer 1's content at that image row and column.
                std::snprintf(value, sizeof value, hex ? "%02X" : "%3d", PatternValue(1, row, 93 + i));
                EXPECT_EQ(texts[at].text, value) << row << "," << 93 + i;
                EXPECT_EQ(texts[at].x, 14 * cw + 7 * cw * i);
                EXPECT_EQ(texts[at].y, (2 + j) * lh);
                EXPECT_EQ(texts[at].background, row == 50 && 93 + i == 100 ? marked : plain);
            }
        }
    }
}

// Near the edge the block is moved in to start at column 0, row 0, so the clicked pixel (3, 2) is
// not its centre. The highlight must follow the click, not the centre.
TEST_F(PixelPeekTest, HighlightIsTheClickedPixelNotTheCentreNearAnEdge)
{
    ShowSmallImageAndOpen();
    Click(103, 52);  // column 3, row 2
    UINT alignment = 0;
    std::vector<DrawnText> texts = RecordPeekDrawing(alignment);
    ASSERT_EQ(texts.size(), 15u + 15u * 16u);
    int marked = 0;
    // After the 15 column labels, the texts come in groups of 16 per row. Offset 0 is the row
    // label and offsets 1-15 are the values, so (at - 15) / 16 is the block row and (at - 15) % 16
    // - 1 is the block column.
    for (size_t at = 15; at < texts.size(); ++at) {
        if ((at - 15) % 16 == 0) continue;  // row labels
        if (texts[at].background != RGB(150, 150, 150)) continue;
        ++marked;
        EXPECT_EQ((at - 15) / 16, 2u);      // row 2 of the block
        EXPECT_EQ((at - 15) % 16 - 1, 3u);  // column 3 of the block
    }
    EXPECT_EQ(marked, 1);
    // texts[0] is the first column label and texts[15] is the first row label; both are 0 because
    // the block was moved to the image's corner.
    EXPECT_EQ(texts[0].text, "0000");
    EXPECT_EQ(texts[15].text, "0000");
}

// The format chosen while the window is closed is kept in g_bPeekHex, and the window opened later
// uses it.
TEST_F(PixelPeekTest, FormatChosenWhileClosedIsUsedByTheNextWindow)
{
    UseImage(400, 300);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    Command(ID_PIXEL_PEEK_HEX);
    EXPECT_TRUE(MenuChecked(ID_PIXEL_PEEK_HEX));
    EXPECT_FALSE(MenuChecked(ID_PIXEL_PEEK_DEC));
    EXPECT_EQ(g_bPeekHex, 1);
    Command(ID_PIXEL_PEEK_OPEN);
    // Fills the block with 0xAB, which is 171 in decimal, then shows the buffer again so the
    // bitmap holds the values.
    for (int i = 0; i < 225; ++i) Put(i / 15, i % 15, 0xAB);
    Command(ID_SHOW_BUFFER1);
    Click(100, 50);
    RepaintPeek();
    EXPECT_EQ(WindowText(g_hPixelPeekWnd), "Pixel At (0000,0000)   Average = AB   Hi = AB   Lo = AB");
    Command(ID_PIXEL_PEEK_DEC);
    EXPECT_TRUE(MenuChecked(ID_PIXEL_PEEK_DEC));
    EXPECT_FALSE(MenuChecked(ID_PIXEL_PEEK_HEX));
    ::UpdateWindow(g_hPixelPeekWnd);  // the format change invalidated the window
    EXPECT_EQ(WindowText(g_hPixelPeekWnd), "Pixel At (0000,0000)   Average = 171   Hi = 171   Lo = 171");
}

// Close drops the block, so a reopened window shows the placeholder until the next click.
TEST_F(PixelPeekTest, OpenAfterCloseStartsWithoutABlock)
{
    ShowSmallImageAndOpen();
    Click(200, 100);
    RepaintPeek();
    ASSERT_NE(WindowText(g_hPixelPeekWnd), "Pixel At (xxxx, yyyy)");
    Command(ID_PIXEL_PEEK_CLOSE);
    EXPECT_EQ(g_pPeekBlock, nullptr);
    Command(ID_PIXEL_PEEK_OPEN);
    EXPECT_EQ(g_pPeekBlock, nullptr);
    RepaintPeek();
    EXPECT_EQ(WindowText(g_hPixelPeekWnd), "Pixel At (xxxx, yyyy)");
}

// Showing buffer 2 rewrites the bitmap under the same block pointer, which reads the new value at
// once. The title changes only on a forced repaint, since the earlier UpdateWindow leaves it as it
// was.
TEST_F(PixelPeekTest, AnotherBufferShowsAtTheNextRepaint)
{
    ShowSmallImageAndOpen();
    Click(200, 100);
    RepaintPeek();
    const std::string first = WindowText(g_hPixelPeekWnd);
    Command(ID_SHOW_BUFFER2);
    ::UpdateWindow(g_hPixelPeekWnd);
    EXPECT_EQ(WindowText(g_hPixelPeekWnd), first);
    EXPECT_EQ(*g_pPeekBlock, PatternValue(2, 43, 93));
    RepaintPeek();
    EXPECT_NE(WindowText(g_hPixelPeekWnd), first);
}

// After ClearView the click still picks a block, and its pointer lies within the display bitmap's
// 400 x 300 pixels.
TEST_F(PixelPeekTest, ClearedViewStillPicksFromTheDisplayBitmap)
{
    ShowSmallImageAndOpen();
    view->ClearView();
    Click(200, 100);
    ASSERT_NE(g_pPeekBlock, nullptr);
    EXPECT_GE(g_pPeekBlock, g_pDisplayBits);
    EXPECT_LT(g_pPeekBlock, g_pDisplayBits + 400 * 300);
    RepaintPeek();
    EXPECT_EQ(WindowText(g_hPixelPeekWnd).rfind("Pixel At (", 0), 0u);
}

// DeleteDisplayDib nulls the block and puts back the placeholder title at once, before any
// repaint.
TEST_F(PixelPeekTest, DeletingTheBitmapDropsTheBlock)
{
    ShowSmallImageAndOpen();
    Click(200, 100);
    RepaintPeek();
    ASSERT_NE(g_pPeekBlock, nullptr);
    // A scanner-mode change deletes and re-creates the bitmap: the window goes back to showing nothing.
    DeleteDisplayDib();
    EXPECT_EQ(g_pPeekBlock, nullptr);
    EXPECT_EQ(WindowText(g_hPixelPeekWnd), "Pixel At (xxxx, yyyy)");
    RepaintPeek();
    EXPECT_EQ(WindowText(g_hPixelPeekWnd), "Pixel At (xxxx, yyyy)");
    // Without a bitmap a click picks nothing.
    Click(200, 100);
    EXPECT_EQ(g_pPeekBlock, nullptr);
    // CreateDisplayDib returns 1 here. The new bitmap brings back no block; only showing a buffer
    // and clicking again does.
    ASSERT_EQ(CreateDisplayDib(), 1);
    EXPECT_EQ(g_pPeekBlock, nullptr);
    Command(ID_SHOW_BUFFER1);
    Click(200, 100);
    ASSERT_NE(g_pPeekBlock, nullptr);
    EXPECT_EQ(*g_pPeekBlock, PatternValue(1, 43, 93));
}

// A 10-column image is narrower than the 15-column block, so no block fits and a click in the
// middle picks nothing.
TEST_F(PixelPeekTest, ImageSmallerThanABlockPicksNothing)
{
    UseImage(10, 40);
    ResizeClient(600, 400);
    Command(ID_SHOW_BUFFER1);
    Command(ID_PIXEL_PEEK_OPEN);
    Click((g_rcImageDest.left + g_rcImageDest.right) / 2, (g_rcImageDest.top + g_rcImageDest.bottom) / 2);
    EXPECT_EQ(g_pPeekBlock, nullptr);
    RepaintPeek();
    EXPECT_EQ(WindowText(g_hPixelPeekWnd), "Pixel At (xxxx, yyyy)");
}

}  // namespace
}  // namespace displaytest
