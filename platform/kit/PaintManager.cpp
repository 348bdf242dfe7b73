/*
 * Turns colour indexes into system colours, caches solid brushes per index and paints push buttons
 * and progress bars from blended colours. The global auto-pointer owns the active manager,
 * starting with CExtPaintManagerXP. It can install another one, directly or by runtime class, and
 * save or restore the theme class name under HKEY_CURRENT_USER. Every CExtPmBridge registers
 * itself for its lifetime and is told whenever the manager changes.
 */
#include "PaintManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CExtPaintManager, CObject)

CExtPaintManager::CExtPaintManagerAutoPtr g_PaintManager;

COLORREF KitBlend(COLORREF a, COLORREF b, int weight)
{
    weight = std::clamp(weight, 0, 100);
    // The weight is the percentage of b. With a grey of 200, white and weight 40, each channel is
    // (200*60 + 255*40)/100 = 222.
    auto mix = [weight](int x, int y) { return static_cast<BYTE>((x * (100 - weight) + y * weight) / 100); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

COLORREF CExtPaintManager::GetColor(int index, CObject*, LPARAM)
{
    switch (index) {
    case colorDialogFace: return ::GetSysColor(COLOR_3DFACE);
    case colorDialogText: return ::GetSysColor(COLOR_BTNTEXT);
    case colorControlFrame: return ::GetSysColor(COLOR_3DSHADOW);
    case colorHighlight: return ::GetSysColor(COLOR_HIGHLIGHT);
    // The four named indexes are matched first; any other index in the system range is passed to
    // GetSysColor, and anything else gives the 3D face colour.
    default: return index >= 0 && index <= COLOR_MENUBAR ? ::GetSysColor(index) : ::GetSysColor(COLOR_3DFACE);
    }
}

HBRUSH CExtPaintManager::GetBrush(int index, CObject* helper)
{
    COLORREF color = GetColor(index, helper);
    for (auto& entry : m_brushes) {
        LOGBRUSH info{};
        // A cached brush is reused only while its colour still equals the current colour for that
        // index.
        if (entry.first == index && ::GetObjectA(entry.second, sizeof(info), &info) && info.lbColor == color)
            return entry.second;
    }
    // When a system colour changes, a new brush is appended and the old one stays in the list
    // until FreeBrushes deletes it.
    HBRUSH brush = ::CreateSolidBrush(color);
    m_brushes.emplace_back(index, brush);
    return brush;
}

void CExtPaintManager::FreeBrushes(std::vector<std::pair<int, HBRUSH>>& brushes)
{
    for (auto& entry : brushes) ::DeleteObject(entry.second);
    brushes.clear();
}

bool CExtPaintManager::IsBackgroundThemed(CObject*)
{
    // With this answer, PaintParentBackground fills controls with the solid dialog face colour.
    return false;
}

void CExtPaintManager::PaintBackground(CDC& dc, CWnd* wnd)
{
    CRect rect;
    wnd->GetClientRect(&rect);
    dc.FillSolidRect(&rect, GetColor(colorDialogFace, wnd));
}

void CExtPaintManager::OnPaintSessionComplete(CObject*) {}

void CExtPaintManager::PaintPushButton(CDC& dc, const CRect& rect, const CString& text, bool pressed, bool focused,
                                       bool enabled, bool defaultButton)
{
    COLORREF face = GetColor(colorDialogFace);
    COLORREF frame = GetColor(colorControlFrame);
    COLORREF highlight = GetColor(colorHighlight);
    CRect body = rect;
    // Pressed buttons mix in 35% of the highlight colour, and released ones are lightened 40%
    // toward white.
    dc.FillSolidRect(&body, pressed ? KitBlend(face, highlight, 35) : KitBlend(face, RGB(255, 255, 255), 40));
    // A default button is outlined in the highlight colour and any other in the control frame
    // colour.
    dc.Draw3dRect(&body, defaultButton ? highlight : frame, defaultButton ? highlight : frame);
    if (focused) {
        CRect focus = body;
        focus.DeflateRect(3, 3);
        ::DrawFocusRect(dc.m_hDC, &focus);
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(enabled ? GetColor(colorDialogText) : ::GetSysColor(COLOR_GRAYTEXT));
    CRect textRect = body;
    // The text shifts one pixel down and right while pressed.
    if (pressed) textRect.OffsetRect(1, 1);
    dc.DrawText(text, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CExtPaintManager::PaintProgress(CDC& dc, const CRect& rect, int lower, int upper, int pos, bool vertical)
{
    dc.FillSolidRect(&rect, KitBlend(GetColor(colorDialogFace), RGB(255, 255, 255), 60));
    dc.Draw3dRect(&rect, GetColor(colorControlFrame), GetColor(colorControlFrame));
    // An empty or inverted range leaves just the frame, which also keeps span below above zero.
    if (upper <= lower) return;
    pos = std::clamp(pos, lower, upper);
    CRect bar = rect;
    bar.DeflateRect(1, 1);
    // The 64-bit product avoids overflow for large ranges. Example: a 200-pixel bar, range 0 to
    // 100 and position 50 fill 200*50/100 = 100 pixels, growing from the bottom when vertical.
    long long span = upper - lower;
    if (vertical) bar.top = bar.bottom - static_cast<int>(bar.Height() * static_cast<long long>(pos - lower) / span);
    else
        bar.right = bar.left + static_cast<int>(bar.Width() * static_cast<long long>(pos - lower) / span);
    if (!bar.IsRectEmpty()) dc.FillSolidRect(&bar, GetColor(colorHighlight));
}

// The XP theme is active until another manager is installed.
CExtPaintManager::CExtPaintManagerAutoPtr::CExtPaintManagerAutoPtr() : m_manager(new CExtPaintManagerXP) {}

CExtPaintManager::CExtPaintManagerAutoPtr::~CExtPaintManagerAutoPtr()
{
    if (m_manager) FreeBrushes(m_manager->m_brushes);
}

bool CExtPaintManager::CExtPaintManagerAutoPtr::InstallPaintManager(CExtPaintManager* manager)
{
    if (manager == nullptr) return false;
    // The outgoing manager's brushes are deleted before reset destroys it, and the new manager is
    // owned from here on.
    if (m_manager) FreeBrushes(m_manager->m_brushes);
    m_manager.reset(manager);
    // Bridges are notified from a copy, so one can register or unregister during its callback
    // without disturbing the loop.
    std::vector<CExtPmBridge*> bridges = m_bridges;
    for (CExtPmBridge* bridge : bridges) bridge->PmBridge_OnPaintManagerChanged(manager);
    return true;
}

bool CExtPaintManager::CExtPaintManagerAutoPtr::InstallPaintManager(CRuntimeClass* themeClass)
{
    // Only classes derived from CExtPaintManager that can be created dynamically are accepted.
    if (themeClass == nullptr || !themeClass->IsDerivedFrom(RUNTIME_CLASS(CExtPaintManager))) return false;
    CObject* object = themeClass->CreateObject();
    if (object == nullptr) return false;
    return InstallPaintManager(static_cast<CExtPaintManager*>(object));
}

namespace {

CString StateKey(const char* company, const char* product, const char* profile)
{
    CString key;
    // The key is Software\company\product\profile\PaintManager under the current user; a null part
    // becomes empty.
    key.Format("Software\\%s\\%s\\%s\\PaintManager", company != nullptr ? company : "",
               product != nullptr ? product : "", profile != nullptr ? profile : "");
    return key;
}

CRuntimeClass* KnownTheme(const char* name)
{
    // Only these two class names, compared case-sensitively, can be restored.
    CRuntimeClass* themes[] = {RUNTIME_CLASS(CExtPaintManagerXP), RUNTIME_CLASS(CExtPaintManagerStudio2005)};
    for (CRuntimeClass* theme : themes)
        if (lstrcmpA(theme->m_lpszClassName, name) == 0) return theme;
    return nullptr;
}

}  // namespace

bool CExtPaintManager::CExtPaintManagerAutoPtr::PaintManagerStateLoad(const char* company, const char* product,
                                                                      const char* profile, bool enableThrowExceptions)
{
    if (company == nullptr || product == nullptr || profile == nullptr) return false;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, StateKey(company, product, profile), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    char name[128] = {};
    // One byte is kept free so the terminator written below always fits.
    DWORD size = sizeof(name) - 1, type = 0;
    LONG result = ::RegQueryValueExA(key, "ThemeClass", nullptr, &type, reinterpret_cast<LPBYTE>(name), &size);
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ) return false;
    name[std::min<DWORD>(size, sizeof(name) - 1)] = '\0';
    CRuntimeClass* theme = KnownTheme(name);
    if (theme == nullptr) {
        // Unknown theme names throw only when the caller asks for exceptions.
        if (enableThrowExceptions) AfxThrowNotSupportedException();
        return false;
    }
    return InstallPaintManager(theme);
}

bool CExtPaintManager::CExtPaintManagerAutoPtr::PaintManagerStateSave(const char* company, const char* product,
                                                                      const char* profile)
{
    if (!m_manager || company == nullptr || product == nullptr || profile == nullptr) return false;
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, StateKey(company, product, profile), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const char* name = m_manager->GetRuntimeClass()->m_lpszClassName;
    // The written size counts the terminating zero.
    LONG result = ::RegSetValueExA(key, "ThemeClass", 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                                   static_cast<DWORD>(lstrlenA(name) + 1));
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void CExtPaintManager::CExtPaintManagerAutoPtr::AddBridge(CExtPmBridge* bridge)
{
    m_bridges.push_back(bridge);
}

void CExtPaintManager::CExtPaintManagerAutoPtr::RemoveBridge(CExtPmBridge* bridge)
{
    m_bridges.erase(std::remove(m_bridges.begin(), m_bridges.end(), bridge), m_bridges.end());
}

// Each bridge is on the notification list exactly from its construction to its destruction.
CExtPmBridge::CExtPmBridge()
{
    g_PaintManager.AddBridge(this);
}

CExtPmBridge::~CExtPmBridge()
{
    g_PaintManager.RemoveBridge(this);
}
