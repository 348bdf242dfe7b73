// The printed barcode report: the error dialog's content as text lines on one page, in the device's default
// font, drawn at x = 0 one line step (text height + 10) apart.
#pragma once

#include "afxwin.h"

#include "ExpectedLabels.h"

class CDlgBarcodeError;

struct BarcodeReport {
    CString title;
    CString columnHeader;
    CString rows[MAX_LABELS];
    CString totals[3];
};

// The report lines of the dialog's texts, in per-sheet or summary mode.
BarcodeReport BarcodeReportOf(const CDlgBarcodeError& dialog, bool summary);
// Draws the report as one document of one page; the device's results are not checked.
void PrintBarcodeReport(CDC& dc, const BarcodeReport& report);
