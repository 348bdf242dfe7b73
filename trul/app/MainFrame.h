// CMainFrame: the frame window with the menu bar, the status bar that shows the bed status and the
// Configuration menu's handlers.
#pragma once

#include "afxext.h"
#include "afxwin.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    void SetFeatureBit();
    bool ReselectColour(CMenu* menu);
    bool SelectTimingMarkType();
    void RecreateView();
    void SelectDQMNo(int force);
    void SelectDQMYes();

    // Parts of the Configuration commands.
    void PrepareActiveView();
    void ChangeScannerMode(int type, UINT chosen, UINT other);
    void SelectOrbitalHeads();
    bool FinishModeChange();
    void SelectColour(int spectrum, const char* failure, UINT chosen, UINT other);

    CStatusBar m_wndStatusBar;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnModeImage();
    afx_msg void OnModeOMR();
    afx_msg void OnColourIR();
    afx_msg void OnColourRed();
    afx_msg void OnDQMNo();
    afx_msg void OnDQMYes();
    afx_msg void OnOrbitalDualHead();
    afx_msg void OnOrbitalSingleHead();

    DECLARE_MESSAGE_MAP()
};
