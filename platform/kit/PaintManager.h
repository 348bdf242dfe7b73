// The kit's paint managers (themes): colours and backgrounds for the kit's windows, one installed at a
// time through the global auto pointer, with its choice kept in the registry.
#pragma once

#include "afxwin.h"

#include <memory>
#include <vector>

class CExtPmBridge;

class CExtPaintManager : public CObject {
    DECLARE_DYNAMIC(CExtPaintManager)
public:
    // Colour indices beyond the system's: the themed dialog face, which falls back to COLOR_3DFACE.
    enum { colorDialogFace = 1000, colorDialogText = 1001, colorControlFrame = 1002, colorHighlight = 1003 };

    CExtPaintManager() = default;
    ~CExtPaintManager() override = default;

    // A system colour index (0 .. 30) gives the system's colour; the kit's indices give the theme's.
    virtual COLORREF GetColor(int index, CObject* helper = nullptr, LPARAM lParam = 0);
    HBRUSH GetBrush(int index, CObject* helper = nullptr);
    // Whether this theme paints its own background behind the window (instead of a plain colour 1000).
    virtual bool IsBackgroundThemed(CObject* helper);
    // Paints the themed background of the window's client area into dc, in client coordinates.
    virtual void PaintBackground(CDC& dc, CWnd* wnd);
    // Painting of one window has ended: caches for it may go.
    virtual void OnPaintSessionComplete(CObject* helper);
    // Draws a push button face in the theme's colours.
    virtual void PaintPushButton(CDC& dc, const CRect& rect, const CString& text, bool pressed, bool focused,
                                 bool enabled, bool defaultButton);
    virtual void PaintProgress(CDC& dc, const CRect& rect, int lower, int upper, int pos, bool vertical);

    class CExtPaintManagerAutoPtr {
    public:
        CExtPaintManagerAutoPtr();
        ~CExtPaintManagerAutoPtr();
        CExtPaintManagerAutoPtr(const CExtPaintManagerAutoPtr&) = delete;
        CExtPaintManagerAutoPtr& operator=(const CExtPaintManagerAutoPtr&) = delete;

        // Installs a theme (the pointer's new owner) and tells every bridge.
        bool InstallPaintManager(CExtPaintManager* manager);
        bool InstallPaintManager(CRuntimeClass* themeClass);
        // The theme saved for company/product/profile in HKCU; false (and no change) when none is stored or
        // it names no known theme. With exceptions enabled a damaged value throws CNotSupportedException.
        bool PaintManagerStateLoad(const char* company, const char* product, const char* profile,
                                   bool enableThrowExceptions = false);
        bool PaintManagerStateSave(const char* company, const char* product, const char* profile);

        CExtPaintManager* GetPM() const { return m_manager.get(); }
        CExtPaintManager* operator->() const { return m_manager.get(); }

        void AddBridge(CExtPmBridge* bridge);
        void RemoveBridge(CExtPmBridge* bridge);

    private:
        std::unique_ptr<CExtPaintManager> m_manager;
        std::vector<CExtPmBridge*> m_bridges;
    };

protected:
    std::vector<std::pair<int, HBRUSH>> m_brushes;

public:
    static void FreeBrushes(std::vector<std::pair<int, HBRUSH>>& brushes);
};

// The plain theme: light faces derived from the system's colours.
class CExtPaintManagerXP : public CExtPaintManager {
    DECLARE_DYNCREATE(CExtPaintManagerXP)
public:
    COLORREF GetColor(int index, CObject* helper = nullptr, LPARAM lParam = 0) override;
};

// The styled theme: warm faces and a vertical gradient behind dialogs.
class CExtPaintManagerStudio2005 : public CExtPaintManager {
    DECLARE_DYNCREATE(CExtPaintManagerStudio2005)
public:
    COLORREF GetColor(int index, CObject* helper = nullptr, LPARAM lParam = 0) override;
    bool IsBackgroundThemed(CObject* helper) override;
    void PaintBackground(CDC& dc, CWnd* wnd) override;
};

// A window that repaints itself when the installed theme changes.
class CExtPmBridge {
public:
    CExtPmBridge();
    virtual ~CExtPmBridge();
    CExtPmBridge(const CExtPmBridge&) = delete;
    CExtPmBridge& operator=(const CExtPmBridge&) = delete;
    virtual void PmBridge_OnPaintManagerChanged(CExtPaintManager* manager) = 0;
};

extern CExtPaintManager::CExtPaintManagerAutoPtr g_PaintManager;

// Blends two colours: weight 0 gives a, 100 gives b.
COLORREF KitBlend(COLORREF a, COLORREF b, int weight);
