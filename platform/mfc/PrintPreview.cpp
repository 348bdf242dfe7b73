/*
 * Shows a print preview window that records a view's pages into enhanced metafiles against the
 * printer's device context and paints one page at a time. AfxShowPrintPreview checks its inputs
 * and creates the window. CreatePreview records the pages through the view's printing hooks before
 * creating the window, and OnPaint scales the current page to the client area. Page Down and Page
 * Up step through pages, Escape closes, and PostNcDestroy deletes the object.
 */
#include "PrintPreview.h"

#include "CFrameWnd.h"

BEGIN_MESSAGE_MAP(CPreviewWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CPreviewWnd::CPreviewWnd(CView* view, std::unique_ptr<CPrintInfo> info)
    : m_pView(view), m_pInfo(std::move(info)), m_nPage(0)
{
}

CPreviewWnd::~CPreviewWnd()
{
    // The window owns the recorded metafiles and deletes each one.
    for (HENHMETAFILE page : m_pages) ::DeleteEnhMetaFile(page);
}

HENHMETAFILE CPreviewWnd::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

void CPreviewWnd::RecordPages()
{
    // The printer DC belongs to the print info; the reference wrapper is attached only for the
    // begin and end hooks and detached again at the end.
    HDC printer = m_pInfo->m_pPD->m_pd.hDC;
    CDC reference;
    reference.Attach(printer);
    m_pView->OnBeginPrinting(&reference, m_pInfo.get());
    // Records pages from the first to the last of the range, inclusive. It stops early if a
    // metafile cannot be created or OnPrepareDC clears m_bContinuePrinting. E.g. range 2 to 4
    // records up to three pages, and page index 0 then shows page 2.
    for (m_pInfo->m_nCurPage = m_pInfo->GetFromPage(); m_pInfo->m_nCurPage <= m_pInfo->GetToPage();
         ++m_pInfo->m_nCurPage) {
        HDC record = ::CreateEnhMetaFileA(printer, nullptr, nullptr, "Print Preview");
        if (record == nullptr) break;
        CDC page;
        page.Attach(record);
        // Attribute DC is the printer and the printing flag is set, as during real printing.
        page.m_hAttribDC = printer;
        page.m_bPrinting = TRUE;
        m_pView->OnPrepareDC(&page, m_pInfo.get());
        bool go = m_pInfo->m_bContinuePrinting != FALSE;
        if (go) {
            // The drawing rectangle is the printer's full printable area in device pixels.
            m_pInfo->m_rectDraw.SetRect(0, 0, ::GetDeviceCaps(printer, HORZRES), ::GetDeviceCaps(printer, VERTRES));
            m_pView->OnPrint(&page, m_pInfo.get());
        }
        // Detached before closing, because CloseEnhMetaFile ends the recording DC handle.
        page.Detach();
        HENHMETAFILE metafile = ::CloseEnhMetaFile(record);
        if (!go) {
            ::DeleteEnhMetaFile(metafile);
            break;
        }
        m_pages.push_back(metafile);
    }
    m_pView->OnEndPrinting(&reference, m_pInfo.get());
    reference.Detach();
}

BOOL CPreviewWnd::CreatePreview()
{
    RecordPages();
    CFrameWnd* frame = m_pView->GetParentFrame();
    CRect rect(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);
    if (frame != nullptr) frame->GetWindowRect(&rect);
    LPCSTR className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
    // Without a frame, rect keeps CW_USEDEFAULT and all four position and size values use the
    // system default.
    bool useDefault = rect.left == CW_USEDEFAULT;
    if (!CreateEx(0, className, "Print Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                  useDefault ? CW_USEDEFAULT : rect.left, useDefault ? CW_USEDEFAULT : rect.top,
                  useDefault ? CW_USEDEFAULT : rect.Width(), useDefault ? CW_USEDEFAULT : rect.Height(),
                  frame != nullptr ? frame->m_hWnd : nullptr, nullptr))
        return FALSE;
    return TRUE;
}

void CPreviewWnd::PostNcDestroy()
{
    delete this;
}

BOOL CPreviewWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CPreviewWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_APPWORKSPACE));
    HENHMETAFILE page = GetPage(m_nPage);
    if (page == nullptr) return;
    // The page keeps the printer's proportions, as large as the window allows with a margin.
    HDC printer = m_pInfo->m_pPD->m_pd.hDC;
    int pageWidth = ::GetDeviceCaps(printer, HORZSIZE), pageHeight = ::GetDeviceCaps(printer, VERTSIZE);
    // HORZSIZE and VERTSIZE are in millimetres; a non-positive value falls back to a 1:1 page so
    // the divisions below never divide by zero.
    if (pageWidth <= 0 || pageHeight <= 0) pageWidth = pageHeight = 1;
    int margin = 10;
    int width = client.Width() - 2 * margin, height = client.Height() - 2 * margin;
    if (width <= 0 || height <= 0) return;
    // Fits the page's proportions into the area using 64-bit products. E.g. a 210 by 297 page in a
    // 600 by 400 area compares 178200 with 84000, so it is too wide. The width then shrinks to
    // 400*210/297 = 282.
    if (static_cast<long long>(width) * pageHeight > static_cast<long long>(height) * pageWidth)
        width = static_cast<int>(static_cast<long long>(height) * pageWidth / pageHeight);
    else
        height = static_cast<int>(static_cast<long long>(width) * pageHeight / pageWidth);
    CRect sheet(margin, margin, margin + width, margin + height);
    dc.FillSolidRect(&sheet, RGB(255, 255, 255));
    ::PlayEnhMetaFile(dc.m_hDC, page, &sheet);
}

void CPreviewWnd::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_ESCAPE) {
        SendMessage(WM_CLOSE);
    } else if (key == VK_NEXT && m_nPage + 1 < GetPageCount()) {
        ++m_nPage;
        Invalidate();
    } else if (key == VK_PRIOR && m_nPage > 0) {
        --m_nPage;
        Invalidate();
    }
}

void CPreviewWnd::OnClose()
{
    DestroyWindow();
}

// Takes ownership of info; returns null without creating anything when the view, the info or its
// printer DC is missing.
CPreviewWnd* AfxShowPrintPreview(CView* view, std::unique_ptr<CPrintInfo> info)
{
    if (view == nullptr || info == nullptr || info->m_pPD->m_pd.hDC == nullptr) return nullptr;
    auto* preview = new CPreviewWnd(view, std::move(info));
    if (!preview->CreatePreview()) {
        // A window that was never created was never given to PostNcDestroy.
        if (preview->m_hWnd == nullptr) delete preview;
        return nullptr;
    }
    // The returned window deletes itself when destroyed, so callers must not delete it.
    return preview;
}
