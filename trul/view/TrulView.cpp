// CTrulView: construction, the message map and the view's own handlers.
#include "TrulView.h"

#include "BedStatus.h"
#include "Display.h"
#include "PixelPeek.h"
#include "TrulResource.h"

IMPLEMENT_DYNCREATE(CTrulView, CView)

BEGIN_MESSAGE_MAP(CTrulView, CView)
    ON_COMMAND(ID_RUN_COMPLETE_TEST, &CTrulView::OnRunCompleteTest)
    ON_COMMAND(ID_RUN_IMAGE_TEST, &CTrulView::OnRunImageTest)
    ON_COMMAND(ID_RUN_OMR_TEST, &CTrulView::OnRunOmrTest)
    ON_COMMAND(ID_SHOW_BUFFER1, &CTrulView::OnShowBuffer1)
    ON_COMMAND(ID_SHOW_BUFFER2, &CTrulView::OnShowBuffer2)
    ON_COMMAND(ID_PIXEL_PEEK_CLOSE, &CTrulView::OnPixelPeekClose)
    ON_COMMAND(ID_PIXEL_PEEK_DEC, &CTrulView::OnPixelPeekDec)
    ON_COMMAND(ID_PIXEL_PEEK_HEX, &CTrulView::OnPixelPeekHex)
    ON_COMMAND(ID_PIXEL_PEEK_OPEN, &CTrulView::OnPixelPeekOpen)
    ON_WM_TIMER()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_PIXEL_PEEK_CLOSE, &CTrulView::OnUpdatePixelPeekClose)
    ON_UPDATE_COMMAND_UI(ID_PIXEL_PEEK_OPEN, &CTrulView::OnUpdatePixelPeekOpen)
    ON_COMMAND(ID_DISPLAY_IMAGE, &CTrulView::OnDisplayImage)
    ON_WM_GETMINMAXINFO()
    ON_COMMAND(ID_RUN_IR_ONLY_TEST, &CTrulView::OnRunIrOnlyTest)
    ON_COMMAND(ID_RUN_RED_ONLY_TEST, &CTrulView::OnRunRedOnlyTest)
    ON_COMMAND_RANGE(ID_ZOOM_20, ID_ZOOM_500, &CTrulView::OnZoom)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

// SKELETON: the bodies below are placeholders until the view's own handlers are written.
CTrulView::CTrulView() : m_nSheetsFed(0) { g_bImageShown = 0; }
CTrulView::~CTrulView() {}
BOOL CTrulView::PreCreateWindow(CREATESTRUCTA& cs) { return CView::PreCreateWindow(cs); }
void CTrulView::OnInitialUpdate() { CView::OnInitialUpdate(); }
void CTrulView::OnDraw(CDC*) {}
BOOL CTrulView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
void CTrulView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CTrulView::OnEndPrinting(CDC*, CPrintInfo*) {}
void CTrulView::ApplyZoomTable() {}
void CTrulView::ZoomIn(CWnd*) {}
void CTrulView::ZoomOut(CWnd*) {}
void CTrulView::OnShowBuffer1() {}
void CTrulView::OnShowBuffer2() {}
void CTrulView::OnPixelPeekClose() {}
void CTrulView::OnPixelPeekDec() {}
void CTrulView::OnPixelPeekHex() {}
void CTrulView::OnPixelPeekOpen() {}
void CTrulView::OnTimer(UINT_PTR) {}
void CTrulView::OnHScroll(UINT, UINT, CScrollBar*) {}
void CTrulView::OnVScroll(UINT, UINT, CScrollBar*) {}
void CTrulView::OnSize(UINT, int, int) {}
void CTrulView::OnLButtonDown(UINT, CPoint) {}
int CTrulView::OnCreate(LPCREATESTRUCT cs) { return CView::OnCreate(cs); }
void CTrulView::OnUpdatePixelPeekClose(CCmdUI*) {}
void CTrulView::OnUpdatePixelPeekOpen(CCmdUI*) {}
void CTrulView::OnGetMinMaxInfo(MINMAXINFO*) {}
void CTrulView::OnZoom(UINT) {}
