// CTrulView: the one view class of Trul. Every test, display, zoom and Pixel Peek command of the menu arrives
// here. The view's own handlers, the sheet steps and the test engine are members; the display, Pixel Peek and
// bed-status routines they call are plain functions on program-wide state (Display.h, PixelPeek.h,
// BedStatus.h).
#pragma once

#include "afxwin.h"

#include "SheetRecords.h"
#include "SheetStats.h"

class CTrulView : public CView {
    DECLARE_DYNCREATE(CTrulView)
public:
    CTrulView();
    ~CTrulView() override;

    // Virtual operations, in the order of their slots.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

    // Zoom table: the four zoom values from g_nZoomCommand.
    void ApplyZoomTable();
    void ZoomIn(CWnd* window);
    void ZoomOut(CWnd* window);

    // Display: shows image buffer 1 (any other number: buffer 2) in the view; clears the view.
    void ShowImageBuffer(int buffer);
    void ClearView();

    // Sheet acquisition steps.
    int PickAndDigitize(int buffer);
    int WaitEndOfPage(int buffer);
    int CheckDigitizedSheet(int buffer, SheetEdges& edges, SheetStats& stats);
    int AdvanceSheet(int stacker);
    int StackSheetTo(int stacker);
    int StackToOutput();
    void EndRun(int buffer);
    void ReReadyScanner();
    int GetPageMarginsText(int buffer, SheetEdges& edges, CString& text, int stopTimer);
    int AcquireTimingMarksText(int buffer, CString& text, int& topMarks, int& bottomMarks, int stopTimer);

    // Confidence test engine.
    int RunOmrPasses(SheetStats& pass, SheetStats& total);
    int RunImagePasses(SheetStats& pass, SheetStats& total);
    int RunSheetLoop(int sheetCount, SheetStats& pass, SheetStats& total, LineDistRange& range);
    int ProcessSheet(int prePick, SheetEdges& edges, SheetStats& pass);

    // The grand-total statistics report in message boxes owned by the view; the answer to the last box (IDNO or
    // IDOK).
    int ShowSheetStatsReport(const SheetStats& total);

    // Sheets picked in the current sheet loop, less those given up after their pick: while the sheet index is
    // below it, a sheet already fed still waits for its analysis.
    int m_nSheetsFed;

    // Message handlers.
    afx_msg void OnRunCompleteTest();
    afx_msg void OnRunImageTest();
    afx_msg void OnRunOmrTest();
    afx_msg void OnShowBuffer1();
    afx_msg void OnShowBuffer2();
    afx_msg void OnPixelPeekClose();
    afx_msg void OnPixelPeekDec();
    afx_msg void OnPixelPeekHex();
    afx_msg void OnPixelPeekOpen();
    afx_msg void OnTimer(UINT_PTR timerId);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnUpdatePixelPeekClose(CCmdUI* cmdUI);
    afx_msg void OnUpdatePixelPeekOpen(CCmdUI* cmdUI);
    afx_msg void OnDisplayImage();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnRunIrOnlyTest();
    afx_msg void OnRunRedOnlyTest();
    afx_msg void OnZoom(UINT commandId);

    DECLARE_MESSAGE_MAP()
};

// Armed by the serial Orbital pick; the bed-condition report runs its Orbital list only while it is set.
extern int g_bBedCheckPending;
// Thickness of the last sheet in mils, measured at the end of each sheet and shown in the status bar.
extern int g_nSheetThickness;

// The view's timer 1: the bed-status poll.
enum { BED_STATUS_TIMER = 1 };
