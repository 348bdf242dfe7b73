// CView: the window of a document inside a frame; draws with OnDraw on the screen, on the printer and in
// print preview.
#pragma once

#include "CPrintDialog.h"
#include "CWnd.h"

class CDocument;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);

    // Printing: the job asks OnPreparePrinting (which normally runs DoPreparePrinting, the print dialog),
    // then OnBeginPrinting, and for each page OnPrepareDC and OnPrint (OnDraw by default), then
    // OnEndPrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    BOOL DoPreparePrinting(CPrintInfo* info);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void PostNcDestroy() override;

    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    CDocument* m_pDocument;

    DECLARE_MESSAGE_MAP()
};

// Prints the view's pages into a device context it does not own, as OnFilePrint does; used by printing
// and by print preview (which records the pages into metafiles).
BOOL AfxPrintViewPages(CView* view, CDC* dc, CPrintInfo* info, BOOL startDoc);
