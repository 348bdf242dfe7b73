// CDlgBarcodeStatus: the modeless status window of a run (template 131), refreshed after every compared sheet.
#pragma once

#include "afxwin.h"

#include "ExpectedLabels.h"

class CDlgBarcodeStatus : public CDialog {
public:
    explicit CDlgBarcodeStatus(CWnd* parent = nullptr);

    // Refreshes every text from the run state (after a counted sheet, so the sheet count is not 0).
    void UpdateCounts();

    int m_bStopOnError;
    CString m_strErrorCount[MAX_LABELS];
    CString m_strPercent[MAX_LABELS];
    CString m_strLabelsPercent;
    CString m_strSheetsPercent;
    CString m_strLabelsScanned;
    CString m_strSheetsScanned;
    CString m_strLabelsInError;
    CString m_strSheetsInError;
    CString m_strWrapped;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnStopOnError();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg void OnLabelsPercentClicked();

    DECLARE_MESSAGE_MAP()
};
