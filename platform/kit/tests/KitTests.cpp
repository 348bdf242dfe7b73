// The kit: themes and their stored state, command profiles, the message box, resizable dialogs, the
// kit's controls and the memory device context.
#include "BoxRobot.h"
#include "Kit.h"

#include <gtest/gtest.h>

using trul::testing::BoxRobot;
using trul::testing::SeenBox;

namespace {

// WinHelpInternal is overridden so that a Help press records its arguments instead of opening
// help.
class CKitTestApp : public CWinApp {
public:
    void WinHelpInternal(DWORD_PTR data, UINT command) override
    {
        m_helpData = data;
        m_helpCommand = command;
    }
    DWORD_PTR m_helpData = 0;
    UINT m_helpCommand = 0;
};
// MFC needs exactly one application object in the process; the message-box tests read its help
// arguments and its profile.
CKitTestApp theKitApp;

class KitEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // MFC must be initialised before any window or profile call.
        AfxWinInit(::GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        // Profile reads and writes now go under HKCU\Software\Kit Tests, the same tree the theme
        // tests use as company.
        theKitApp.SetRegistryKey("Kit Tests");
    }
    // Deleting the tree means a later run does not find stored answers or themes from this one.
    void TearDown() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Kit Tests"); }
};
// Googletest takes ownership of the environment and runs SetUp before the first test.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new KitEnvironment);

TEST(Themes, InstallSaveAndLoadState)
{
    // The theme is saved while Studio2005 is installed and a different theme is installed before
    // loading, so only a successful load can bring Studio2005 back.
    ASSERT_TRUE(g_PaintManager.InstallPaintManager(new CExtPaintManagerStudio2005));
    EXPECT_TRUE(g_PaintManager.PaintManagerStateSave("Kit Tests", "Product", "Profile"));
    ASSERT_TRUE(g_PaintManager.InstallPaintManager(RUNTIME_CLASS(CExtPaintManagerXP)));
    EXPECT_TRUE(g_PaintManager->IsKindOf(RUNTIME_CLASS(CExtPaintManagerXP)));
    EXPECT_TRUE(g_PaintManager.PaintManagerStateLoad("Kit Tests", "Product", "Profile"));
    EXPECT_TRUE(g_PaintManager->IsKindOf(RUNTIME_CLASS(CExtPaintManagerStudio2005)));
    // Nothing stored for another profile: nothing changes.
    EXPECT_FALSE(g_PaintManager.PaintManagerStateLoad("Kit Tests", "Product", "Other"));
    EXPECT_TRUE(g_PaintManager->IsKindOf(RUNTIME_CLASS(CExtPaintManagerStudio2005)));
    // A damaged value: false, or an exception when asked for.
    HKEY key;
    // The key layout is company, product, profile, then PaintManager, with the class name in the
    // ThemeClass value.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kit Tests\\Product\\Bad\\PaintManager", 0, nullptr, 0,
                              KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Thirteen bytes are the twelve characters plus their terminating null.
    RegSetValueExA(key, "ThemeClass", 0, REG_SZ, reinterpret_cast<const BYTE*>("CNoSuchTheme"), 13);
    RegCloseKey(key);
    EXPECT_FALSE(g_PaintManager.PaintManagerStateLoad("Kit Tests", "Product", "Bad"));
    bool thrown = false;
    try {
        g_PaintManager.PaintManagerStateLoad("Kit Tests", "Product", "Bad", true);
    } catch (CNotSupportedException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    // XP is reinstalled so the following tests start from a known theme.
    g_PaintManager.InstallPaintManager(new CExtPaintManagerXP);
}

TEST(Themes, ColourOfTheDialogFace)
{
    g_PaintManager.InstallPaintManager(new CExtPaintManager);
    // The base manager falls back to the system's 3D face for the dialog-face index 1000.
    EXPECT_EQ(g_PaintManager->GetColor(1000), GetSysColor(COLOR_3DFACE));
    g_PaintManager.InstallPaintManager(new CExtPaintManagerStudio2005);
    EXPECT_NE(g_PaintManager->GetColor(1000), GetSysColor(COLOR_3DFACE));
    // A system index passes through even in a theme that replaces the kit's colours.
    EXPECT_EQ(g_PaintManager->GetColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW));
    g_PaintManager.InstallPaintManager(new CExtPaintManagerXP);
}

