// CProfUISMFCDlg: the substitution table over all descendants, repeated passes and CExtProgressCtrl.
#include "AppFrameworkTestApp.h"
#include "ProfUISMFCDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Creates a child panel with one edit box inside before the pass, as a form with sub-panels would.
class CPanelDialog : public CProfUISMFCDlg {
public:
    CPanelDialog() : CProfUISMFCDlg(401u) {}
    BOOL OnInitDialog() override
    {
        WNDCLASSA panelClass{};
        panelClass.lpfnWndProc = ::DefWindowProcA;
        panelClass.hInstance = AfxGetInstanceHandle();
        panelClass.lpszClassName = "LayerTestPanel";
        ::RegisterClassA(&panelClass);
        m_panel = ::CreateWindowExA(0, "LayerTestPanel", "", WS_CHILD | WS_VISIBLE, 200, 10, 100, 60, m_hWnd, nullptr,
                                    AfxGetInstanceHandle(), nullptr);
        m_inner = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 5, 5, 80, 20, m_panel, nullptr,
                                    AfxGetInstanceHandle(), nullptr);
        return CProfUISMFCDlg::OnInitDialog();
    }
    HWND m_panel = nullptr;
    HWND m_inner = nullptr;
};

// A theme that notes what a window asked of it while painting; when it painted the window's background it
// also reads, as painting ends, what the window drew into that device context.
class RecordingTheme : public CExtPaintManagerXP {
public:
    explicit RecordingTheme(bool themed) : m_themed(themed) {}
    COLORREF GetColor(int index, CObject* helper, LPARAM lParam) override
    {
        if (index == colorDialogFace) {
            m_calls.push_back("face");
            m_faceHelper = helper;
        }
        return CExtPaintManagerXP::GetColor(index, helper, lParam);
    }
    bool IsBackgroundThemed(CObject*) override { return m_themed; }
    void PaintBackground(CDC& dc, CWnd* wnd) override
    {
        m_calls.push_back("background");
        m_window = wnd;
        m_dc = dc.m_hDC;
        CRect client;
        wnd->GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(255, 0, 255));
    }
    void OnPaintSessionComplete(CObject* helper) override
    {
        m_calls.push_back("complete");
        m_completed = helper;
        if (m_dc == nullptr) return;
        CRect client;
        static_cast<CWnd*>(helper)->GetClientRect(&client);
        m_barPixel = ::GetPixel(m_dc, 1, client.Height() / 2);
        m_restPixel = ::GetPixel(m_dc, client.right - 2, client.Height() / 2);
    }

    bool m_themed;
    std::vector<std::string> m_calls;
    CWnd* m_window = nullptr;
    CObject* m_faceHelper = nullptr;
    CObject* m_completed = nullptr;
    HDC m_dc = nullptr;
    COLORREF m_barPixel = CLR_INVALID;
    COLORREF m_restPixel = CLR_INVALID;
};

TEST(ProfUISMFCDlg, SevenStandardControlsGiveSevenObjectsInChildOrder)
{
    CProfUISMFCDlg dialog(400u);
    ASSERT_TRUE(dialog.Create(400u));
    ASSERT_EQ(dialog.m_controls.GetSize(), 7);
    const std::type_info* expected[] = {&typeid(CExtEdit),        &typeid(CExtCheckBox), &typeid(CExtGroupBox),
                                        &typeid(CExtRadioButton), &typeid(CExtButton),   &typeid(CExtProgressCtrl),
                                        &typeid(CExtComboBox)};
    for (int i = 0; i < 7; ++i) {
        CWnd* control = dialog.m_controls[i];
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(typeid(*control), *expected[i]) << i;
        EXPECT_EQ(control->GetDlgCtrlID(), i + 1);
    }
    auto* group = static_cast<CExtGroupBox*>(dialog.m_controls[2]);
    EXPECT_EQ(group->GetFrameStyle(), CExtGroupBox::styleRounded);
    // The group box went to the bottom; the size gripper is hidden after the pass.
    EXPECT_EQ(::GetWindow(::GetWindow(dialog.m_hWnd, GW_CHILD), GW_HWNDLAST), group->m_hWnd);
    ASSERT_NE(dialog.GetSizeGrip(), nullptr);
    EXPECT_FALSE(dialog.IsSizeGripVisible());

    // The progress bar paints the theme behind the standard bar, in either theme.
    auto* progress = static_cast<CProgressCtrl*>(dialog.m_controls[5]);
    progress->SetRange(0, 10);
    progress->SetPos(5);
    dialog.ShowWindow(SW_SHOW);
    CRect client;
    progress->GetClientRect(&client);
    for (bool themed : {false, true}) {
        auto* theme = new RecordingTheme(themed);
        g_PaintManager.InstallPaintManager(theme);
        progress->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        const std::vector<std::string> expected =
            themed ? std::vector<std::string>{"background", "complete"} : std::vector<std::string>{"face", "complete"};
        EXPECT_EQ(theme->m_calls, expected) << (themed ? "themed" : "plain");
        EXPECT_EQ(theme->m_window, themed ? progress : nullptr);
        EXPECT_EQ(theme->m_faceHelper, themed ? nullptr : progress);
        EXPECT_EQ(theme->m_completed, progress);
        // Half the range: the left end holds the bar, the right end does not.
        const COLORREF bar = ::GetSysColor(COLOR_HIGHLIGHT);
        if (themed) {
            // The standard bar is drawn into the background's device context before painting ends.
            EXPECT_EQ(theme->m_barPixel, bar);
            EXPECT_NE(theme->m_restPixel, bar);
        }
        // And the picture reaches the window.
        HDC screen = ::GetDC(progress->m_hWnd);
        EXPECT_EQ(::GetPixel(screen, 1, client.Height() / 2), bar) << (themed ? "themed" : "plain");
        EXPECT_NE(::GetPixel(screen, client.right - 2, client.Height() / 2), bar) << (themed ? "themed" : "plain");
        ::ReleaseDC(progress->m_hWnd, screen);
    }
    g_PaintManager.InstallPaintManager(new CExtPaintManagerXP);
    dialog.DestroyWindow();
}

