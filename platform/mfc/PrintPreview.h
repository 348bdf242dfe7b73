// Print preview: the view's pages recorded as metafiles against the printer's device context and shown,
// scaled to fit, in a window over the frame. Esc or closing the window ends the preview; Page Up and
// Page Down move between pages.
#pragma once

#include "CView.h"

#include <memory>
#include <vector>

class CPreviewWnd : public CWnd {
public:
    CPreviewWnd(CView* view, std::unique_ptr<CPrintInfo> info);
    ~CPreviewWnd() override;

    BOOL CreatePreview();
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int GetCurrentPage() const { return m_nPage; }
    HENHMETAFILE GetPage(int index) const;

    void PostNcDestroy() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnClose();

private:
    void RecordPages();

    CView* m_pView;
    std::unique_ptr<CPrintInfo> m_pInfo;
    std::vector<HENHMETAFILE> m_pages;
    int m_nPage;

    DECLARE_MESSAGE_MAP()
};

// Shows the preview of the view's pages; the window deletes itself when closed. NULL on failure.
CPreviewWnd* AfxShowPrintPreview(CView* view, std::unique_ptr<CPrintInfo> info);
