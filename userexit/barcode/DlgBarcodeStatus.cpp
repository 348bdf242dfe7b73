/*
 * Modeless status window created at the start of a run and refreshed after each compared sheet.
 * OnInitDialog shows zero totals, with "0" error counts for the labels in use. UpdateCounts
 * rewrites every text from the run state. The stop-on-error check writes straight back to the
 * global that OnGateSheet tests before halting.
 */
#include "DlgBarcodeStatus.h"

#include "BarprobeResource.h"
#include "DialogTexts.h"
#include "RunState.h"

BEGIN_MESSAGE_MAP(CDlgBarcodeStatus, CDialog)
    ON_BN_CLICKED(IDC_CONTINUE_STOP, &CDlgBarcodeStatus::OnStopOnError)
    ON_WM_HELPINFO()
    ON_BN_CLICKED(IDC_LABELS_PERCENT, &CDlgBarcodeStatus::OnLabelsPercentClicked)
END_MESSAGE_MAP()

CDlgBarcodeStatus::CDlgBarcodeStatus(CWnd* parent) : CDialog(IDD_BARCODE_STATUS, parent), m_bStopOnError(0) {}

void CDlgBarcodeStatus::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_CONTINUE_STOP, m_bStopOnError);
    for (int n = 0; n < MAX_LABELS; ++n) DDX_Text(dx, IDC_ERROR_COUNT_1 + n, m_strErrorCount[n]);
    for (int n = 0; n < MAX_LABELS; ++n) DDX_Text(dx, g_anPercentIds[n], m_strPercent[n]);
    DDX_Text(dx, IDC_LABELS_PERCENT, m_strLabelsPercent);
    DDX_Text(dx, IDC_SHEETS_PERCENT, m_strSheetsPercent);
    DDX_Text(dx, IDC_LABELS_SCANNED, m_strLabelsScanned);
    DDX_Text(dx, IDC_SHEETS_SCANNED, m_strSheetsScanned);
    DDX_Text(dx, IDC_LABELS_IN_ERROR, m_strLabelsInError);
    DDX_Text(dx, IDC_SHEETS_IN_ERROR, m_strSheetsInError);
    DDX_Text(dx, IDC_STATUS_WRAPPED, m_strWrapped);
}

BOOL CDlgBarcodeStatus::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int n = 0; n < MAX_LABELS; ++n) {
        m_strPercent[n].Empty();
        // Rows in use start at "0" and unused rows stay blank; percentages stay blank until the
        // first sheet is counted.
        m_strErrorCount[n] = IsUsedRow(n + 1) ? "0" : "";
    }
    m_strLabelsInError = "Total Labels In Error = 0";
    m_strLabelsScanned = "Total Labels Scanned = 0";
    m_strLabelsPercent = "Total Percent of Labels Correct = 0";
    m_strSheetsPercent = "Total Percent of Sheets Correct = 0";
    m_strSheetsInError = "Total Sheets in Error = 0";
    m_strSheetsScanned = "Total Sheets Scanned = 0";
    // The check starts from the choice made in the set-up dialog.
    m_bStopOnError = g_bStopOnError;
    m_strWrapped = " Total Sheets Wrapped Labels = 0";
    UpdateData(FALSE);
    return TRUE;
}

void CDlgBarcodeStatus::UpdateCounts()
{
    for (int n = 0; n < MAX_LABELS; ++n) {
        // Only rows within the position's label count get a percentage and count; the rest are
        // cleared on every refresh.
        if (IsUsedRow(n + 1)) {
            m_strPercent[n] = LabelPercentText(n);
            m_strErrorCount[n].Format("%i", g_anLabelErrors[n]);
        } else {
            m_strPercent[n].Empty();
            m_strErrorCount[n].Empty();
        }
    }
    const RunTotals totals = FormatRunTotals();
    m_strLabelsInError = totals.labelsInError;
    m_strLabelsScanned = totals.labelsScanned;
    m_strLabelsPercent = totals.labelsPercent;
    m_strSheetsPercent = totals.sheetsPercent;
    m_strSheetsInError = totals.sheetsInError;
    m_strSheetsScanned = totals.sheetsScanned;
    // Re-reading the global makes a change made in the halt dialog appear here at the next
    // refresh.
    m_bStopOnError = g_bStopOnError;
    m_strWrapped.Format(" Total Sheets  Wrapped Labels = %i", g_nWrappedSheets);
    UpdateData(FALSE);
}

void CDlgBarcodeStatus::OnStopOnError()
{
    // Reads every control back into its member; only the check value is used, and the next sheet
    // takes it at once.
    UpdateData(TRUE);
    g_bStopOnError = m_bStopOnError;
}

BOOL CDlgBarcodeStatus::OnHelpInfo(HELPINFO*)
{
    return TRUE;
}

// Clicking the labels-percent text does nothing.
void CDlgBarcodeStatus::OnLabelsPercentClicked() {}
