// CProfiApp: the kit's theme, message boxes through the kit, the remembered answer and the box's parent.
#include "AppFrameworkTestApp.h"
#include "BoxRobot.h"
#include "Kit.h"
#include "TwxGen.h"

#include <gtest/gtest.h>

using trul::testing::BoxRobot;
using trul::testing::SeenBox;

namespace {

// A saved theme that is not XP is put in the registry first, so finding the XP theme afterwards
// shows that plain setup ignores whatever the registry holds.
TEST(SetupKitTheme, PlainInstallsTheXpThemeWithoutAnimationWhateverTheRegistryHolds)
{
    g_PaintManager.InstallPaintManager(new CExtPaintManagerStudio2005);
    g_PaintManager.PaintManagerStateSave(theTestApp.m_pszRegistryKey, theTestApp.m_pszProfileName,
                                         theTestApp.m_pszProfileName);
    // Counted before the call, so the test can show that plain setup registers no command profile.
    size_t profiles = g_CmdManager->ProfileCount();
    theTestApp.SetupKitTheme(false, CString());
    EXPECT_EQ(g_PaintManager->GetRuntimeClass(), RUNTIME_CLASS(CExtPaintManagerXP));
    EXPECT_EQ(g_CmdManager->ProfileCount(), profiles);
    // After plain setup every menu effect checked here is off, while full menus and keeping menus
    // inside the work area stay on.
    EXPECT_FALSE(CExtPopupMenuWnd::g_bMenuWithShadows);
    EXPECT_FALSE(CExtPopupMenuWnd::g_bMenuHighlightRarely);
    EXPECT_FALSE(CExtPopupMenuWnd::g_bMenuShowTips);
    EXPECT_FALSE(CExtPopupMenuWnd::g_bMenuExpandAnimation);
    EXPECT_EQ(CExtPopupMenuWnd::g_nDefaultAnimationType, 0);
    EXPECT_TRUE(CExtPopupMenuWnd::g_bAlwaysFullMenus);
    EXPECT_TRUE(CExtPopupMenuWnd::g_bKeepInsideWorkArea);
}

TEST(SetupKitTheme, StyledLoadsTheSavedThemeOrTheStudioTheme)
{
    ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\AppFrameworkTests");
    // With the test's registry key deleted no theme is saved, so styled setup falls back to the
    // Studio 2005 theme and creates the named command profile.
    theTestApp.SetupKitTheme(true, "Main Profile");
    EXPECT_EQ(g_PaintManager->GetRuntimeClass(), RUNTIME_CLASS(CExtPaintManagerStudio2005));
    EXPECT_NE(g_CmdManager->ProfileGetPtr("Main Profile"), nullptr);
    EXPECT_TRUE(CExtPopupMenuWnd::g_bMenuWithShadows);
    // Styled setup turns menu shadows on and sets the default animation type to 5, unlike plain
    // setup's 0.
    EXPECT_EQ(CExtPopupMenuWnd::g_nDefaultAnimationType, 5);

    // Saving XP and then installing Studio 2005 means the XP result of the next styled setup can
    // only come from the registry.
    g_PaintManager.InstallPaintManager(new CExtPaintManagerXP);
    g_PaintManager.PaintManagerStateSave(theTestApp.m_pszRegistryKey, theTestApp.m_pszProfileName,
                                         theTestApp.m_pszProfileName);
    g_PaintManager.InstallPaintManager(new CExtPaintManagerStudio2005);
    theTestApp.SetupKitTheme(true, CString());
    EXPECT_EQ(g_PaintManager->GetRuntimeClass(), RUNTIME_CLASS(CExtPaintManagerXP));
    // Ends in the plain XP setup that the first test checks, so later tests start from it.
    theTestApp.SetupKitTheme(false, CString());
}

TEST(ShowMessage, IconFromTheButtonKindUnlessTheTypeHasOne)
{
    // Each case gives a box type, the button the robot presses and the icon the shown box must
    // carry.
    struct Case {
        UINT type;
        int press;
        UINT icon;
    };
    // OK kinds get the exclamation icon, Yes/No kinds the question icon, Abort/Retry/Ignore and
    // Retry/Cancel none, and an icon already in the type is kept as given.
    const Case cases[] = {
        {MB_OK, IDOK, MB_ICONEXCLAMATION},           {MB_OKCANCEL, IDCANCEL, MB_ICONEXCLAMATION},
        {MB_ABORTRETRYIGNORE, IDABORT, 0},           {MB_YESNOCANCEL, IDCANCEL, MB_ICONQUESTION},
        {MB_YESNO, IDYES, MB_ICONQUESTION},          {MB_RETRYCANCEL, IDRETRY, 0},
        {MB_YESNO | MB_ICONSTOP, IDNO, MB_ICONSTOP}, {MB_OK | MB_ICONASTERISK, IDOK, MB_ICONASTERISK},
    };
    for (const Case& c : cases) {
        // A new robot for each case, so Count and Last refer only to this call's box.
        BoxRobot robot;
        robot.Press(c.press);
        // ShowMessage hands back the button the robot pressed.
        EXPECT_EQ(CProfiApp::ShowMessage("Message text", 3, c.type), c.press);
        ASSERT_EQ(robot.Count(), 1u);
        EXPECT_EQ(robot.Last().icon, c.icon) << c.type;
        EXPECT_EQ(robot.Last().text, "Message text");
        // Without the fourth argument the box offers no check box for remembering the answer.
        EXPECT_TRUE(robot.Last().checkBoxes.empty());
    }
}

TEST(ShowMessage, CaptionIsTheMainModuleNameOrTheApplicationName)
{
    BoxRobot robot;
    // One press queued for each of the two boxes.
    robot.Press(IDOK).Press(IDOK);
    CProfiApp::ShowMessage(CString("One"), 1, MB_OK);
    EXPECT_EQ(robot.Last().caption, "Trul Test");
    // A main module name replaces the application name as caption; it is cleared with nullptr at
    // the end so later tests see the application name again.
    GenSetMainAppModuleName("Scan Suite");
    CProfiApp::ShowMessage("Two", 1, MB_OK);
    EXPECT_EQ(robot.Last().caption, "Scan Suite");
    GenSetMainAppModuleName(nullptr);
}

TEST(ShowMessage, TickedAnswerIsRememberedByUniqueIdHelpIdAndText)
{
    // Kept to restore at the end, since the remembered answer is keyed on the help id current at
    // the call.
    int previous = GenSetHelpId(41);
    const CString text = "Continue with the test?";
    BoxRobot robot;
    // The first box must offer exactly one check box; ticking it and answering No stores that
    // answer.
    robot.Then([](HWND box, const SeenBox& seen) {
        EXPECT_EQ(seen.checkBoxes.size(), 1u);
        trul::testing::SetCheckBox(box, EXT_MSGBOX_ID_CHECK, true);
        return IDNO;
    });
    EXPECT_EQ(CProfiApp::ShowMessage(text, 7, MB_YESNO, true), IDNO);
    // The answer is stored in the ExtMsgBox section under an entry built from "Dialog 7", help id
    // 41 and the text.
    EXPECT_EQ(static_cast<int>(theTestApp.GetProfileInt("ExtMsgBox", ExtMsgBoxAnswerEntry("Dialog 7", 41, text), -1)),
              IDNO);
    // The same call again returns the stored No without showing a box.
    EXPECT_EQ(CProfiApp::ShowMessage(text, 7, MB_YESNO, true), IDNO);
    EXPECT_EQ(robot.Count(), 1u);  // answered without a box

    // Three presses for the three calls below, each differing from the stored key in one part, so
    // none finds the remembered answer.
    robot.Press(IDYES).Press(IDYES).Press(IDYES);
    EXPECT_EQ(CProfiApp::ShowMessage(CString("Continue with the tests?"), 7, MB_YESNO, true), IDYES);  // other text
    EXPECT_EQ(CProfiApp::ShowMessage(text, 8, MB_YESNO, true), IDYES);                                 // other id
    GenSetHelpId(42);
    EXPECT_EQ(CProfiApp::ShowMessage(text, 7, MB_YESNO, true), IDYES);  // other help id
    // Four boxes in all: the first one plus these three.
    EXPECT_EQ(robot.Count(), 4u);
    GenSetHelpId(previous);
}

TEST(ShowMessage, ResourceMessagesAndTheirFallbacks)
{
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK).Press(IDOK).Press(IDOK);
    // String 300 loads; string 399 does not, and the fallback text names its id.
    CProfiApp::ShowResourceMessage(300, MB_OK);
    EXPECT_EQ(robot.Last().text, "Loaded text");
    CProfiApp::ShowResourceMessage(399, MB_OK);
    EXPECT_EQ(robot.Last().text,
              "Program error: cannot display the proper dialog because the string 399 could not be loaded from the "
              "resource");
    // Extra arguments are formatted into the loaded string.
    CProfiApp::ShowFormattedResourceMessage(301, MB_OK, 12, "twelve");
    EXPECT_EQ(robot.Last().text, "Value 12 of twelve");
    // Whatever text string 398 gives, the icon in the caller's type is kept.
    CProfiApp::ShowFormattedResourceMessage(398, MB_OK | MB_ICONSTOP, 1);
    EXPECT_EQ(robot.Last().icon, static_cast<UINT>(MB_ICONSTOP));
}