TEST(CommandManager, ProfileCreatedOnceAndOnlyForANonEmptyName)
{
    size_t before = g_CmdManager->ProfileCount();
    // An empty name is refused without adding a profile.
    EXPECT_FALSE(g_CmdManager->ProfileSetup(""));
    EXPECT_EQ(g_CmdManager->ProfileCount(), before);
    EXPECT_TRUE(g_CmdManager->ProfileSetup("Main", reinterpret_cast<HWND>(0x10)));
    // Setting up an existing name succeeds without a second profile, and keeps the window
    // registered by the first call.
    EXPECT_TRUE(g_CmdManager->ProfileSetup("Main"));
    EXPECT_EQ(g_CmdManager->ProfileCount(), before + 1);
    ASSERT_NE(g_CmdManager->ProfileGetPtr("Main"), nullptr);
    EXPECT_TRUE(g_CmdManager->ProfileGetPtr("Main")->HasWindow(reinterpret_cast<HWND>(0x10)));
}

TEST(MsgBox, ButtonsIconAndCaptionFromTheType)
{
    struct Case {
        UINT type;
        int press;
        std::vector<int> buttons;
        UINT icon;
    };
    const Case cases[] = {
        {MB_OK, IDOK, {IDOK}, 0},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, IDCANCEL, {IDOK, IDCANCEL}, MB_ICONEXCLAMATION},
        {MB_YESNO | MB_ICONQUESTION, IDNO, {IDYES, IDNO}, MB_ICONQUESTION},
        {MB_YESNOCANCEL | MB_ICONHAND, IDYES, {IDYES, IDNO, IDCANCEL}, MB_ICONHAND},
        {MB_RETRYCANCEL | MB_ICONASTERISK, IDRETRY, {IDRETRY, IDCANCEL}, MB_ICONASTERISK},
        {MB_ABORTRETRYIGNORE | MB_HELP, IDIGNORE, {IDABORT, IDRETRY, IDIGNORE, IDHELP}, 0},
    };
    // Each case gets its own robot, so Count checks that exactly one box opened. The button order
    // is the type's order, and MB_HELP adds Help last.
    for (const Case& c : cases) {
        BoxRobot robot;
        robot.Press(c.press);
        // With no caption given, the box is expected to show "Kit Test".
        EXPECT_EQ(ExtMsgBox(nullptr, "Line one\nLine two", nullptr, c.type), c.press);
        ASSERT_EQ(robot.Count(), 1u);
        const SeenBox& seen = robot.Last();
        EXPECT_EQ(seen.caption, "Kit Test");
        EXPECT_EQ(seen.text, "Line one\nLine two");
        EXPECT_EQ(seen.icon, c.icon);
        std::vector<int> ids;
        for (auto& button : seen.buttons) ids.push_back(button.first);
        EXPECT_EQ(ids, c.buttons);
        // Without EXT_MB_DO_NOT_ASK_AGAIN no check box appears.
        EXPECT_TRUE(seen.checkBoxes.empty());
    }
}

TEST(MsgBox, GivenCaptionAndEscapeRules)
{
    BoxRobot robot;
    robot.Press(IDCANCEL);  // Escape on a lone OK answers OK
    EXPECT_EQ(ExtMsgBox(nullptr, "Text", "Own Caption", MB_OK), IDOK);
    EXPECT_EQ(robot.Last().caption, "Own Caption");
}

TEST(MsgBox, HelpButtonAsksTheApplicationForTheHelpId)
{
    theKitApp.m_helpData = 0;
    BoxRobot robot;
    // The callback clicks Help first and then answers OK, so the box has to survive the Help
    // click.
    robot.Then([](HWND box, const SeenBox&) {
        SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, IDHELP)));
        return IDOK;  // the box stays open after Help; OK closes it
    });
    EXPECT_EQ(ExtMsgBox(nullptr, "With help", nullptr, MB_OK | MB_HELP, 321), IDOK);
    // The help id passed as the fifth argument reaches the application as HELP_CONTEXT data.
    EXPECT_EQ(theKitApp.m_helpData, 321u);
    EXPECT_EQ(theKitApp.m_helpCommand, static_cast<UINT>(HELP_CONTEXT));
}

TEST(MsgBox, TimeOutAnswersWithTheDefaultButton)
{
    BoxRobot robot;
    // Leave answers nothing, so only the timeout argument 1 can close the box. MB_DEFBUTTON2 makes
    // its answer No.
    robot.Leave();
    EXPECT_EQ(ExtMsgBox(nullptr, "Soon gone", nullptr, MB_YESNO | MB_DEFBUTTON2, 0, nullptr, 0, 1), IDNO);
}

