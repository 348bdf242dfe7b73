// CMainFrame: frame, status bar and the Configuration menu.
#include "MainFrame.h"

#include "Display.h"
#include "Feedlink.h"
#include "ProgramExit.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "SettingsMgr.h"
#include "TrulApp.h"
#include "TrulResource.h"
#include "TrulView.h"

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

// Two status-bar panes: a stretching separator pane, then ID_INDICATOR_PANE1. OnCreate passes the
// count 2, which must match this array.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_PANE1};
// Moves the check mark between a pair of menu items through CheckMainMenuItem, so nothing happens
// while the main window has no menu.
void CheckOneOf(UINT chosen, UINT other)
{
    CheckMainMenuItem(chosen, true);
    CheckMainMenuItem(other, false);
}

// Null without a main window or its window, so ReselectColour then runs without reading any check
// mark.
CMenu* MainWindowMenu()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr && main->m_hWnd != nullptr ? main->GetMenu() : nullptr;
}

// A kit box with the error icon.
void ErrorBox(const char* text)
{
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

}  // namespace

CMainFrame::CMainFrame() {}
CMainFrame::~CMainFrame() {}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    // Returning -1 makes the frame's creation fail; the status bar is created only after the base
    // frame succeeded.
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 2)) return -1;
    return 0;
}

void CMainFrame::SetFeatureBit()
{
    RequestLinkFeatureUpdate();
}

bool CMainFrame::ReselectColour(CMenu* menu)
{
    HMENU handle = menu != nullptr ? menu->GetSafeHmenu() : nullptr;
    // The IR item's former state says which colour the user chose.
    UINT previous =
        handle != nullptr ? ::CheckMenuItem(handle, ID_COLOUR_IR, MF_BYCOMMAND | MF_UNCHECKED) : static_cast<UINT>(-1);
    // CheckMenuItem both returns the IR item's former state and unchecks it; -1 (no menu or no
    // such item) counts as red. Example: IR checked gives spectrum 16, anything else 32.
    bool infrared = previous != static_cast<UINT>(-1) && (previous & MF_CHECKED) != 0;
    g_nSpectrum = infrared ? 16 : 32;
    // g_nSpectrum is already set when the selection is refused; the early return leaves IR
    // unchecked and red with whatever mark it had.
    if (SelectSpectra(g_nSpectrum) == 0) {
        ErrorBox("Color Selection Error:Unable to Make Color Selection");
        return false;
    }
    if (handle != nullptr) {
        ::CheckMenuItem(handle, infrared ? ID_COLOUR_IR : ID_COLOUR_RED, MF_BYCOMMAND | MF_CHECKED);
        ::CheckMenuItem(handle, infrared ? ID_COLOUR_RED : ID_COLOUR_IR, MF_BYCOMMAND | MF_UNCHECKED);
    }
    return true;
}

bool CMainFrame::SelectTimingMarkType()
{
    // A refused head-mode value only warns; only a refused spacing fails the step.
    if (FlxSetTuneParams(0, 30, g_nHeadMode) != 0)
        ErrorBox("Timing Mark Type Selection Error:Unable to Select Kestrel Control");
    if (FlxSetTuneParams(0, 52, 0) != 0) {
        ErrorBox("Timing Mark Type Selection Error: Unable to Select .166 Spacing");
        return false;
    }
    return true;
}

void CMainFrame::RecreateView()
{
    ::SetRectEmpty(&g_rcImageVisible);
    // Read before the new view exists, so these are the view being replaced and its document.
    CDocument* document = GetActiveDocument();
    CView* oldView = GetActiveView();

    CTrulView* view = new CTrulView;
    // A failed creation deletes the view through PostNcDestroy; the old view then stays in place.
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, rectDefault, this, AFX_IDW_PANE_FIRST + 1, nullptr))
        return;

    // The frame's layout places the window with the first-pane id: the new view takes it over.
    int newViewId = view->GetDlgCtrlID();
    // Example: the new view is created as AFX_IDW_PANE_FIRST + 1; after the swap it owns
    // AFX_IDW_PANE_FIRST and the old view, kept as a hidden child, takes the + 1 id.
    view->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    if (oldView != nullptr) oldView->SetDlgCtrlID(newViewId);

    view->ShowWindow(SW_SHOW);
    if (oldView != nullptr) oldView->ShowWindow(SW_HIDE);
    // The document ends with only the new view attached; the old window is not destroyed.
    if (document != nullptr) {
        document->AddView(view);
        if (oldView != nullptr) document->RemoveView(oldView);
    }
    CWnd* main = AfxGetMainWnd();
    (main != nullptr && main->m_hWnd != nullptr ? main : this)->SetWindowText("Trueline");
    // Activation comes before RecalcLayout, which then sizes the first-pane window, now the new
    // view, into the client area.
    SetActiveView(view, TRUE);
    RecalcLayout();
}

// Steps common to the mode commands once the scanner is selected: colour and timing marks again, then a new
// view. False after the program was ended.
bool CMainFrame::FinishModeChange()
{
    // Short-circuit: a refused colour ends the program without the timing-mark step; either
    // failure leaves the old view active.
    if (!ReselectColour(MainWindowMenu()) || !SelectTimingMarkType()) {
        EndProgram(1);
        return false;
    }
    RecreateView();
    return true;
}

