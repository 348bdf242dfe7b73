/*
 * Implements control bars and a status bar built on the common-controls status window. CStatusBar
 * keeps its own list of panes (id, width, style and text) in m_panes. SetIndicators fills that
 * list from string resources and measures each pane in the bar's font. UpdateAllPanes pushes the
 * part edges and texts to the control, and it does nothing while m_hWnd is null, so Create must
 * run before SetIndicators. At idle, WM_IDLEUPDATECMDUI reaches CControlBar, which has the parent
 * frame update each pane through CStatusCmdUI. That object turns enable and check into the
 * SBPS_DISABLED and SBPS_POPOUT bits and writes them back through SetPaneStyle.
 */
#include "ControlBars.h"

#include "CFrameWnd.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

const DWORD kBarStyles = 0x0040FFFF;  // the bar's own style bits, kept apart from the window style

// The command-UI of one status-bar pane: enabled shows its text, checked pops it out.
class CStatusCmdUI : public CCmdUI {
public:
    // Clears and sets only SBPS_DISABLED, leaving the pane's other style bits as they were.
    // SetPaneStyle refreshes the texts only when the style actually changes.
    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        // m_pOther and m_nIndex are set by CStatusBar::OnUpdateCmdUI to the bar and the pane being
        // updated.
        CStatusBar* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~static_cast<UINT>(SBPS_DISABLED);
        if (!on) style |= SBPS_DISABLED;
        bar->SetPaneStyle(static_cast<int>(m_nIndex), style);
    }
    // Any nonzero check value pops the pane out, and zero clears the bit.
    void SetCheck(int check) override
    {
        CStatusBar* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~static_cast<UINT>(SBPS_POPOUT);
        if (check) style |= SBPS_POPOUT;
        bar->SetPaneStyle(static_cast<int>(m_nIndex), style);
    }
    void SetText(const char* text) override
    {
        static_cast<CStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), text);
    }
};

}  // namespace

// The idle-time update message reaches every control bar through this entry.
BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CControlBar::CControlBar() : m_dwStyle(0), m_bAutoDelete(FALSE) {}

// The base layout is simply the bar's current outer size, ignoring both flags.
CSize CControlBar::CalcFixedLayout(BOOL, BOOL)
{
    CRect rect;
    GetWindowRect(&rect);
    return rect.Size();
}

// Runs after the window is destroyed. An auto-delete bar must have been allocated with new, and
// nothing may use it afterwards.
void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete) delete this;
}

// wParam carries disableIfNoHandler. A hidden bar, or one with no parent frame, is not updated.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!IsVisible()) return 0;
    CFrameWnd* target = GetParentFrame();
    if (target != nullptr) OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    // Registers the common-control bar classes so that STATUSCLASSNAMEA exists before CreateEx.
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&init);
    // The style argument is split by kBarStyles. Bits inside the mask stay in m_dwStyle, and the
    // rest become window style.
    m_dwStyle = style & kBarStyles;
    DWORD windowStyle =
        (style & ~kBarStyles) | WS_CHILD | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    // A size grip is added only when the parent has a resizable border.
    if (parent != nullptr && (parent->GetStyle() & WS_THICKFRAME)) windowStyle |= SBARS_SIZEGRIP;
    CRect rect(0, 0, 0, 0);
    if (!CWnd::CreateEx(0, STATUSCLASSNAMEA, nullptr, windowStyle, rect, parent, id)) return FALSE;
    // Uses the stock GUI font. FALSE skips a redraw, since the new window has no parts yet.
    SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))), FALSE);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    m_panes.clear();
    // Null ids or a negative count leave no panes and return TRUE only for a zero count. For
    // example, (nullptr, 0) gives TRUE, while (nullptr, 3) and (ids, -1) give FALSE.
    if (ids == nullptr || count < 0) return count == 0;
    BOOL result = TRUE;
    // A screen DC with the bar's font selected measures pane text as the control will draw it. The
    // old font is put back afterwards.
    CClientDC dc(nullptr);
    HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ oldFont = font != nullptr ? dc.SelectObject(font) : nullptr;
    for (int i = 0; i < count; ++i) {
        Pane pane{ids[i], 0, 0, CString()};
        if (pane.id != 0) {
            // A missing string makes the result FALSE, but the pane is still added, with empty
            // text and a width of 0.
            if (!pane.text.LoadString(pane.id)) result = FALSE;
            pane.width = dc.GetTextExtent(pane.text).cx;
        } else {
            // A pane with id 0 gets a quarter of the screen width, for example 480 on a 1920-pixel
            // screen. Only the first such pane stretches, and it draws with no borders.
            pane.width = ::GetSystemMetrics(SM_CXSCREEN) / 4;
            if (i == 0) pane.style |= SBPS_STRETCH | SBPS_NOBORDERS;
        }
        m_panes.push_back(pane);
    }
    if (oldFont != nullptr) dc.SelectObject(oldFont);
    UpdateAllPanes(TRUE, TRUE);
    return result;
}

