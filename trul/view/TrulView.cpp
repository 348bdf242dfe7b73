// CTrulView: construction, the message map and the view's own handlers.
#include "TrulView.h"

#include "BedStatus.h"
#include "Display.h"
#include "PixelPeek.h"
#include "TrulResource.h"

#include "afxext.h"

// Registers the view for MFC's dynamic creation and routes menu commands and window messages to
// handlers, most of which pass straight on to the display, zoom, Pixel Peek and bed-status
// routines. OnCreate must finish before the image is laid out: it sizes and places the window from
// screen metrics, creates the two scroll bars and computes the image area. OnInitialUpdate then
// sets 100% zoom and starts a 250 ms timer, and each tick of that timer refreshes the bed status.
// All zoom commands from ID_ZOOM_20 to ID_ZOOM_500 arrive as one range at OnZoom, and the three
// print commands go to CView's own handlers.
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

CTrulView::CTrulView() : m_nSheetsFed(0)
{
    // A new view shows no image until an image buffer is shown again.
    g_bImageShown = 0;
    // UpdateZoomMenu greys every zoom item while this state is anything but 1.
    g_nDisplayState = 0;
}

CTrulView::~CTrulView() {}

BOOL CTrulView::PreCreateWindow(CREATESTRUCTA& cs)
{
    return CView::PreCreateWindow(cs);
}

int CTrulView::OnCreate(LPCREATESTRUCT cs)
{
    // Returning -1 makes MFC fail the window's creation.
    if (CView::OnCreate(cs) == -1) return -1;
    // Has to run before the scroll bars are created. It sets the scroll-bar sizes used below and
    // the character width that ComputeImageArea insets by, and it moves the window to nine tenths
    // of the screen.
    InitViewMetrics(m_hWnd);
    // The two scroll bars stay hidden until the layout needs them; a later view's bars replace these.
    HINSTANCE instance = AfxGetInstanceHandle();
    // Neither bar has WS_VISIBLE. Each is 50 pixels long and as thick as the system scroll-bar
    // size.
    g_hHScrollBar = ::CreateWindowExA(0, "scrollbar", "", WS_CHILD, 0, 0, 50, g_nHScrollBarHeight, m_hWnd,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(HSCROLLBAR_ID)), instance, nullptr);
    g_hVScrollBar = ::CreateWindowExA(0, "scrollbar", "", WS_CHILD | SBS_VERT, 0, 0, g_nVScrollBarWidth, 50, m_hWnd,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(VSCROLLBAR_ID)), instance, nullptr);
    // Uses whatever g_nClientWidth and g_nClientHeight hold until WM_SIZE reaches ResizeView.
    ComputeImageArea();
    return 0;
}

void CTrulView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // ApplyZoomTable looks this command up, so it has to be set first; 100% gives the ratio 1/1
    // and page divisor 10.
    g_nZoomCommand = ID_ZOOM_100;
    ApplyZoomTable();
    SetInitialExtents();
    // The timer posts four ticks a second; OnTimer ignores other timer ids.
    SetTimer(BED_STATUS_TIMER, 250, nullptr);
}

void CTrulView::OnDraw(CDC* dc)
{
    if (g_bImageShown) DrawImageAndFrames(dc->m_hDC);
}

BOOL CTrulView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

// A printed page shows what OnDraw draws, at the screen layout's coordinates.
void CTrulView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CTrulView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CTrulView::OnShowBuffer1()
{
    ShowImageBuffer(1);
}

void CTrulView::OnShowBuffer2()
{
    ShowImageBuffer(2);
}

void CTrulView::OnPixelPeekOpen()
{
    CWnd* mainWnd = AfxGetMainWnd();
    // With no main window, Pixel Peek gets a null owner.
    OpenPixelPeek(mainWnd != nullptr ? mainWnd->GetSafeHwnd() : nullptr);
}

void CTrulView::OnPixelPeekClose()
{
    ClosePixelPeek();
}

namespace {

// Check mark on one of the two format items of the main window's menu, none on the other.
void CheckPeekFormat(UINT checked, UINT unchecked)
{
    CWnd* mainWnd = AfxGetMainWnd();
    HMENU menu = mainWnd != nullptr ? ::GetMenu(mainWnd->GetSafeHwnd()) : nullptr;
    if (menu == nullptr) return;
    ::CheckMenuItem(menu, checked, MF_BYCOMMAND | MF_CHECKED);
    ::CheckMenuItem(menu, unchecked, MF_BYCOMMAND | MF_UNCHECKED);
}

}  // namespace

void CTrulView::OnPixelPeekHex()
{
    CheckPeekFormat(ID_PIXEL_PEEK_HEX, ID_PIXEL_PEEK_DEC);
    SetPixelPeekHex();
}

void CTrulView::OnPixelPeekDec()
{
    CheckPeekFormat(ID_PIXEL_PEEK_DEC, ID_PIXEL_PEEK_HEX);
    SetPixelPeekDecimal();
}

void CTrulView::OnUpdatePixelPeekOpen(CCmdUI* cmdUI)
{
    // Open is enabled only while Pixel Peek is closed, and Close only while it is open.
    cmdUI->Enable(!g_bPixelPeekOpen);
}

void CTrulView::OnUpdatePixelPeekClose(CCmdUI* cmdUI)
{
    cmdUI->Enable(g_bPixelPeekOpen != 0);
}

void CTrulView::OnTimer(UINT_PTR timerId)
{
    // Ticks of other timers return here without reaching CView::OnTimer.
    if (timerId != BED_STATUS_TIMER) return;
    FLXBEDSTATUS status = {};
    // A zero result means the read failed. That path also skips CView::OnTimer.
    if (GetScannerBedStatus(&status) == 0) {
        ShowBedStatusReadFailure();
        return;
    }
    ShowBedStatus(status);
    CView::OnTimer(timerId);
}

void CTrulView::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    // The callee takes the position before the code, the reverse of the message's order.
    HorizontalScroll(m_hWnd, static_cast<int>(position), static_cast<int>(code));
    CView::OnHScroll(code, position, bar);
}

void CTrulView::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    VerticalScroll(m_hWnd, static_cast<int>(position), static_cast<int>(code));
    CView::OnVScroll(code, position, bar);
}

void CTrulView::OnSize(UINT type, int cx, int cy)
{
    // ResizeView then records the new client size and recomputes the layout and scroll bars.
    CView::OnSize(type, cx, cy);
    ResizeView(m_hWnd, cx, cy);
}

void CTrulView::OnLButtonDown(UINT, CPoint point)
{
    // A click goes only to Pixel Peek and is not passed to CView.
    PixelPeekPick(m_hWnd, point);
}

void CTrulView::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Only the minimum track size is set: a quarter of the screen each way, from InitViewMetrics.
    info->ptMinTrackSize = g_ptMinTrackSize;
}

void CTrulView::OnZoom(UINT commandId)
{
    // ChangeZoom ignores any id outside ID_ZOOM_20 to ID_ZOOM_500.
    ChangeZoom(m_hWnd, static_cast<int>(commandId));
}
