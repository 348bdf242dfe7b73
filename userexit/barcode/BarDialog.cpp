/*
 * Set-up dialog whose choices come back as zero-based radio indexes and a check state.
 * OnInitDialog resets all three to 0 and shows them, so each showing starts at the first options.
 */
#include "BarDialog.h"

#include "BarprobeResource.h"

BEGIN_MESSAGE_MAP(BarDialog, CDialog)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

BarDialog::BarDialog(CWnd* parent)
    : CDialog(IDD_BAR_DIALOG, parent), m_nPosition(-1), m_bStopOnError(0), m_nSaveMode(-1)
{
}

void BarDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_POSITION_25, m_nPosition);
    DDX_Check(dx, IDC_STOP_ON_ERROR, m_bStopOnError);
    DDX_Radio(dx, IDC_NO_SAVE, m_nSaveMode);
}

BOOL BarDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nPosition = 0;
    m_bStopOnError = 0;
    m_nSaveMode = 0;
    UpdateData(FALSE);
    return TRUE;
}

BOOL BarDialog::OnHelpInfo(HELPINFO*)
{
    // Returning TRUE swallows F1 without opening help.
    return TRUE;
}
