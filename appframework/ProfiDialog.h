// CProfiDialog: the base of the program's dialogs, on the kit's resizable dialog. It keeps an option text
// per dialog through the general library, makes its help id current while it is open, turns its controls
// into the kit's, can replace its caption, and routes its help to the application.
#pragma once

#include "Kit.h"

class CProfiDialog : public CExtResizableDialog {
    DECLARE_DYNCREATE(CProfiDialog)
public:
    CProfiDialog();
    CProfiDialog(UINT templateId, CWnd* parent);
    CProfiDialog(UINT templateId, int helpId, CWnd* parent);
    ~CProfiDialog() override;

    int SetHelpId(int id);
    int GetHelpId() const { return m_nHelpId; }
    void SetCaption(const CString& caption);
    void SubclassKitControls();
    CString LoadText(UINT stringId);
    void CheckRadioInGroup(CWnd* radio);
    void SendGroupBoxesToBack();
    virtual void DialogHook(int, int);

    BOOL OnInitDialog() override;
    void HtmlHelp(DWORD_PTR data, UINT command = 0x000F) override;
    afx_msg void OnDestroy();

    const CString& GetOptionsKey() const { return m_strOptionsKey; }
    void SetOptionsKey(const CString& key) { m_strOptionsKey = key; }
    const CString& GetOptions() const { return m_strOptions; }

protected:
    int m_nHelpId;
    int m_nPrevHelpId;
    CString m_strOptionsKey;
    CString m_strCaption;
    CString m_strOptions;

    DECLARE_MESSAGE_MAP()
};

// The modeless "Please Wait..." box of the start-up (dialog template 131).
class CDlgPleaseWait : public CProfiDialog {
    DECLARE_DYNAMIC(CDlgPleaseWait)
public:
    explicit CDlgPleaseWait(CWnd* parent);
    ~CDlgPleaseWait() override;
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()
};
