// CMainFrame: frame, status bar and the Configuration menu.
#include "MainFrame.h"

#include "TrulResource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_MODE_IMAGE, &CMainFrame::OnModeImage)
    ON_COMMAND(ID_MODE_OMR, &CMainFrame::OnModeOMR)
    ON_COMMAND(ID_COLOUR_IR, &CMainFrame::OnColourIR)
    ON_COMMAND(ID_COLOUR_RED, &CMainFrame::OnColourRed)
    ON_COMMAND(ID_DQM_NO, &CMainFrame::OnDQMNo)
    ON_COMMAND(ID_DQM_YES, &CMainFrame::OnDQMYes)
    ON_COMMAND(ID_ORBITAL_DUAL_HEAD, &CMainFrame::OnOrbitalDualHead)
    ON_COMMAND(ID_ORBITAL_SINGLE_HEAD, &CMainFrame::OnOrbitalSingleHead)
END_MESSAGE_MAP()

namespace {
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_PANE1};
}

CMainFrame::CMainFrame() {}
CMainFrame::~CMainFrame() {}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCTA& cs) { return CFrameWnd::PreCreateWindow(cs); }

int CMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 2)) return -1;
    return 0;
}

// SKELETON: the Configuration handlers are placeholders until the frame is written.
void CMainFrame::SetFeatureBit() {}
bool CMainFrame::ReselectColour(CMenu*) { return true; }
bool CMainFrame::SelectTimingMarkType() { return true; }
void CMainFrame::RecreateView() {}
void CMainFrame::SelectDQMNo(int) {}
void CMainFrame::SelectDQMYes() {}
void CMainFrame::OnModeImage() {}
void CMainFrame::OnModeOMR() {}
void CMainFrame::OnColourIR() {}
void CMainFrame::OnColourRed() {}
void CMainFrame::OnDQMNo() {}
void CMainFrame::OnDQMYes() {}
void CMainFrame::OnOrbitalDualHead() {}
void CMainFrame::OnOrbitalSingleHead() {}