TEST(ProfUISMFCDlg, MultiLineCheckBoxListBoxInnerEditAndPanelControls)
{
    CPanelDialog dialog;
    ASSERT_TRUE(dialog.Create(401u));
    auto objectOf = [](HWND window) { return CWnd::FromHandlePermanent(window); };
    CWnd* multi = objectOf(::GetDlgItem(dialog.m_hWnd, 1));
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(typeid(*multi), typeid(CExtButton));                 // BS_MULTILINE makes the style value other than 3
    EXPECT_EQ(objectOf(::GetDlgItem(dialog.m_hWnd, 2)), nullptr);  // list box: no object
    HWND combo = ::GetDlgItem(dialog.m_hWnd, 3);
    ASSERT_NE(objectOf(combo), nullptr);
    EXPECT_EQ(typeid(*objectOf(combo)), typeid(CExtComboBox));
    HWND comboEdit = ::GetWindow(combo, GW_CHILD);
    ASSERT_NE(comboEdit, nullptr);
    ASSERT_NE(objectOf(comboEdit), nullptr);
    EXPECT_EQ(typeid(*objectOf(comboEdit)), typeid(CExtEdit));
    ASSERT_NE(objectOf(dialog.m_inner), nullptr);
    EXPECT_EQ(typeid(*objectOf(dialog.m_inner)), typeid(CExtEdit));
    EXPECT_EQ(objectOf(dialog.m_panel), nullptr);  // the panel's own class is not in the table
    EXPECT_EQ(dialog.m_controls.GetSize(), 4);
    dialog.DestroyWindow();
}

TEST(ProfUISMFCDlg, ShowingAgainConvertsOnlyNewControlsAndOnlyWithTheFlag)
{
    CProfUISMFCDlg dialog(400u);
    ASSERT_TRUE(dialog.Create(400u));
    ASSERT_EQ(dialog.m_controls.GetSize(), 7);
    HWND added = ::CreateWindowExA(0, "Static", "new", WS_CHILD | WS_VISIBLE, 150, 100, 40, 10, dialog.m_hWnd, nullptr,
                                   AfxGetInstanceHandle(), nullptr);
    dialog.ShowWindow(SW_SHOW);
    dialog.ShowWindow(SW_HIDE);
    EXPECT_EQ(dialog.m_controls.GetSize(), 7);  // flag not set: nothing on show
    dialog.m_bAutoSubclassOnShow = true;
    dialog.ShowWindow(SW_SHOW);
    ASSERT_EQ(dialog.m_controls.GetSize(), 8);
    EXPECT_EQ(dialog.m_controls[7]->m_hWnd, added);
    EXPECT_EQ(typeid(*dialog.m_controls[7]), typeid(CExtLabel));
    dialog.ShowWindow(SW_HIDE);
    dialog.ShowWindow(SW_SHOW);
    EXPECT_EQ(dialog.m_controls.GetSize(), 8);
    dialog.DestroyWindow();
}

TEST(GeneralSubclasserContainer, OwnsWhatItIsGiven)
{
    struct Counting : CWnd {
        explicit Counting(int& count) : m_count(count) {}
        ~Counting() override { ++m_count; }
        int& m_count;
    };
    int deleted = 0;
    {
        CGeneralSubclasserContainer container;
        EXPECT_FALSE(container.m_bAutoSubclassOnShow);
        EXPECT_EQ(container.AddControl(new Counting(deleted)), 0);
        EXPECT_EQ(container.AddControl(nullptr), 1);
        EXPECT_EQ(container.AddControl(new Counting(deleted)), 2);
    }
    EXPECT_EQ(deleted, 2);
}

}  // namespace
