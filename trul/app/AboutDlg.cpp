/*
 * Fills the about box's two static lines, the notice and the version, with fixed texts once the
 * base dialog has initialised; it exchanges no data and handles no messages.
 */
#include "AboutDlg.h"

#include "TrulResource.h"

const char TRUL_VERSION_TEXT[] = "Trueline    Version 07.01000";
const char TRUL_NOTICE_TEXT[] = "Copyright (C) Corvanta. All rights reserved.";

BEGIN_MESSAGE_MAP(CAboutDlg, CProfiDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CProfiDialog(IDD_ABOUTBOX, nullptr) {}
CAboutDlg::~CAboutDlg() {}

void CAboutDlg::DoDataExchange(CDataExchange*) {}

BOOL CAboutDlg::OnInitDialog()
{
    CProfiDialog::OnInitDialog();
    ::SetDlgItemTextA(m_hWnd, IDC_ABOUT_NOTICE, TRUL_NOTICE_TEXT);
    ::SetDlgItemTextA(m_hWnd, IDC_ABOUT_VERSION, TRUL_VERSION_TEXT);
    return TRUE;
}
