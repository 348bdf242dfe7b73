/*
 * Builds the test program's MFC objects: the application object, the message maps that route each
 * test command id to the application, document, frame or view, and handlers that count what
 * reaches them. The view draws one line of text, prints each page into an in-memory enhanced
 * metafile kept in s_lastPrint, and records timer ticks and command-range ids. PumpMessages drains
 * the thread's queue the way the application's loop would. MetafileTexts reads the text records
 * back out of a printed metafile. A global test environment runs AfxWinInit once before any test.
 */
#include "LayerTestApp.h"

#include <gtest/gtest.h>

CLayerApp theLayerApp;

BEGIN_MESSAGE_MAP(CLayerApp, CWinApp)
    ON_COMMAND(ID_CMD_APP, &CLayerApp::OnCmdApp)
END_MESSAGE_MAP()

CLayerApp::CLayerApp() = default;

IMPLEMENT_DYNCREATE(CLayerDoc, CDocument)
BEGIN_MESSAGE_MAP(CLayerDoc, CDocument)
    ON_COMMAND(ID_CMD_DOC, &CLayerDoc::OnCmdDoc)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CLayerFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CLayerFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_CMD_FRAME, &CLayerFrame::OnCmdFrame)
    ON_COMMAND(ID_CMD_DISABLED, &CLayerFrame::OnCmdDisabled)
    ON_UPDATE_COMMAND_UI(ID_CMD_DISABLED, &CLayerFrame::OnUpdateCmdDisabled)
    ON_COMMAND(ID_CMD_CHECKED, &CLayerFrame::OnCmdChecked)
    ON_UPDATE_COMMAND_UI(ID_CMD_CHECKED, &CLayerFrame::OnUpdateCmdChecked)
END_MESSAGE_MAP()

int CLayerFrame::OnCreate(LPCREATESTRUCT cs)
{
    // The base frame must finish creating itself before the status bar can become its child; -1
    // makes window creation fail.
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_ONE};
    // The count 2 must match the indicators array; either failure aborts the frame's creation.
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 2)) return -1;
    return 0;
}

IMPLEMENT_DYNCREATE(CLayerView, CView)
BEGIN_MESSAGE_MAP(CLayerView, CView)
    ON_COMMAND(ID_CMD_VIEW, &CLayerView::OnCmdView)
    ON_COMMAND_RANGE(ID_CMD_RANGE_FIRST, ID_CMD_RANGE_LAST, &CLayerView::OnCmdRange)
    ON_WM_TIMER()
    ON_MESSAGE(WM_LAYER_PING, &CLayerView::OnPing)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

HENHMETAFILE CLayerView::s_lastPrint = nullptr;
// One page unless a test changes it before printing; OnPreparePrinting passes it on as the job's
// last page.
UINT CLayerView::s_pages = 1;

void CLayerView::OnDraw(CDC* dc)
{
    dc->TextOut(10, 10, CString("Layer view drawing"));
}

void CLayerView::OnPrint(CDC* dc, CPrintInfo* info)
{
    CString page;
    page.Format("Page %u", info->m_nCurPage);
    dc->TextOut(10, 40, page);
    // The base class draws the view through OnDraw, so each page records "Page N" first and then
    // the view's own text.
    CView::OnPrint(dc, info);
}

void CLayerView::OnInitialUpdate()
{
    ++m_nInitialUpdates;
    CView::OnInitialUpdate();
}

BOOL CLayerView::OnPreparePrinting(CPrintInfo* info)
{
    // The job prints into a metafile instead of a printer.
    info->SetMaxPage(s_pages);
    // The screen's DC only serves as the reference for the new DC and is released at once. Preview
    // gets a memory DC, a real job gets an enhanced metafile held in memory, and the handle goes
    // into the print dialog's data before DoPreparePrinting runs.
    HDC reference = ::GetDC(nullptr);
    info->m_pPD->m_pd.hDC =
        info->m_bPreview ? ::CreateCompatibleDC(reference) : ::CreateEnhMetaFileA(reference, nullptr, nullptr, "Layer");
    ::ReleaseDC(nullptr, reference);
    return DoPreparePrinting(info);
}

void CLayerView::OnEndPrinting(CDC* dc, CPrintInfo* info)
{
    // Only a real job whose DC is still an enhanced-metafile recorder is closed here; previews are
    // skipped.
    if (!info->m_bPreview && ::GetObjectType(dc->m_hDC) == OBJ_ENHMETADC) {
        // Only the latest job's metafile is kept; the one before it is freed first.
        if (s_lastPrint != nullptr) ::DeleteEnhMetaFile(s_lastPrint);
        s_lastPrint = ::CloseEnhMetaFile(dc->m_hDC);
        // CloseEnhMetaFile has already ended the DC, so the handle is cleared to keep it from
        // being used again.
        info->m_pPD->m_pd.hDC = nullptr;
    }
}

void CLayerView::OnTimer(UINT_PTR id)
{
    // Only timer 3 is counted, and once it has ticked twice it is stopped.
    if (id == 3) ++m_nTimerTicks;
    if (m_nTimerTicks >= 2) KillTimer(3);
}

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // WM_QUIT does not end the pump: it is stored as the application's current message,
            // and dispatching goes on.
            theLayerApp.m_msgCur = msg;
            continue;
        }
        // A message that the application's pre-translation consumes is neither translated nor
        // dispatched.
        if (!theLayerApp.PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    // One idle pass with count 0 once the queue is empty, so idle-time work such as command-UI
    // updates runs as it would in the real loop.
    theLayerApp.OnIdle(0);
}

// The enumeration uses no DC, so nothing is played back. The callback only copies each text
// record's characters into texts, in record order, and returns 1 to keep going.
std::vector<std::string> MetafileTexts(HENHMETAFILE metafile)
{
    std::vector<std::string> texts;
    ::EnumEnhMetaFile(
        nullptr, metafile,
        [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM param) -> int {
            auto* out = reinterpret_cast<std::vector<std::string>*>(param);
            if (record->iType == EMR_EXTTEXTOUTW || record->iType == EMR_EXTTEXTOUTA) {
                // The ANSI and wide text records share one layout, so both are read through the
                // wide struct; offString counts from the record's start.
                const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
                const BYTE* base = reinterpret_cast<const BYTE*>(record);
                DWORD count = text->emrtext.nChars;
                DWORD offset = text->emrtext.offString;
                // A text whose offset or length would run past the record's own size is skipped
                // rather than read.
                if (offset >= record->nSize) return 1;
                std::string value;
                if (record->iType == EMR_EXTTEXTOUTW) {
                    if (offset + count * sizeof(WCHAR) > record->nSize) return 1;
                    const WCHAR* chars = reinterpret_cast<const WCHAR*>(base + offset);
                    // Each wide character is cut to its low byte, so only plain ASCII comes back
                    // unchanged; for example, "Page 1" is 6 characters, or 12 bytes from
                    // offString.
                    for (DWORD i = 0; i < count; ++i) value.push_back(static_cast<char>(chars[i]));
                } else {
                    if (offset + count > record->nSize) return 1;
                    value.assign(reinterpret_cast<const char*>(base + offset), count);
                }
                out->push_back(value);
            }
            return 1;
        },
        &texts, nullptr);
    return texts;
}

namespace {

// The framework's start-up for the test program: module handles and the application's names.
class LayerEnvironment : public ::testing::Environment {
public:
    // Runs once before any test, with the program's own module handle, no previous instance and an
    // empty command line.
    void SetUp() override { AfxWinInit(::GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL); }
};

// Registering during static initialization hands the environment to the test framework, which owns
// and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LayerEnvironment);

}  // namespace
