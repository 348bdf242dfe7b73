// CControlBar and CStatusBar: bars along the frame's edges, updated through the command route at idle time.
#pragma once

#include "CWnd.h"

#include <vector>

#define CBRS_ALIGN_TOP 0x1000L
#define CBRS_ALIGN_BOTTOM 0x4000L
#define CBRS_TOP (CBRS_ALIGN_TOP | 0x0400L)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | 0x0200L)
#define CBRS_ALIGN_ANY 0xF000L

#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS SBT_NOBORDERS
#define SBPS_POPOUT SBT_POPOUT
#define SBPS_OWNERDRAW SBT_OWNERDRAW
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style; }
    BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    void PostNcDestroy() override;

    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DWORD m_dwStyle;
    BOOL m_bAutoDelete;

    DECLARE_MESSAGE_MAP()
};

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    // One pane per id: 0 is a separator pane (the first one stretches), other ids are string resources
    // whose text sizes the pane and is shown in it. FALSE when a string is missing.
    BOOL SetIndicators(const UINT* ids, int count);
    BOOL SetPaneText(int index, LPCSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    void GetPaneText(int index, CString& text) const { text = GetPaneText(index); }
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    void GetItemRect(int index, LPRECT rect) const;
    int GetCount() const { return static_cast<int>(m_panes.size()); }

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    afx_msg void OnSize(UINT type, int cx, int cy);

private:
    struct Pane {
        UINT id;
        UINT style;
        int width;
        CString text;
    };
    void UpdateAllPanes(BOOL updateRects, BOOL updateText);
    std::vector<Pane> m_panes;

    DECLARE_MESSAGE_MAP()
};