TEST(MsgBox, TickedAnswerIsKeptPerUniqueIdHelpIdAndText)
{
    const char* text = "Remember me?";
    CString entry = ExtMsgBoxAnswerEntry("Dialog 7", 25, text);
    int checksum = 0;
    // The checksum weights each character by its position, so the entry depends on the order of
    // the characters as well as on them.
    for (int i = 0; text[i] != '\0'; ++i) checksum += i * static_cast<unsigned char>(text[i]);
    CString expected;
    expected.Format("msgbox-Dialog 7-helpid-25-chksum-%d", checksum);
    EXPECT_EQ(entry, expected);

    BoxRobot robot;
    robot.Then([](HWND box, const SeenBox& seen) {
        EXPECT_EQ(seen.checkBoxes.size(), 1u);
        if (!seen.checkBoxes.empty()) {
            EXPECT_EQ(seen.checkBoxes[0].second, "Don't ask this &question again.");
        }
        // Ticking the box before answering is what makes the answer be kept.
        trul::testing::SetCheckBox(box, EXT_MSGBOX_ID_CHECK, true);
        return IDNO;
    });
    EXPECT_EQ(ExtMsgBox(nullptr, text, nullptr, MB_YESNO, 25, "Dialog 7", EXT_MB_DO_NOT_ASK_AGAIN), IDNO);
    // The kept answer sits in the application profile under section ExtMsgBox, keyed by the entry
    // computed above.
    EXPECT_EQ(static_cast<int>(theKitApp.GetProfileInt("ExtMsgBox", entry, -1)), IDNO);
    // Asked again: the kept answer, no box.
    EXPECT_EQ(ExtMsgBox(nullptr, text, nullptr, MB_YESNO, 25, "Dialog 7", EXT_MB_DO_NOT_ASK_AGAIN), IDNO);
    // The second call was answered from the profile, so the robot still saw only one box.
    EXPECT_EQ(robot.Count(), 1u);
    // Another help id or another text asks again; an unticked box keeps nothing.
    robot.Press(IDYES).Press(IDYES).Press(IDYES);
    EXPECT_EQ(ExtMsgBox(nullptr, text, nullptr, MB_YESNO, 26, "Dialog 7", EXT_MB_DO_NOT_ASK_AGAIN), IDYES);
    EXPECT_EQ(ExtMsgBox(nullptr, "Remember me!", nullptr, MB_YESNO, 25, "Dialog 7", EXT_MB_DO_NOT_ASK_AGAIN), IDYES);
    EXPECT_EQ(ExtMsgBox(nullptr, "Remember me!", nullptr, MB_YESNO, 25, "Dialog 7", EXT_MB_DO_NOT_ASK_AGAIN), IDYES);
    EXPECT_EQ(robot.Count(), 4u);
    // Without the style there is no check box even with a unique id.
    robot.Press(IDOK);
    // A unique id alone is not enough; the style must ask for the check box.
    ExtMsgBox(nullptr, text, nullptr, MB_OK, 25, "Dialog 8", 0);
    EXPECT_TRUE(robot.Last().checkBoxes.empty());
}

class CKitDialog : public CExtResizableDialog {
public:
    // The test dialog is built from template 300, which the tests below rely on for its controls.
    CKitDialog() : CExtResizableDialog(300u) {}
};

TEST(ResizableDialog, GripAnchorsAndMinimumSize)
{
    CKitDialog dialog;
    ASSERT_TRUE(dialog.Create(300u));
    ASSERT_NE(dialog.GetSizeGrip(), nullptr);
    // Right after Create the dialog may still be hidden, and then the gripper counts as hidden
    // too.
    EXPECT_TRUE(dialog.IsSizeGripVisible() || !dialog.IsWindowVisible());
    dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialog.IsSizeGripVisible());
    dialog.ShowSizeGrip(false);
    EXPECT_FALSE(dialog.IsSizeGripVisible());

    CRect before;
    dialog.GetDlgItem(IDOK)->GetWindowRect(&before);
    // At 100 percent the control's top-left corner moves by the whole growth: 40 across and 30
    // down.
    ASSERT_TRUE(dialog.AddAnchor(IDOK, CSize(100, 100)));
    CRect window;
    dialog.GetWindowRect(&window);
    dialog.SetWindowPos(nullptr, 0, 0, window.Width() + 40, window.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
    CRect after;
    dialog.GetDlgItem(IDOK)->GetWindowRect(&after);
    EXPECT_EQ((after.left - window.left) - (before.left - window.left), 40);
    EXPECT_EQ((after.top - window.top) - (before.top - window.top), 30);

    MINMAXINFO info{};
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // Nothing resized the dialog between OnInitDialog and the capture of window, so the minimum
    // equals that first size.
    EXPECT_EQ(info.ptMinTrackSize.x, window.Width());
    EXPECT_EQ(info.ptMinTrackSize.y, window.Height());
    dialog.DestroyWindow();
}

