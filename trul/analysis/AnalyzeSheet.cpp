// The per-sheet entry points: page margins from the scanner link, and the analysis of both sides.
#include "SheetChecks.h"

#include "ScannerState.h"

int AcquirePageMargins(int buffer, SheetEdges& edges, SheetStats& stats, PageMarginsFn getPageMargins)
{
    // Buffer 1 reads margin slot 0, and any other buffer reads slot 1.
    const int index = buffer == 1 ? 0 : 1;
    if (FlxStatusOf(getPageMargins(index, 0, &edges.fs_trail, &edges.fs_lead, &edges.fs_guide, &edges.fs_outboard)) ==
        0) {
        ++stats.fs_margins_acq;
        return 0;
    }
    // The back head (second argument 1) is asked only when the front fails and a back head exists;
    // the result is 0 on success and 1 on failure.
    if (g_bSingleHead) return 1;
    if (FlxStatusOf(getPageMargins(index, 1, &edges.bs_trail, &edges.bs_lead, &edges.bs_guide, &edges.bs_outboard)) ==
        0) {
        ++stats.bs_margins_acq;
        return 0;
    }
    return 1;
}

int CheckFrontSide(int buffer, SheetEdges& edges, SheetStats& stats, LineDistRange& range)
{
    SheetHLines hlines;
    SheetVLines vlines;
    // The && chain stops at the first failing check. Later checks read the hlines and vlines
    // filled by earlier ones. The orbital family skips the stretch check.
    return CheckFrontEdges(buffer, edges, stats) && CheckFrontHLines(buffer, edges, hlines, stats, range) &&
           CheckFrontVLines(buffer, edges, hlines, vlines, stats) && CheckFrontVLinePosition(vlines, edges, stats) &&
           (g_bOrbitalFamily || CheckFrontStretch(buffer, hlines, vlines, stats)) &&
           CheckFrontWhiteSpace(buffer, edges, stats) && CheckFrontBackground(buffer, stats);
}

int CheckBackSide(int buffer, SheetEdges& edges, SheetStats& stats, LineDistRange& range)
{
    SheetHLines hlines;
    SheetVLines vlines;
    return CheckBackEdges(buffer, edges, stats) && CheckBackHLines(buffer, edges, hlines, stats, range) &&
           CheckBackVLines(buffer, edges, hlines, vlines, stats) && CheckBackVLinePosition(vlines, edges, stats) &&
           (g_bOrbitalFamily || CheckBackStretch(buffer, hlines, vlines, stats)) &&
           CheckBackWhiteSpace(buffer, edges, stats) && CheckBackBackground(buffer, stats);
}

int AnalyzeSheet(int buffer, SheetEdges& edges, SheetStats& stats, LineDistRange& range)
{
    // Counted before any check runs, so sheets that fail still count as scanned.
    ++stats.sheets_scanned;
    const int front = CheckFrontSide(buffer, edges, stats, range);
    // Starting at 1 lets an orbital scanner in head mode 2 pass on its front side alone.
    int back = 1;
    if (!(g_nScannerMode == SCANNER_MODE_ORBITAL && g_nHeadMode == 2))
        back = CheckBackSide(buffer, edges, stats, range);
    return front && back ? 1 : 0;
}
