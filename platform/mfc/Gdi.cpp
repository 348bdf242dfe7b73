/*
 * Implements the GDI object and device context wrappers. Each thread keeps two maps from a raw
 * handle to a wrapper made on its first FromHandle lookup, so repeated lookups of one handle
 * return the same object. DeleteTempMap detaches every wrapper before clearing the maps, so their
 * destructors delete neither the GDI object nor the DC. An owned handle is freed by DeleteObject
 * or DeleteDC, while Detach hands it back without freeing. The paint, client and window DC classes
 * acquire their DC in the constructor and release it in the destructor, detaching first so the
 * base destructor does not call DeleteDC.
 */
#include "Gdi.h"

#include "CWnd.h"
#include "ModuleState.h"

#include "CException.h"

#include <cstdlib>
#include <map>
#include <memory>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// Temporary wrappers for handles the program did not create through this layer; they own nothing and
// live until the next idle time.
thread_local std::map<HGDIOBJ, std::unique_ptr<CGdiObject>>* t_tempObjects = nullptr;
thread_local std::map<HDC, std::unique_ptr<CDC>>* t_tempDCs = nullptr;

}  // namespace

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ object)
{
    if (object == nullptr) return nullptr;
    if (t_tempObjects == nullptr) t_tempObjects = new std::map<HGDIOBJ, std::unique_ptr<CGdiObject>>();
    // operator[] inserts an empty entry for an unseen handle, and that entry is filled just below;
    // a known handle reuses its wrapper.
    std::unique_ptr<CGdiObject>& entry = (*t_tempObjects)[object];
    if (!entry) {
        entry = std::make_unique<CGdiObject>();
        entry->m_hObject = object;
    }
    return entry.get();
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (object == nullptr) return FALSE;
    // A null handle returns FALSE before this step and keeps the old object; otherwise the object
    // held before is deleted first.
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr) return FALSE;
    // Detach clears the member before deletion, so a second call returns FALSE.
    return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int index)
{
    // Stock objects are never deleted; DeleteObject on them does nothing.
    return Attach(::GetStockObject(index));
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const char* faceName, CDC* dc)
{
    LOGFONTA font{};
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(font.lfFaceName, faceName != nullptr ? faceName : "", LF_FACESIZE);
    // Without a DC the screen DC is borrowed and then released below.
    HDC hdc = dc != nullptr ? dc->m_hAttribDC : ::GetDC(nullptr);
    // Device pixels for the size: at 96 pixels per inch, 120 tenths (12 points) gives 96*120/720 =
    // 16.
    POINT pt{0, ::MulDiv(::GetDeviceCaps(hdc, LOGPIXELSY), pointSizeTenths, 720)};
    ::DPtoLP(hdc, &pt, 1);
    POINT origin{0, 0};
    ::DPtoLP(hdc, &origin, 1);
    // Converting both the point and the origin to logical units and taking the difference gives
    // the height in the DC's mapping mode; abs covers modes where y grows upward, and the negative
    // sign asks for the character height rather than the cell height.
    font.lfHeight = -std::abs(pt.y - origin.y);
    if (dc == nullptr) ::ReleaseDC(nullptr, hdc);
    return CreateFontIndirect(&font);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)));
}

CDC::~CDC()
{
    // Deletes only a DC that is still attached; wrappers that must not delete theirs detach first.
    if (m_hDC != nullptr) ::DeleteDC(Detach());
}

CDC* PASCAL CDC::FromHandle(HDC dc)
{
    if (dc == nullptr) return nullptr;
    if (t_tempDCs == nullptr) t_tempDCs = new std::map<HDC, std::unique_ptr<CDC>>();
    std::unique_ptr<CDC>& entry = (*t_tempDCs)[dc];
    if (!entry) {
        entry = std::make_unique<CDC>();
        entry->m_hDC = entry->m_hAttribDC = dc;
    }
    return entry.get();
}