TEST(ResizableDialog, ChildControlsBecomeKitControls)
{
    CKitDialog dialog;
    ASSERT_TRUE(dialog.Create(300u));
    CEdit own;
    // Attaching the edit first means SubclassChildControls must leave it with its own object.
    ASSERT_TRUE(own.SubclassDlgItem(2, &dialog));   // already attached: left alone
    EXPECT_EQ(dialog.SubclassChildControls(), 10);  // ten standard controls besides the attached edit and the list box
    struct Expect {
        int id;
        CRuntimeClass* cls;
    };
    const Expect expected[] = {
        {12, RUNTIME_CLASS(CExtLabel)},    {3, RUNTIME_CLASS(CExtComboBox)},    {4, RUNTIME_CLASS(CExtButton)},
        {IDOK, RUNTIME_CLASS(CExtButton)}, {5, RUNTIME_CLASS(CExtCheckBox)},    {6, RUNTIME_CLASS(CExtRadioButton)},
        {7, RUNTIME_CLASS(CExtGroupBox)},  {8, RUNTIME_CLASS(CExtProgressWnd)}, {9, RUNTIME_CLASS(CExtScrollBar)},
        {10, RUNTIME_CLASS(CExtSpinWnd)},
    };
    for (const Expect& e : expected) {
        CWnd* wnd = CWnd::FromHandlePermanent(::GetDlgItem(dialog.m_hWnd, e.id));
        ASSERT_NE(wnd, nullptr) << e.id;
        EXPECT_EQ(wnd->GetRuntimeClass(), e.cls) << e.id;
    }
    EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(dialog.m_hWnd, 2)), &own);
    EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(dialog.m_hWnd, 11)), nullptr);  // list box: not the kit's
    // Every control replaced by the first pass now has a permanent object, and the list box still
    // gets none, so the second pass finds nothing.
    EXPECT_EQ(dialog.SubclassChildControls(), 0);                                    // a second pass finds nothing new

    // The kit controls paint in the theme's colours.
    dialog.ShowWindow(SW_SHOW);
    // UpdateWindow forces a paint through the theme while the kit controls are attached.
    dialog.UpdateWindow();
    dialog.DestroyWindow();
}

TEST(MemoryDC, DrawsInMemoryAndCopiesOnFlush)
{
    HDC screen = GetDC(nullptr);
    CDC target;
    target.CreateCompatibleDC(CDC::FromHandle(screen));
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), 20, 20);
    ReleaseDC(nullptr, screen);
    target.SelectObject(&bitmap);
    target.FillSolidRect(0, 0, 20, 20, RGB(0, 0, 255));
    {
        CRect rect(5, 5, 15, 15);
        // The memory DC covers only the 5..15 square. optFillSurface copies the target's blue into
        // it before drawing.
        CExtMemoryDC memory(&target, &rect, CExtMemoryDC::optToMemory | CExtMemoryDC::optFillSurface);
        ASSERT_TRUE(memory.IsMemory());
        EXPECT_EQ(memory.GetPixel(6, 6), RGB(0, 0, 255));  // filled from the target
        memory.FillSolidRect(5, 5, 5, 5, RGB(255, 0, 0));
        // Drawing goes to memory only, so the target stays blue until the memory DC is destroyed.
        EXPECT_EQ(target.GetPixel(6, 6), RGB(0, 0, 255));  // not yet on the target
    }
    // Leaving the scope copied the memory back. The pixel at 12,12 was never painted red, so it
    // stays blue.
    EXPECT_EQ(target.GetPixel(6, 6), RGB(255, 0, 0));
    EXPECT_EQ(target.GetPixel(12, 12), RGB(0, 0, 255));
}

}  // namespace
