/*
 * Modal dialog showing one row per label plus the run totals, all taken from the shared run state.
 * OnInitDialog fills every text from the globals and pushes them to the controls. g_bSummaryMode
 * chooses between per-sheet and summary headings. In per-sheet mode the continue/stop check starts
 * from the current stop-on-error, and its state is read back through GetContinueStopOnError after
 * DoModal. The print button sends the same texts to a one-page report.
 */
#include "DlgBarcodeError.h"

#include "BarcodeReport.h"
#include "BarprobeResource.h"
#include "DialogTexts.h"
#include "RunState.h"

#include "CPrintDialog.h"

BEGIN_MESSAGE_MAP(CDlgBarcodeError, CDialog)
    ON_BN_CLICKED(IDC_PRINT_STATUS, &CDlgBarcodeError::OnPrintBarcodeStatus)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CDlgBarcodeError::CDlgBarcodeError(CWnd* parent) : CDialog(IDD_BARCODE_ERROR, parent), m_bContinueStopOnError(0) {}

void CDlgBarcodeError::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CONTINUE_STOP, m_btnContinueStopOnError);
    // Per-label controls use consecutive ids from each column's first id; percent ids come from
    // the shared table instead.
    for (int n = 0; n < MAX_LABELS; ++n) DDX_Text(dx, IDC_ERROR_FLAG_1 + n, m_strErrorFlag[n]);
    for (int n = 0; n < MAX_LABELS; ++n) DDX_Text(dx, IDC_EXPECTED_1 + n, m_strExpected[n]);
    for (int n = 0; n < MAX_LABELS; ++n) DDX_Text(dx, IDC_RECEIVED_1 + n, m_strReceived[n]);
    for (int n = 0; n < MAX_LABELS; ++n) DDX_Text(dx, IDC_ERROR_COUNT_1 + n, m_strErrorCount[n]);
    for (int n = 0; n < MAX_LABELS; ++n) DDX_Text(dx, g_anPercentIds[n], m_strPercent[n]);
    for (int n = 0; n < MAX_LABELS; ++n) DDX_Text(dx, IDC_OUT_OF_ORDER_1 + n, m_strOutOfOrder[n]);
    DDX_Text(dx, IDC_LABELS_PERCENT, m_strLabelsPercent);
    DDX_Text(dx, IDC_SHEETS_PERCENT, m_strSheetsPercent);
    DDX_Text(dx, IDC_LABELS_SCANNED, m_strLabelsScanned);
    DDX_Text(dx, IDC_SHEETS_SCANNED, m_strSheetsScanned);
    DDX_Text(dx, IDC_LABELS_IN_ERROR, m_strLabelsInError);
    DDX_Text(dx, IDC_SHEETS_IN_ERROR, m_strSheetsInError);
    DDX_Text(dx, IDC_EXPECTED_HEADING, m_strExpectedHeading);
    DDX_Text(dx, IDC_RECEIVED_HEADING, m_strReceivedHeading);
    DDX_Text(dx, IDC_TITLE, m_strTitle);
    // The same control is bound twice: as a CButton so it can be enabled or disabled, and as a
    // check value.
    DDX_Check(dx, IDC_CONTINUE_STOP, m_bContinueStopOnError);
    DDX_Text(dx, IDC_ERROR_WRAPPED, m_strWrapped);
}

BOOL CDlgBarcodeError::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int n = 0; n < MAX_LABELS; ++n) {
        // Flags are set for all six rows from the last compared sheet, including rows the position
        // does not compare.
        m_strErrorFlag[n] = g_abLabelMissing[n] ? "Yes" : "No";
        m_strOutOfOrder[n] = g_abLabelOutOfOrder[n] ? "Yes" : "No";
        // Rows past the position's label count, or with no expected table, show "None" and blank
        // counts.
        if (IsUsedRow(n + 1) && g_pExpectedLabels != nullptr) {
            m_strExpected[n].Format("%s", g_pExpectedLabels[n].value);
            m_strPercent[n] = LabelPercentText(n);
            m_strReceived[n].Format("%s", g_astrReceivedLabels[n].GetString());
            m_strErrorCount[n].Format("%i", g_anLabelErrors[n]);
        } else {
            m_strExpected[n] = "None";
            m_strPercent[n].Empty();
            m_strReceived[n] = "None";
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
    if (g_bSummaryMode) {
        m_strExpectedHeading = "Last Label Expected";
        m_strReceivedHeading = "Last Label Received";
        m_strTitle = "B A R   C O D E   E R R O R   S U M M A R Y";
        // At the end of the run OnGateEnd never reads the check back, so it is disabled.
        m_btnContinueStopOnError.EnableWindow(FALSE);
    } else {
        m_strExpectedHeading = "Label Expected";
        m_strReceivedHeading = "Label Received";
        m_strTitle = "B A R   C O D E   E R R O R";
        // The check starts from the stop-on-error currently in force; HaltAtSheet stores whatever
        // the user leaves it at.
        m_bContinueStopOnError = g_bStopOnError;
        m_btnContinueStopOnError.EnableWindow(TRUE);
    }
    m_strWrapped.Format(" Total Sheets Wrapped Labels = %i", g_nWrappedSheets);
    UpdateData(FALSE);
    return TRUE;
}

void CDlgBarcodeError::OnPrintBarcodeStatus()
{
    // Only whole-document printing is offered: no selection, page range or print-to-file.
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_NOSELECTION | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE);
    if (dialog.DoModal() != IDOK) return;
    CDC dc;
    dc.Attach(dialog.GetPrinterDC());
    // The report's titles follow the same summary flag as the dialog's headings.
    PrintBarcodeReport(dc, BarcodeReportOf(*this, g_bSummaryMode != 0));
}

BOOL CDlgBarcodeError::OnHelpInfo(HELPINFO*)
{
    return TRUE;
}
