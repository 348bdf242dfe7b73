// The sheet loop of one pass and its two-buffer pipeline: while one sheet is examined and analysed, the next one
// is already picked and digitized into the other image buffer.
#include "TrulView.h"

#include "BedStatus.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "SheetChecks.h"
#include "SheetSteps.h"

namespace {

// Tries of one sheet index after the first: an empty hopper or an error is retried this often.
const int kRetriesPerSheet = 5;

bool AskContinue(CWnd& owner)
{
    return owner.MessageBox("Do you want to continue the test?", "Scanner Error:", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

int CTrulView::RunSheetLoop(int sheetCount, SheetStats& pass, SheetStats& total, LineDistRange& range)
{
    g_nCurrentBuffer = 1;
    g_nPendingBuffer = 0;
    m_nSheetsFed = 0;
    int prePick = 1;
    ResetSheetStats(pass, range);
    SheetEdges edges;

    for (int i = 0; i < sheetCount; ++i) {
        int retries = 0;
        int buffer = 0;
        for (;;) {
            const int result = ProcessSheet(prePick, edges, pass);
            if (result == 11) {
                if (i < m_nSheetsFed && g_nPendingBuffer != 0) {
                    // The hopper ran empty on the pick ahead: the sheet just processed still waits for analysis.
                    buffer = g_nPendingBuffer;
                    g_nPendingBuffer = 0;
                    g_nCurrentBuffer = 1;
                    break;
                }
                if (IsSerialOrbitalScanner()) {
                    MessageBox("Input Hopper Empty", "Scanner Error:", MB_OK | MB_ICONWARNING);
                    if (!AskContinue(*this)) return 0;
                }
                g_nPendingBuffer = 0;
                g_nCurrentBuffer = 1;
                if (retries >= kRetriesPerSheet) return 0;
                ++retries;
                RecoverScannerReady(GetSafeHwnd());
                continue;
            }
            if (result == 12) {
                if (IsSerialOrbitalScanner()) {
                    FLXBEDSTATUS status{};
                    if (!GetScannerBedStatus(&status)) {
                        ShowStatusReadFailure(*this);
                        EndRun(g_nCurrentBuffer);
                        return 0;
                    }
                    g_nSheetThickness = (status.abStatus[13] & 0x0F) * 16 + (status.abStatus[14] & 0x0F);
                    ShowBedStatus(status);
                    if (!AskContinue(*this)) return 0;
                }
                g_nPendingBuffer = 0;
                g_nCurrentBuffer = 1;
                if (retries >= kRetriesPerSheet) return 0;
                ++retries;
                RecoverScannerReady(GetSafeHwnd());
                continue;
            }
            buffer = result;
            break;
        }

        if (!AnalyzeSheet(buffer, edges, pass, range)) {
            ++pass.sheets_in_error;
            // Sheets are numbered through the whole test.
            AppendErrorSheet(pass, total.sheets_scanned + pass.sheets_scanned);
        }
        if (!StackSheetTo(1)) {
            EndRun(buffer);
            return 0;
        }
        if (i == sheetCount - 2) prePick = 0;  // no sheet is picked after the last one
    }
    return 1;
}

int CTrulView::ProcessSheet(int prePick, SheetEdges& edges, SheetStats& pass)
{
    // A sheet given up after its pick no longer counts as fed; a pick that failed was never counted.
    auto giveUp = [this](int buffer) {
        EndRun(buffer);
        --m_nSheetsFed;
        return 12;
    };

    if (g_nPendingBuffer == 0) {
        // Nothing was picked ahead.
        const int picked = PickAndDigitize(g_nCurrentBuffer);
        if (picked == 12) {
            EndRun(g_nCurrentBuffer);
            return 12;
        }
        if (picked == 11) return 11;
        ++m_nSheetsFed;
    }
    if (!WaitEndOfPage(g_nCurrentBuffer)) return giveUp(g_nCurrentBuffer);
    if (!CheckDigitizedSheet(g_nCurrentBuffer, edges, pass)) return giveUp(g_nCurrentBuffer);
    FLXBEDSTATUS status{};
    if (!CheckBedAfterSheet(*this, status)) return giveUp(g_nCurrentBuffer);
    ShowBedStatus(status);  // again, with the sheet's thickness
    if (!AdvanceSheet(1)) return giveUp(g_nCurrentBuffer);

    g_nPendingBuffer = g_nCurrentBuffer;
    g_nCurrentBuffer = g_nCurrentBuffer == 1 ? 2 : 1;
    if (prePick) {
        const int picked = PickAndDigitize(g_nCurrentBuffer);
        if (picked == 12) return giveUp(g_nCurrentBuffer);  // the sheet just processed is given up with it
        if (picked == 11) return 11;
        ++m_nSheetsFed;
    }
    return g_nPendingBuffer;
}
