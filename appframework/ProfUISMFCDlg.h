// CProfUISMFCDlg: a kit dialog with its own substitution table: at OnInitDialog (and, when asked, each time
// it is shown) every standard edit, static, button, progress bar and combo box among all its descendants
// that has no window object yet gets a kit control object, which the dialog owns. CExtProgressCtrl is the
// progress bar it uses: the theme's background behind the standard bar.
#pragma once

#include "Kit.h"
#include "afxtempl.h"

struct CGeneralSubclasserContainer {
    CGeneralSubclasserContainer() = default;
    virtual ~CGeneralSubclasserContainer();
    CGeneralSubclasserContainer(const CGeneralSubclasserContainer&) = delete;
    CGeneralSubclasserContainer& operator=(const CGeneralSubclasserContainer&) = delete;

    // Takes the object over and returns its index.
    int AddControl(CWnd* control);

    bool m_bAutoSubclassOnShow = false;
    CArray<CWnd*, CWnd*> m_controls;
};

class CProfUISMFCDlg : public CExtResizableDialog, public CGeneralSubclasserContainer {
    DECLARE_DYNAMIC(CProfUISMFCDlg)
public:
    CProfUISMFCDlg(UINT templateId, CWnd* parent = nullptr);
    CProfUISMFCDlg(LPCSTR templateName, CWnd* parent = nullptr);
    ~CProfUISMFCDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnShowWindow(BOOL show, UINT status);

    // The substitution pass over all descendants, then the size gripper hidden.
    void SubclassChildren();
    // The same pass without the gripper step.
    void EnumSubclassChildren();
    static BOOL CALLBACK EnumChildProc(HWND child, LPARAM container);

    DECLARE_MESSAGE_MAP()
};

class CExtProgressCtrl : public CProgressCtrl {
public:
    CExtProgressCtrl() = default;
    ~CExtProgressCtrl() override = default;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
