/*
 * Implements CView's window life cycle and its printing path. A view joins its document on
 * WM_CREATE through the CCreateContext and leaves it in its destructor. Painting, printing and
 * preview all draw through OnPrepareDC and then OnDraw or OnPrint. OnFilePrint and
 * OnFilePrintPreview build a CPrintInfo and let OnPreparePrinting choose a device. They then
 * either print through AfxPrintViewPages or hand the job to AfxShowPrintPreview.
 */
#include "CView.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "PrintPreview.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(nullptr) {}

CView::~CView()
{
    if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs)
{
    // A class set by a derived PreCreateWindow is kept. Otherwise the view gets a class with
    // double clicks, full redraw on resize, the arrow cursor and the window background color.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return TRUE;
}

void CView::PostNcDestroy()
{
    // The view owns itself: it is deleted when its window is destroyed, and its destructor then
    // detaches it from the document.
    delete this;
}

int CView::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1) return -1;
    CCreateContext* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    // Only a view created with a create context that names a document joins that document here.
    if (context != nullptr && context->m_pCurrentDoc != nullptr) context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* frame = GetParentFrame();
    // Clears the frame's active view so the frame does not keep a pointer to this destroyed view.
    if (frame != nullptr && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
    Default();
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL activate, CView* activateView, CView*)
{
    if (activate && activateView == this) {
        CFrameWnd* frame = GetParentFrame();
        if (frame != nullptr && frame->m_hWnd == ::GetActiveWindow()) SetFocus();
    }
}

void CView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    // Without a page count the job ends after the first page.
    if (info != nullptr && info->GetMaxPage() == 0xFFFF) info->m_bContinuePrinting = info->m_nCurPage == 1;
    (void)dc;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // Commands that the view and its window chain leave unhandled go on to the document.
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* dc, CPrintInfo*)
{
    OnDraw(dc);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    CPrintDialog* dialog = info->m_pPD;
    if (dialog->m_pd.hDC != nullptr) return TRUE;  // the device is already chosen
    CWinApp* app = AfxGetApp();
    if (info->m_bPreview || info->m_bDirect) {
        // Preview and direct printing use the default printer; without one the user chooses.
        if (!dialog->GetDefaults() || dialog->m_pd.hDC == nullptr) {
            // The application's DoPrintDialog is used when there is one. Any result other than
            // IDOK cancels the job.
            if ((app != nullptr ? app->DoPrintDialog(dialog) : static_cast<int>(dialog->DoModal())) != IDOK)
                return FALSE;
        }
    } else if ((app != nullptr ? app->DoPrintDialog(dialog) : static_cast<int>(dialog->DoModal())) != IDOK) {
        return FALSE;
    }
    // If the dialog returned no DC, one is built from the chosen device names. The job fails when
    // even that gives none.
    if (dialog->m_pd.hDC == nullptr) dialog->CreatePrinterDC();
    return dialog->m_pd.hDC != nullptr;
}

BOOL AfxPrintViewPages(CView* view, CDC* dc, CPrintInfo* info, BOOL startDoc)
{
    // A metafile records the drawing of the pages; document and page calls belong to printers only.
    if (::GetObjectType(dc->m_hDC) == OBJ_ENHMETADC) startDoc = FALSE;
    dc->m_bPrinting = TRUE;
    view->OnBeginPrinting(dc, info);
    CString title;
    if (view->GetDocument() != nullptr) title = view->GetDocument()->GetTitle();
    // OnEndPrinting still runs when StartDoc fails, so every OnBeginPrinting has its matching end
    // call.
    if (startDoc && dc->StartDoc(title) <= 0) {
        view->OnEndPrinting(dc, info);
        return FALSE;
    }
    BOOL ok = TRUE;
    // GetToPage is read again on every pass, so a view may change the page range while printing.
    // The loop also stops early when OnPrepareDC clears m_bContinuePrinting.
    for (info->m_nCurPage = info->GetFromPage(); info->m_nCurPage <= info->GetToPage(); ++info->m_nCurPage) {
        view->OnPrepareDC(dc, info);
        if (!info->m_bContinuePrinting) break;
        if (startDoc && dc->StartPage() <= 0) {
            ok = FALSE;
            break;
        }
        // The drawing rectangle is the whole printable area in device pixels, reset before each
        // page.
        info->m_rectDraw.SetRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        view->OnPrint(dc, info);
        if (startDoc && dc->EndPage() <= 0) {
            ok = FALSE;
            break;
        }
    }
    if (startDoc) {
        // A failed page aborts the whole document instead of ending it.
        if (ok) dc->EndDoc();
        else
            dc->AbortDoc();
    }
    view->OnEndPrinting(dc, info);
    return ok;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    const MSG* current = AfxGetCurrentMessage();
    // The current message tells plain printing from direct printing. Direct printing skips the
    // dialog when a default printer exists.
    if (current->message == WM_COMMAND && LOWORD(current->wParam) == ID_FILE_PRINT_DIRECT) info.m_bDirect = TRUE;
    if (!OnPreparePrinting(&info)) return;
    CDC dc;
    // The DC stays owned by info, whose destructor deletes it when this function returns.
    dc.Attach(info.m_pPD->m_pd.hDC);
    BOOL ok = AfxPrintViewPages(this, &dc, &info, TRUE);
    // OnEndPrinting may have taken the device context over (a metafile it closed).
    dc.Detach();
    if (!ok) AfxMessageBox("Failed to start print job.", MB_OK | MB_ICONEXCLAMATION);
}

void CView::OnFilePrintPreview()
{
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info.get())) return;
    // The preview takes ownership of the job. When preparation is cancelled, the unique_ptr frees
    // the job on return above.
    AfxShowPrintPreview(this, std::move(info));
}
