// The test program's application object and the document, frame and view classes the tests drive.
#pragma once

#include "afxext.h"
#include "afxwin.h"
#include "LayerTestIds.h"

#include <string>
#include <vector>

// Runs the messages waiting for this thread (as the message loop would, with the application's
// pre-translation) and then one round of idle processing.
void PumpMessages();

class CLayerApp : public CWinApp {
public:
    CLayerApp();
    afx_msg void OnCmdApp() { ++m_nAppCommands; }
    int m_nAppCommands = 0;
    DECLARE_MESSAGE_MAP()
};

extern CLayerApp theLayerApp;

class CLayerDoc : public CDocument {
    DECLARE_DYNCREATE(CLayerDoc)
public:
    afx_msg void OnCmdDoc() { ++m_nCommands; }
    int m_nCommands = 0;
    DECLARE_MESSAGE_MAP()
};

class CLayerFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CLayerFrame)
public:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnCmdFrame() { ++m_nCommands; }
    afx_msg void OnCmdDisabled() { ++m_nDisabledRuns; }
    afx_msg void OnUpdateCmdDisabled(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }
    afx_msg void OnUpdateCmdChecked(CCmdUI* cmdUI) { cmdUI->SetCheck(1); }
    afx_msg void OnCmdChecked() {}
    CStatusBar m_wndStatusBar;
    int m_nCommands = 0;
    int m_nDisabledRuns = 0;
    DECLARE_MESSAGE_MAP()
};

class CLayerView : public CView {
    DECLARE_DYNCREATE(CLayerView)
public:
    void OnDraw(CDC* dc) override;
    void OnInitialUpdate() override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    afx_msg void OnCmdView() { ++m_nCommands; }
    afx_msg void OnCmdRange(UINT id) { m_ranges.push_back(id); }
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }

    int m_nCommands = 0;
    int m_nInitialUpdates = 0;
    int m_nTimerTicks = 0;
    std::vector<UINT> m_ranges;
    // Printing: the metafile each job recorded and the pages it asked for.
    static HENHMETAFILE s_lastPrint;
    static UINT s_pages;

    DECLARE_MESSAGE_MAP()
};

#define WM_LAYER_PING (WM_APP + 7)

// The text records of a metafile, in order.
std::vector<std::string> MetafileTexts(HENHMETAFILE metafile);
