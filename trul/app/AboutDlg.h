// CAboutDlg: the "About Trueline" box with the program's icon, version and notice line (dialog template 100).
#pragma once

#include "ProfiDialog.h"

class CAboutDlg : public CProfiDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};

// The texts the box shows in its two static lines.
extern const char TRUL_VERSION_TEXT[];  // "Trueline    Version 07.01000"
extern const char TRUL_NOTICE_TEXT[];
