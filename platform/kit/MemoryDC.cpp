/*
 * A CDC that either draws into a compatible memory bitmap covering a rectangle of a target DC or
 * borrows the target's handles directly. Flush copies the bitmap back, or drops the borrowed
 * handles, and the destructor flushes so the copy always happens.
 */
#include "MemoryDC.h"

CExtMemoryDC::CExtMemoryDC(CDC* target, const RECT* rect, DWORD flags)
    : m_pTarget(target), m_oldBitmap(nullptr), m_bMemory(false)
{
    if (target == nullptr || target->m_hDC == nullptr) return;
    if (rect != nullptr) m_rect = *rect;
    else
        target->GetClipBox(&m_rect);
    // Memory is used only when asked for, when the rectangle is non-empty and when both the DC and
    // the bitmap can be created.
    if ((flags & optToMemory) && !m_rect.IsRectEmpty() && CreateCompatibleDC(target) &&
        m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height())) {
        m_bMemory = true;
        m_oldBitmap = ::SelectObject(m_hDC, m_bitmap.m_hObject);
        // The memory stands for the rectangle: the caller draws in the target's coordinates.
        SetWindowOrg(m_rect.left, m_rect.top);
        if (flags & optFillSurface)
            ::BitBlt(m_hDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), target->m_hDC, m_rect.left,
                     m_rect.top, SRCCOPY);
    } else {
        // A DC created before a failed bitmap is deleted so the target's handles can be borrowed
        // instead.
        if (m_hDC != nullptr) DeleteDC();
        m_hDC = target->m_hDC;
        m_hAttribDC = target->m_hAttribDC;
    }
}

CExtMemoryDC::~CExtMemoryDC()
{
    Flush(TRUE);
}

void CExtMemoryDC::Flush(BOOL copy)
{
    if (m_bMemory) {
        if (copy)
            ::BitBlt(m_pTarget->m_hDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, m_rect.left,
                     m_rect.top, SRCCOPY);
        ::SelectObject(m_hDC, m_oldBitmap);
        // The original bitmap is selected back first, so the bitmap is no longer in a DC when it
        // is deleted.
        DeleteDC();
        m_bitmap.DeleteObject();
        // Cleared so a second Flush, such as the destructor's, does nothing. Flush(FALSE) throws
        // the drawing away.
        m_bMemory = false;
    } else if (m_hDC != nullptr && m_pTarget != nullptr && m_hDC == m_pTarget->m_hDC) {
        // Drawn straight onto the target, which is not ours to delete.
        Detach();
    }
}
