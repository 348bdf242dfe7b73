// The kit's dialogs: CExtResDlg paints the theme behind a dialog and its controls; CExtResizableDialog adds
// resizing (anchored controls, the first size as the minimum, a size gripper that can be hidden) and the
// kit's child-control subclassing.
#pragma once

#include "KitControls.h"

#include <memory>
#include <vector>

class CExtResDlg : public CDialog, public CExtPmBridge {
    DECLARE_DYNAMIC(CExtResDlg)
public:
    CExtResDlg();
    explicit CExtResDlg(UINT templateId, CWnd* parent = nullptr);
    explicit CExtResDlg(LPCSTR templateName, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void PmBridge_OnPaintManagerChanged(CExtPaintManager* manager) override;

    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    DECLARE_MESSAGE_MAP()
};

class CExtResizableDialog : public CExtResDlg {
    DECLARE_DYNAMIC(CExtResizableDialog)
public:
    CExtResizableDialog();
    explicit CExtResizableDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CExtResizableDialog(LPCSTR templateName, CWnd* parent = nullptr);
    ~CExtResizableDialog() override;

    BOOL OnInitDialog() override;

    // The size gripper in the bottom-right corner (shown for a dialog with a sizing border).
    void ShowSizeGrip(bool show = true);
    bool IsSizeGripVisible() const;
    HWND GetSizeGrip() const { return m_hGrip; }
    // Keeps a control's corners at fractions (0 .. 100 percent) of the dialog's growth.
    BOOL AddAnchor(UINT id, CSize topLeft, CSize bottomRight = CSize(0, 0));
    // Replaces the dialog's standard controls by the kit's; controls already attached to an object stay.
    // Returns the number of controls replaced.
    int SubclassChildControls();
    const std::vector<std::unique_ptr<CWnd>>& GetKitControls() const { return m_kitControls; }

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);

    DECLARE_MESSAGE_MAP()

private:
    struct Anchor {
        HWND control;
        CRect start;
        CSize topLeft;
        CSize bottomRight;
    };
    void PlaceGrip();

    std::vector<Anchor> m_anchors;
    std::vector<std::unique_ptr<CWnd>> m_kitControls;
    CSize m_initialClient;
    CSize m_minTrack;
    HWND m_hGrip;
    bool m_bShowGrip;
};