void PASCAL CDC::DeleteTempMap()
{
    if (t_tempDCs != nullptr) {
        // Detaching before clear keeps the wrappers' destructors from deleting handles they do not
        // own.
        for (auto& item : *t_tempDCs) item.second->Detach();
        t_tempDCs->clear();
    }
    if (t_tempObjects != nullptr) {
        for (auto& item : *t_tempObjects) item.second->Detach();
        t_tempObjects->clear();
    }
}

BOOL CDC::Attach(HDC dc)
{
    // Unlike CGdiObject::Attach, a wrapper that already holds a DC refuses a new one instead of
    // releasing the old.
    if (dc == nullptr || m_hDC != nullptr) return FALSE;
    m_hDC = m_hAttribDC = dc;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return dc;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr) return FALSE;
    return ::DeleteDC(Detach());
}

BOOL CDC::CreateDC(const char* driver, const char* device, const char* output, const DEVMODEA* init)
{
    return Attach(::CreateDCA(driver, device, output, init));
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    return Attach(::CreateCompatibleDC(dc != nullptr ? dc->m_hDC : nullptr));
}

CGdiObject* CDC::SelectStockObject(int index)
{
    // Returns a temporary wrapper for the object selected before, which can be selected back to
    // restore the DC.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

CPen* CDC::SelectObject(CPen* pen)
{
    // The previously selected pen comes back as a temporary wrapper from the per-thread map.
    return static_cast<CPen*>(CGdiObject::FromHandle(::SelectObject(m_hDC, pen->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(::SelectObject(m_hDC, brush->m_hObject)));
}

CFont* CDC::SelectObject(CFont* font)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(::SelectObject(m_hDC, font->m_hObject)));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(::SelectObject(m_hDC, bitmap->m_hObject)));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    return ::SelectObject(m_hDC, object);
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

BOOL CDC::TextOut(int x, int y, const char* text, int count)
{
    return ::TextOutA(m_hDC, x, y, text, count);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    return ::DrawTextA(m_hDC, text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(const char* text, int count) const
{
    SIZE size{0, 0};
    ::GetTextExtentPoint32A(m_hAttribDC, text, count, &size);
    return size;
}

CSize CDC::GetOutputTextExtent(const CString& text) const
{
    SIZE size{0, 0};
    ::GetTextExtentPoint32A(m_hDC, text, text.GetLength(), &size);
    return size;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    // ExtTextOut with ETO_OPAQUE and no text paints the rectangle in the background colour, which
    // is swapped in here and restored afterwards.
    COLORREF previous = ::SetBkColor(m_hDC, color);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, previous);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    int x = rect->left, y = rect->top, cx = rect->right - rect->left, cy = rect->bottom - rect->top;
    // The top and left edges stop one pixel short of the far corners, so the bottom-right colour
    // owns the top-right and bottom-left corner pixels.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    // A -1 extent measured from x+cx or y+cy covers the last column or row inside the rectangle.
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT previous{0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT previous{0, 0};
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT previous{0, 0};
    ::SetWindowOrgEx(m_hDC, x, y, &previous);
    return previous;
}

int CDC::StartDoc(const char* docName)
{
    DOCINFOA info{};
    info.cbSize = sizeof(info);
    info.lpszDocName = docName;
    return ::StartDocA(m_hDC, &info);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd)
{
    // BeginPaint fills m_ps; a null DC makes Attach fail and the constructor throw.
    if (!Attach(::BeginPaint(m_hWnd, &m_ps))) AfxThrowResourceException();
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    // Detaching after EndPaint leaves nothing for ~CDC to delete.
    Detach();
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd != nullptr ? wnd->m_hWnd : nullptr)
{
    // With a null window GetDC returns a DC for the whole screen.
    if (!Attach(::GetDC(m_hWnd))) AfxThrowResourceException();
}

// Detach inside the call both supplies the handle to ReleaseDC and clears it before ~CDC runs.
CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd != nullptr ? wnd->m_hWnd : nullptr)
{
    // GetWindowDC covers the whole window, including the non-client area.
    if (!Attach(::GetWindowDC(m_hWnd))) AfxThrowResourceException();
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
