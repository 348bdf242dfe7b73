// The kit's controls: standard controls subclassed so that they draw in the theme's colours.
#pragma once

#include "PaintManager.h"

#include "afxcmn.h"

class CExtLabel : public CStatic {
    DECLARE_DYNAMIC(CExtLabel)
public:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()
};

class CExtButton : public CButton {
    DECLARE_DYNAMIC(CExtButton)
public:
    // Push buttons are painted by the theme; other button kinds keep the system's drawing on the theme's
    // background (their parent answers WM_CTLCOLORBTN).
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()
};

class CExtCheckBox : public CExtButton {
    DECLARE_DYNAMIC(CExtCheckBox)
};

class CExtRadioButton : public CExtButton {
    DECLARE_DYNAMIC(CExtRadioButton)
};

class CExtGroupBox : public CExtButton {
    DECLARE_DYNAMIC(CExtGroupBox)
public:
    enum { styleSystem = 0, styleEtched = 1, styleRounded = 2, styleFlat = 3 };
    void SetFrameStyle(int style);
    int GetFrameStyle() const { return m_nFrameStyle; }
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    int m_nFrameStyle = styleSystem;
};

class CExtEdit : public CEdit {
    DECLARE_DYNAMIC(CExtEdit)
};

class CExtComboBox : public CComboBox {
    DECLARE_DYNAMIC(CExtComboBox)
};

class CExtScrollBar : public CScrollBar {
    DECLARE_DYNAMIC(CExtScrollBar)
};

class CExtSpinWnd : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CExtSpinWnd)
};

class CExtProgressWnd : public CProgressCtrl {
    DECLARE_DYNAMIC(CExtProgressWnd)
public:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()
};

// The kit control object for a standard control window, by its class name and button kind; NULL for a
// window the kit leaves alone.
CWnd* KitCreateControlFor(HWND control);