void CStatusBar::UpdateAllPanes(BOOL updateRects, BOOL updateText)
{
    if (m_hWnd == nullptr) return;
    int count = static_cast<int>(m_panes.size());
    if (updateRects) {
        CRect client;
        GetClientRect(&client);
        // SB_GETBORDERS fills the horizontal border, the vertical border and the gap between
        // parts, in that order.
        int borders[3] = {0, 0, 0};
        SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
        const int spacing = borders[2] + 6;
        int fixed = 0;
        int stretchCount = 0;
        for (const Pane& pane : m_panes) {
            if (pane.style & SBPS_STRETCH) ++stretchCount;
            else
                fixed += pane.width + spacing;
        }
        int grip = (GetStyle() & SBARS_SIZEGRIP) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
        // Stretch panes share what the fixed panes leave. Take a client width of 600, borders
        // {0,2,2} (spacing 8) and panes stretch, 50 and 40. Then fixed = 58 + 48 = 106, the
        // stretch width is 494, and the edges are 494, 552 and -1.
        int stretchWidth = client.Width() - fixed - grip - borders[0] * 2;
        if (stretchWidth < 0) stretchWidth = 0;
        // The vector has at least one element, so data() stays valid when there are no panes.
        std::vector<int> edges(static_cast<size_t>(count > 0 ? count : 1));
        int right = borders[0];
        for (int i = 0; i < count; ++i) {
            const Pane& pane = m_panes[static_cast<size_t>(i)];
            // Each stretch pane gets an equal share, and integer division drops the remainder.
            right += (pane.style & SBPS_STRETCH) ? stretchWidth / (stretchCount > 0 ? stretchCount : 1)
                                                 : pane.width + spacing;
            edges[static_cast<size_t>(i)] = right;
        }
        // An edge of -1 makes the last part run to the control's right edge, so any slack goes
        // there.
        if (count > 0) edges[static_cast<size_t>(count - 1)] = -1;
        SendMessage(SB_SETPARTS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(edges.data()));
    }
    if (updateText) {
        for (int i = 0; i < count; ++i) {
            const Pane& pane = m_panes[static_cast<size_t>(i)];
            // Only style bits that are also SB_SETTEXT drawing types are OR'd into wParam,
            // alongside the pane index.
            UINT drawing = pane.style & (SBT_NOBORDERS | SBT_POPOUT | SBT_OWNERDRAW);
            // A disabled pane shows no text; its text is kept for when it is enabled again.
            LPCSTR text = (pane.style & SBPS_DISABLED) ? "" : pane.text.GetString();
            SendMessage(SB_SETTEXTA, static_cast<WPARAM>(i) | drawing, reinterpret_cast<LPARAM>(text));
        }
    }
}

BOOL CStatusBar::SetPaneText(int index, LPCSTR text, BOOL update)
{
    // Out of range gives FALSE. Unchanged text gives TRUE without a redraw, and update FALSE only
    // stores the text.
    if (index < 0 || index >= GetCount()) return FALSE;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    CString newText = text;
    if (pane.text == newText) return TRUE;
    pane.text = newText;
    if (update) UpdateAllPanes(FALSE, TRUE);
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    if (index < 0 || index >= GetCount()) return CString();
    return m_panes[static_cast<size_t>(index)].text;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    // An out-of-range index is ignored. Otherwise every part is laid out again, since the width or
    // the stretch bit may have changed.
    if (index < 0 || index >= GetCount()) return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    pane.id = id;
    pane.style = style;
    pane.width = width;
    UpdateAllPanes(TRUE, TRUE);
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    // The outputs are zeroed first, so a bad index leaves 0 in all three.
    id = 0;
    style = 0;
    width = 0;
    if (index < 0 || index >= GetCount()) return;
    const Pane& pane = m_panes[static_cast<size_t>(index)];
    id = pane.id;
    style = pane.style;
    width = pane.width;
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount()) return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    // Sends texts only, without a new layout, so a change to SBPS_STRETCH takes effect at the next
    // SetPaneInfo or resize.
    if (pane.style == style) return;
    pane.style = style;
    UpdateAllPanes(FALSE, TRUE);
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].id : 0;
}

// Returns the first pane with this id, or -1 if none. Separator panes all have id 0, so asking for
// 0 finds the first separator.
int CStatusBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const
{
    ::SetRectEmpty(rect);
    SendMessage(SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect));
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    CClientDC dc(nullptr);
    HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ oldFont = font != nullptr ? dc.SelectObject(font) : nullptr;
    TEXTMETRICA metrics{};
    dc.GetTextMetrics(&metrics);
    if (oldFont != nullptr) dc.SelectObject(oldFont);
    int borders[3] = {0, 0, 0};
    SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    // The width of 32767 asks for the frame's full width. The height is the font height plus the
    // vertical borders plus 6: for tmHeight 13 and borders[1] 2, that is 13 + 4 + 6 = 23.
    return CSize(32767, metrics.tmHeight + 2 * borders[1] + 6);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    // One CStatusCmdUI is reused for every pane. Only the index and id change on each pass.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = GetItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0) continue;  // separator panes are the program's to write
        state.DoUpdate(target, disableIfNoHandler);
    }
}

void CStatusBar::OnSize(UINT, int, int)
{
    // The control handles its own resize first. Then the parts are laid out again for the new
    // width, and the texts are left as they are.
    Default();
    UpdateAllPanes(TRUE, FALSE);
}