void CMainFrame::PrepareActiveView()
{
    // Nothing is cleared or made ready when the active view is not a CTrulView.
    CTrulView* view = dynamic_cast<CTrulView*>(GetActiveView());
    if (view == nullptr) return;
    view->ClearView();
    view->ReReadyScanner();
}

void CMainFrame::ChangeScannerMode(int type, UINT chosen, UINT other)
{
    // Order: feature bit, view clear and make-ready, check marks, selection. A refused selection
    // ends the program after the marks already moved and before any colour or view work.
    SetFeatureBit();
    PrepareActiveView();
    CheckOneOf(chosen, other);
    if (!SelectScannerMode(type)) {
        EndProgram(1);
        return;
    }
    FinishModeChange();
}

void CMainFrame::OnModeOMR()
{
    ChangeScannerMode(SCANNER_MODE_OMR, ID_MODE_OMR, ID_MODE_IMAGE);
}
void CMainFrame::OnModeImage()
{
    ChangeScannerMode(SCANNER_MODE_IMAGE, ID_MODE_IMAGE, ID_MODE_OMR);
}

void CMainFrame::SelectOrbitalHeads()
{
    // The retry runs only for the Orbital family when the refusal left g_nScannerMode at
    // SCANNER_MODE_ROVEX_PASSING; any other refusal, or a failed reselection, ends the program
    // with 1.
    if (!SelectScannerMode(SCANNER_MODE_ORBITAL)) {
        // A refused image needed enabling first: the reselection retries once.
        bool retried = g_bOrbitalFamily && g_nScannerMode == SCANNER_MODE_ROVEX_PASSING && ReselectOrbitalScanner();
        if (!retried) {
            EndProgram(1);
            return;
        }
    }
    FinishModeChange();
}

void CMainFrame::OnOrbitalDualHead()
{
    SetFeatureBit();
    // Head mode 0 is what SelectTimingMarkType later sends for the dual head.
    g_bSingleHead = 0;
    g_nHeadMode = 0;
    PrepareActiveView();
    CheckOneOf(ID_ORBITAL_DUAL_HEAD, ID_ORBITAL_SINGLE_HEAD);
    SelectOrbitalHeads();
}

void CMainFrame::OnOrbitalSingleHead()
{
    SetFeatureBit();
    g_bSingleHead = 1;
    g_nHeadMode = 2;
    // The head is sent before the view is touched; a refusal ends the program with the flags
    // already at single head and the view and check marks unchanged.
    if (FlxSetTuneParams(0, 30, 2) != 0) {
        ErrorBox("Orbital Scanner Hardware Selection Error: Unable to Select Single Read Head");
        EndProgram(1);
        return;
    }
    PrepareActiveView();
    CheckOneOf(ID_ORBITAL_SINGLE_HEAD, ID_ORBITAL_DUAL_HEAD);
    SelectOrbitalHeads();
}

// Unlike the mode commands: no feature bit, no scanner selection, no new view, and no failure ends
// the program.
void CMainFrame::SelectColour(int spectrum, const char* failure, UINT chosen, UINT other)
{
    PrepareActiveView();
    g_nSpectrum = spectrum;
    if (SelectSpectra(spectrum) == 0) MessageBox(failure, "Color Selection Error:", MB_OK | MB_ICONERROR);
    int spacing = 0;
    // The spacing is read back and written again unchanged; 0 is written if the read leaves it.
    // Either refusal shows the frame's own box, and the check mark moves anyway.
    FlxGetTuneParams(nullptr, 52, &spacing, 0, 0);
    if (FlxSetTuneParams(0, 52, spacing) != 0) MessageBox(failure, "Color Selection Error:", MB_OK | MB_ICONERROR);
    CheckOneOf(chosen, other);
}

void CMainFrame::OnColourIR()
{
    SelectColour(16, "Unable to Make IR Color Selection", ID_COLOUR_IR, ID_COLOUR_RED);
}
void CMainFrame::OnColourRed()
{
    SelectColour(32, "Unable to Make Red Color Selection", ID_COLOUR_RED, ID_COLOUR_IR);
}

void CMainFrame::OnDQMNo()
{
    // Forced, so the switch is written off even when g_bDQMEnabled is already 0.
    SelectDQMNo(TRUE);
}
void CMainFrame::OnDQMYes()
{
    SelectDQMYes();
}

void CMainFrame::SelectDQMNo(int force)
{
    // The TWAIN family returns at once: store, check marks and flag stay as they are.
    if (g_bTwainFamily) return;
    if (!force && !g_bDQMEnabled) return;
    CSettingsMgr settings(1, TRUL_DQM_SECTION, false);
    settings.WriteBool(TRUL_DQM_VALUE, false);
    CheckOneOf(ID_DQM_NO, ID_DQM_YES);
    g_bDQMEnabled = 0;
}

void CMainFrame::SelectDQMYes()
{
    if (g_bTwainFamily) return;
    CheckOneOf(ID_DQM_YES, ID_DQM_NO);
    g_bDQMEnabled = 1;
    {
        CSettingsMgr settings(1, TRUL_DQM_SECTION, false);
        settings.WriteBool(TRUL_DQM_VALUE, true);
    }
    GetDriftLimits();
}