TEST(ShowMessage, AFormatThatFailsGivesTheSecondFallback)
{
    BoxRobot robot;
    // One press for the formatted box, one Yes for the fallback box.
    robot.Press(IDOK).Press(IDYES);
    // A wide text the code page holds is formatted; one it cannot hold makes the formatting fail.
    CProfiApp::ShowFormattedResourceMessage(302, MB_OK, L"Scan");
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, "Wide name Scan");
    // Characters the code page cannot hold make formatting fail; the fallback text is shown, yet
    // the call still returns the press and keeps the caller's type.
    EXPECT_EQ(CProfiApp::ShowFormattedResourceMessage(302, MB_YESNO, L"\x4E2D\x6587"), IDYES);
    ASSERT_EQ(robot.Count(), 2u);
    EXPECT_EQ(robot.Last().text,
              "Program error: cannot display the proper dialog because the string 302 could not properly formatted.");
    EXPECT_EQ(robot.Last().icon, static_cast<UINT>(MB_ICONQUESTION)) << "the caller's type, with its icon";
    EXPECT_EQ(robot.Last().caption, "Trul Test");
}

TEST(DoMessageBox, ParentIsTheActiveWindowElseTheMainWindowsLastPopup)
{
    HWND owner = nullptr;
    // Records the owner of each box shown.
    auto recordOwner = [&owner](HWND box, const SeenBox&) {
        owner = GetWindow(box, GW_OWNER);
        return IDOK;
    };
    CWnd active;
    ASSERT_TRUE(
        active.CreateEx(0, AfxRegisterWndClass(0), "Active", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    // A visible popup made active must become the box's owner.
    active.SetActiveWindow();
    {
        BoxRobot robot;
        robot.Then(recordOwner);
        EXPECT_EQ(AfxMessageBox("Owned by the active window"), IDOK);
        EXPECT_EQ(owner, active.m_hWnd);
        EXPECT_EQ(robot.Last().icon, 0u);  // the type passes unchanged: no icon added
    }
    active.DestroyWindow();

    CWnd mainWnd;
    ASSERT_TRUE(mainWnd.CreateEx(0, AfxRegisterWndClass(0), "Main", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    // The main window is hidden and owns no popups, so its last popup is the window itself;
    // nothing is active, which leaves only this path.
    theTestApp.m_pMainWnd = &mainWnd;
    ::SetActiveWindow(nullptr);
    ASSERT_EQ(::GetActiveWindow(), nullptr);
    {
        BoxRobot robot;
        robot.Then(recordOwner);
        AfxMessageBox("Owned by the main window");
        EXPECT_EQ(owner, mainWnd.m_hWnd);
    }
    // With neither an active window nor a main window the box is shown without owner.
    theTestApp.m_pMainWnd = nullptr;
    mainWnd.DestroyWindow();
    {
        BoxRobot robot;
        robot.Then(recordOwner);
        AfxMessageBox("Owned by nobody");
        EXPECT_EQ(owner, nullptr);
    }
}

TEST(WinHelpInternal, WithoutMainWindowThrowsInvalidArgument)
{
    // The test needs no main window set, which the previous test restores by clearing m_pMainWnd.
    ASSERT_EQ(AfxGetMainWnd(), nullptr);
    bool thrown = false;
    try {
        theTestApp.WinHelpInternal(0, HELP_CONTEXT);
    } catch (CInvalidArgException* e) {
        thrown = true;
        // MFC exceptions are freed with Delete, not the delete operator.
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

}  // namespace
