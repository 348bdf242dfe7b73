// CExtMemoryDC: drawing into a memory bitmap over a rectangle of another device context, copied to it
// when flushed (at the latest when the object ends), so a window paints without flicker.
#pragma once

#include "afxwin.h"

class CExtMemoryDC : public CDC {
public:
    enum { optToMemory = 0x01, optFillSurface = 0x02 };

    // With optToMemory the drawing goes to memory; with optFillSurface the memory starts with what the
    // target shows. Without a target (or without optToMemory) it draws straight onto the target.
    CExtMemoryDC(CDC* target, const RECT* rect = nullptr, DWORD flags = optToMemory);
    ~CExtMemoryDC() override;
    CExtMemoryDC(const CExtMemoryDC&) = delete;
    CExtMemoryDC& operator=(const CExtMemoryDC&) = delete;

    void Flush(BOOL copy = TRUE);
    bool IsMemory() const { return m_bMemory; }
    const CRect& GetRect() const { return m_rect; }

private:
    CDC* m_pTarget;
    CBitmap m_bitmap;
    HGDIOBJ m_oldBitmap;
    CRect m_rect;
    bool m_bMemory;
};
