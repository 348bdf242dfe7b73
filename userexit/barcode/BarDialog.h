// BarDialog: the set-up dialog of a run (template 129): label position, stop on error and label file mode.
#pragma once

#include "afxwin.h"

class BarDialog : public CDialog {
public:
    explicit BarDialog(CWnd* parent = nullptr);

    int GetPosition() const { return m_nPosition; }
    int GetStopOnError() const { return m_bStopOnError; }
    int GetSaveMode() const { return m_nSaveMode; }

    int m_nPosition;
    int m_bStopOnError;
    int m_nSaveMode;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg BOOL OnHelpInfo(HELPINFO* info);

    DECLARE_MESSAGE_MAP()
};
