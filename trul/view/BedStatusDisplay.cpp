// The bed status in the main frame's status bar: pane 0 the status bytes as the family reports them, pane 1 the
// thickness of the last sheet.
#include "BedStatus.h"

#include "ScannerState.h"
#include "TrulView.h"
#include "afxext.h"
#include "afxwin.h"

#include <cstdio>

namespace {

// Every format receives two ints; a format that uses only one ignores b. The pieces are short, so
// 32 bytes holds any of them.
void AppendFormatted(std::string& text, const char* format, int a, int b)
{
    char item[32];
    std::snprintf(item, sizeof item, format, a, b);
    text += item;
}

CStatusBar* MainStatusBar()
{
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || main->GetSafeHwnd() == nullptr) return nullptr;
    // The status bar is searched for among all descendants; DYNAMIC_DOWNCAST gives null when the
    // found window is not a CStatusBar.
    return DYNAMIC_DOWNCAST(CStatusBar, main->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE));
}

}  // namespace

std::string BedStatusPaneText(const FLXBEDSTATUS& status)
{
    const unsigned char* b = status.abStatus;
    std::string text = "Bed Status: ";
    if (g_b7700xFamily) {
        // 7700x: bytes 0 to 17 as two hex digits each, for example byte 4 = 0x0C gives "4= 0c ".
        for (int i = 0; i <= 17; ++i) AppendFormatted(text, "%d= %02x ", i, b[i]);
    } else if (g_bOrbitalFamily) {
        // Orbital: bytes 0 to 16 show only their low nibble, as one hex digit.
        for (int i = 0; i <= 16; ++i) AppendFormatted(text, "%d= %1x ", i, b[i] & 0x0F);
        // Byte 17 is a character; it carries the label 18.
        const char letter[2] = {static_cast<char>(b[17]), '\0'};
        char item[16];
        // A byte 17 of 'A' gives "18= A"; a zero byte gives an empty letter and just "18= ".
        std::snprintf(item, sizeof item, "18= %1s", letter);
        text += item;
    } else {
        // TWAIN: five nibbles taken from bytes 0, 2 and 4, labelled 0 to 4; for example byte 2 =
        // 0xC3 gives "1= C 2= 3 ".
        AppendFormatted(text, "0= %1X ", b[0] & 0x0F, 0);
        AppendFormatted(text, "1= %1X ", (b[2] >> 4) & 0x0F, 0);
        AppendFormatted(text, "2= %1X ", b[2] & 0x0F, 0);
        AppendFormatted(text, "3= %1X ", (b[4] >> 4) & 0x0F, 0);
        AppendFormatted(text, "4= %1X", b[4] & 0x0F, 0);
    }
    return text;
}

std::string ThicknessPaneText()
{
    // TWAIN shows no thickness, so pane 1 is blanked.
    if (!g_b7700xFamily && !g_bOrbitalFamily) return std::string();
    char text[48];
    std::snprintf(text, sizeof text, "Thickness =  %d", g_nSheetThickness);
    return text;
}

void ShowBedStatus(const FLXBEDSTATUS& status)
{
    CStatusBar* bar = MainStatusBar();
    if (bar == nullptr) return;
    // The font is set on each update, before the pane texts, so they are drawn in the stock
    // variable-pitch font.
    bar->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(ANSI_VAR_FONT)), TRUE);
    bar->SetPaneText(0, BedStatusPaneText(status).c_str(), TRUE);
    bar->SetPaneText(1, ThicknessPaneText().c_str(), TRUE);
}

void ShowBedStatusReadFailure()
{
    CStatusBar* bar = MainStatusBar();
    if (bar != nullptr) bar->SetPaneText(0, "Scanner Status Failure");
}
