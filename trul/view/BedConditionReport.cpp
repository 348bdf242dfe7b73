// The bed-condition report: reads the bed status, shows it, and when a condition the family's attention masks
// watch is present lists every condition of the bed in one message box.
#include "BedStatus.h"

#include "ScannerControl.h"
#include "ScannerState.h"
#include "TrulView.h"
#include "afxwin.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Emptied at the start of each report that reads the status, then filled by AppendToReport up to
// its size.
char g_szBedReport[BED_REPORT_SIZE] = {};

namespace {

// One condition: the text shown when any of the bits of mask is set in the status byte.
struct Condition {
    // Index into abStatus; a condition matches when any bit of bits is set there.
    int byteIndex;
    unsigned char bits;
    const char* text;
};

// The order of a table is the order of the lines in the box.
const Condition k7700xConditions[] = {
    {4, 0x04, "The select stacker is full\n"},
    {4, 0x08, "The output hopper is full\n"},
    {4, 0x10, "There is a forced jam condition \n"},
    {4, 0x20, "Thickness error at prehead station\n"},
    {4, 0x40, "Input hopper drive error\n"},
    {4, 0x80, "Output hopper drive error\n"},
    {2, 0x40, "Last read ended in an abnormal termination\n"},
    {6, 0x02, "Unexpected sheet at the pick sensor\n"},
    {6, 0x04, "Sheet failed to reach the pick sensor\n"},
    {6, 0x08, "Sheet failed to leave the pick sensor\n"},
    {6, 0x40, "Sheet failed to reach the thickness sensor\n"},
    {7, 0x02, "Unexpected sheet at the prehead sensor\n"},
    {7, 0x04, "Sheet failed to reach the prehead sensor\n"},
    {7, 0x08, "Sheet failed to leave the prehead sensor\n"},
    {7, 0x20, "Unexpected sheet at the posthead sensor\n"},
    {7, 0x40, "Sheet failed to reach the posthead sensor\n"},
    {7, 0x80, "Sheet failed to leave the posthead sensor\n"},
    {8, 0x02, "Unexpected sheet at the preprint sensor\n"},
    {8, 0x04, "Sheet failed to reach the preprint sensor\n"},
    {8, 0x08, "Sheet failed to leave the preprint sensor\n"},
    {8, 0x20, "Unexpected sheet at the select sensor\n"},
    {8, 0x40, "Sheet failed to reach the select sensor\n"},
    {8, 0x80, "Sheet failed to leave the select sensor\n"},
    {9, 0x02, "Unexpected sheet at the output sensor\n"},
    {9, 0x04, "Sheet failed to reach the output sensor\n"},
    {9, 0x08, "Sheet failed to leave the output sensor\n"},
};

// The Orbital list is split in two so the abnormal-termination and skew lines fall between the two
// groups.
const Condition kOrbitalConditions[] = {
    {7, 0x01, "The scanner is not ready\n\n"},
    {7, 0x02, "Input hopper is empty\n"},
    {10, 0x0E, "There is a forced jam condition \n"},
    {10, 0x01, "Pre-Read Dark check error \n"},
    {4, 0x01, "Thickness error \n"},
};

const Condition kOrbitalLaterConditions[] = {
    {5, 0x08, "Jam On Bed\n"},         {8, 0x08, "Clearpass Sensor jam\n"}, {9, 0x08, "Sheet too thick\n"},
    {9, 0x04, "Sheet too thin\n"},     {11, 0x0E, "Jam at Output\n"},       {12, 0x0E, "Jam at Select Stacker\n"},
    {15, 0x02, "Light check Top\n"},   {15, 0x01, "Dark check Top\n"},      {16, 0x02, "Light check Bottom\n"},
    {16, 0x01, "Dark check Bottom\n"},
};

const Condition kTwainConditions[] = {
    {4, 0x40, "Deskew error\n\n"},
    {4, 0x20, "Multiple feed error\n\n"},
    {4, 0x10, "Jam on feed bed error\n\n"},
    {4, 0x08, "Invalid image received error\n\n"},
    {4, 0x04, "Unsupported color failure error\n\n"},
    {2, 0x08, "Low memory condition error\n\n"},
    {2, 0x04, "Failed to capture image (top) error\n\n"},
    {2, 0x02, "Failed to capture image (bottom) error\n\n"},
    {2, 0x01, "Insufficient color failure error\n\n"},
    {4, 0x02, "The input hopper is empty\n\n"},
    {4, 0x01, "The scanner is not ready\n\n"},
};

// Closes the Orbital and TWAIN reports; the 7700x report does not add it.
const char kRemoveSheets[] = "\nRemove any sheets from the scanner bed.\n";

bool Has(const FLXBEDSTATUS& status, int byteIndex, unsigned char bits)
{
    return (status.abStatus[byteIndex] & bits) != 0;
}

// Each text goes through a work buffer of its own size and is appended only as far as the report has room.
void AppendToReport(const char* text)
{
    // Texts longer than 255 characters are cut here. The second snprintf writes at most the room
    // left and always terminates, so with 5990 bytes used only 9 more characters fit.
    char work[256];
    std::snprintf(work, sizeof work, "%s", text);
    const size_t used = std::strlen(g_szBedReport);
    std::snprintf(g_szBedReport + used, sizeof g_szBedReport - used, "%s", work);
}

template <size_t N>
void AppendConditions(const FLXBEDSTATUS& status, const Condition (&list)[N])
{
    for (const Condition& c : list)
        if (Has(status, c.byteIndex, c.bits)) AppendToReport(c.text);
}

// True when one of the bytes has a bit set that its attention mask also has.
bool NeedsAttention(const FLXBEDSTATUS& status, std::initializer_list<int> bytes)
{
    // With all masks 0, no byte ever matches and every family reports nothing.
    for (int i : bytes)
        if (status.abStatus[i] & g_abBedStatusMask[i]) return true;
    return false;
}

int ShowReport()
{
    // The box is owned by the main window when one exists, otherwise it has no owner.
    CWnd* main = AfxGetMainWnd();
    ::MessageBoxA(main != nullptr ? main->GetSafeHwnd() : nullptr, g_szBedReport,
                  "Scanner Bed Controller Error:", MB_OK | MB_ICONERROR);
    return 0;
}

int Report7700x(const FLXBEDSTATUS& status)
{
    // Returns 1 when no watched bit is set. In the lines after, byte 4 bit 0 clear means not
    // ready, and the hopper-empty line needs byte 1 bit 0x10 clear as well as byte 4 bit 0x02 set.
    if (!NeedsAttention(status, {4, 2, 6, 7, 8, 9})) return 1;
    if (!Has(status, 4, 0x01)) AppendToReport("The scanner is not ready\n\n");
    if (!Has(status, 1, 0x10) && Has(status, 4, 0x02)) AppendToReport("Input hopper is empty\n");
    AppendConditions(status, k7700xConditions);
    return ShowReport();
}

int ReportOrbital(const FLXBEDSTATUS& status)
{
    if (!NeedsAttention(status, {4, 5})) return 1;
    AppendConditions(status, kOrbitalConditions);
    // 0x03 tests both low bits of byte 4, so byte 4 bit 0x02 also adds the skew line below.
    if (Has(status, 4, 0x03) || Has(status, 5, 0x0C)) AppendToReport("Last read ended in an abnormal termination\n");
    if (Has(status, 4, 0x02) || Has(status, 10, 0x01)) AppendToReport("Scanner Skew Error\n");
    AppendConditions(status, kOrbitalLaterConditions);
    AppendToReport(kRemoveSheets);
    return ShowReport();
}

int ReportTwain(const FLXBEDSTATUS& status)
{
    if (!NeedsAttention(status, {4, 2})) return 1;
    // Byte 4's top bit is the scanning-system failure: it is handled before any text is built, so
    // none of the TWAIN conditions are listed.
    if (Has(status, 4, 0x80)) {
        EndOnScanningSystemFailure();
        return 0;
    }
    AppendConditions(status, kTwainConditions);
    AppendToReport(kRemoveSheets);
    return ShowReport();
}

}  // namespace

// The 7700x family is checked on every call. The other families are checked only while
// g_bBedCheckPending is set, and it is cleared here, so one pending flag yields one report. The
// argument is not used.
int ReportBedConditions(int)
{
    const bool wicker = g_b7700xFamily != 0;
    if (!wicker && !g_bBedCheckPending) return 1;
    g_bBedCheckPending = 0;
    g_szBedReport[0] = '\0';
    // Value-initialised, so every status byte starts at 0.
    FLXBEDSTATUS status = FLXBEDSTATUS();
    // A result of 0 is a read failure: the failure box is shown and the status bar is left
    // unchanged.
    if (GetScannerBedStatus(&status) == 0) {
        CWnd* main = AfxGetMainWnd();
        ::MessageBoxA(main != nullptr ? main->GetSafeHwnd() : nullptr, "Scanner Status Failure",
                      "Scanner Error:", MB_OK | MB_ICONERROR);
        return 0;
    }
    // The status bar is updated before the family decides whether to report. 7700x is checked
    // first, then Orbital, and TWAIN covers every other case.
    ShowBedStatus(status);
    if (wicker) return Report7700x(status);
    if (g_bOrbitalFamily) return ReportOrbital(status);
    return ReportTwain(status);
}
