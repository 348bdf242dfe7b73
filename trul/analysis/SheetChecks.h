// Whether one test sheet passes: the page margins from the scanner link, then each side measured and held
// against the tolerances of the scanner mode and spectrum. Each side stops at its first failed check, which
// increments exactly one counter of that side. Plain functions on the program-wide scanner state; the view
// calls them between two sheets.
#pragma once

#include "Feedlink.h"
#include "SheetRecords.h"
#include "SheetStats.h"

// The scanner link's page-margins operation (GetPageMargins); the program passes the link's own, tests a fake.
typedef int(FLXAPI* PageMarginsFn)(int buffer, int head, int* trailing, int* leading, int* guide, int* outboard);

// Asks the link for the margins of every head in use; 1 when all were delivered, else 0 (the failing head's
// Page Margins Acquisition counter is incremented). With one head only the top head is asked.
int AcquirePageMargins(int buffer, SheetEdges& edges, SheetStats& stats, PageMarginsFn getPageMargins);

// 1 when the sheet passed, else 0. Counts the sheet, checks the front, then the back (also after a failed front)
// unless the serial family reads with one head.
int AnalyzeSheet(int buffer, SheetEdges& edges, SheetStats& stats, LineDistRange& range);

int CheckFrontSide(int buffer, SheetEdges& edges, SheetStats& stats, LineDistRange& range);
int CheckBackSide(int buffer, SheetEdges& edges, SheetStats& stats, LineDistRange& range);

// The single checks, each 1 passed or 0 failed with one counter incremented.
int CheckFrontEdges(int buffer, SheetEdges& edges, SheetStats& stats);
int CheckBackEdges(int buffer, SheetEdges& edges, SheetStats& stats);
int CheckFrontHLines(int buffer, const SheetEdges& edges, SheetHLines& hlines, SheetStats& stats, LineDistRange& range);
int CheckBackHLines(int buffer, const SheetEdges& edges, SheetHLines& hlines, SheetStats& stats, LineDistRange& range);
int CheckFrontVLines(int buffer, const SheetEdges& edges, const SheetHLines& hlines, SheetVLines& vlines,
                     SheetStats& stats);
int CheckBackVLines(int buffer, const SheetEdges& edges, const SheetHLines& hlines, SheetVLines& vlines,
                    SheetStats& stats);
int CheckFrontVLinePosition(const SheetVLines& vlines, const SheetEdges& edges, SheetStats& stats);
int CheckBackVLinePosition(const SheetVLines& vlines, const SheetEdges& edges, SheetStats& stats);
int CheckFrontStretch(int buffer, const SheetHLines& hlines, const SheetVLines& vlines, SheetStats& stats);
int CheckBackStretch(int buffer, const SheetHLines& hlines, const SheetVLines& vlines, SheetStats& stats);
int CheckFrontWhiteSpace(int buffer, const SheetEdges& edges, SheetStats& stats);
int CheckBackWhiteSpace(int buffer, const SheetEdges& edges, SheetStats& stats);
int CheckFrontBackground(int buffer, SheetStats& stats);
int CheckBackBackground(int buffer, SheetStats& stats);
