// CDlgBarcodeError: the modal error dialog (template 130), per sheet when a run halts at a sheet in error and
// as the end-of-run summary; its "Print Bar Code Status" button prints the content as a one-page report.
#pragma once

#include "afxwin.h"

#include "ExpectedLabels.h"

class CDlgBarcodeError : public CDialog {
public:
    explicit CDlgBarcodeError(CWnd* parent = nullptr);

    int GetContinueStopOnError() const { return m_bContinueStopOnError; }

    CButton m_btnContinueStopOnError;
    CString m_strErrorFlag[MAX_LABELS];
    CString m_strExpected[MAX_LABELS];
    CString m_strReceived[MAX_LABELS];
    CString m_strErrorCount[MAX_LABELS];
    CString m_strPercent[MAX_LABELS];
    CString m_strOutOfOrder[MAX_LABELS];
    CString m_strLabelsPercent;
    CString m_strSheetsPercent;
    CString m_strLabelsScanned;
    CString m_strSheetsScanned;
    CString m_strLabelsInError;
    CString m_strSheetsInError;
    CString m_strExpectedHeading;
    CString m_strReceivedHeading;
    CString m_strTitle;
    int m_bContinueStopOnError;
    CString m_strWrapped;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPrintBarcodeStatus();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);

    DECLARE_MESSAGE_MAP()
};
