// CProfiDialog and CDlgPleaseWait: option key and text, help-id lifetime, caption, kit controls, radio groups,
// group boxes, texts and the dialog's help.
#include "AppFrameworkIds.h"
#include "AppFrameworkTestApp.h"
#include "BoxRobot.h"
#include "ProfiDialog.h"
#include "TwxGen.h"

#include <gtest/gtest.h>

using trul::testing::BoxRobot;

namespace {

// Copies the key into a 64-character buffer, cutting longer keys, and reads up to 499 characters;
// the buffer starts zeroed so an unwritten result reads as empty.
std::string KeptOptions(const char* key)
{
    char name[64];
    lstrcpynA(name, key, sizeof(name));
    char options[500] = {};
    GenGetDialogOpts(nullptr, name, options, sizeof(options));
    return options;
}

// Stores the text under the key, both cut to fit the local buffers of 64 and 500 characters.
void KeepOptions(const char* key, const char* text)
{
    char name[64], value[500];
    lstrcpynA(name, key, sizeof(name));
    lstrcpynA(value, text, sizeof(value));
    GenSetDialogOpts(nullptr, name, value);
}

TEST(ProfiDialog, OptionTextUnderTheTemplateKeyIsReadAndWrittenBack)
{
    // Stored before Create so the dialog reads it while opening; a numeric template's key is
    // "Dialog box " followed by its id.
    KeepOptions("Dialog box 100", "width=300");
    CProfiDialog dialog(100, nullptr);
    ASSERT_TRUE(dialog.Create(100u));
    EXPECT_EQ(dialog.GetOptionsKey(), "Dialog box 100");
    EXPECT_EQ(dialog.GetOptions(), "width=300");
    // Changed behind the dialog's back; closing writes the text the dialog read over this value.
    KeepOptions("Dialog box 100", "changed meanwhile");
    dialog.DestroyWindow();
    EXPECT_EQ(KeptOptions("Dialog box 100"), "width=300");  // written back unchanged

    // For a template named by string the key is that name.
    CProfiDialog named;
    KeepOptions("NAMEDDLG", "named");
    ASSERT_TRUE(named.Create("NAMEDDLG"));
    EXPECT_EQ(named.GetOptionsKey(), "NAMEDDLG");
    EXPECT_EQ(named.GetOptions(), "named");
    named.DestroyWindow();

    CProfiDialog preset(100, nullptr);
    // A key set before Create takes the place of the template's key.
    preset.SetOptionsKey("My Key");
    KeepOptions("My Key", "preset");
    ASSERT_TRUE(preset.Create(100u));
    EXPECT_EQ(preset.GetOptionsKey(), "My Key");
    EXPECT_EQ(preset.GetOptions(), "preset");
    preset.DestroyWindow();
}

TEST(ProfiDialog, HelpIdIsCurrentOnlyWhileTheDialogIsOpen)
{
    struct Case {
        int helpId;
        int whileOpen;
    };
    GenSetHelpId(9);
    // Ids 0 and -1 leave the current 9 in place while open, 25 replaces it; closing restores 9 in
    // every case.
    const Case cases[] = {{0, 9}, {-1, 9}, {25, 25}};
    for (const Case& c : cases) {
        CProfiDialog dialog(100, c.helpId, nullptr);
        ASSERT_TRUE(dialog.Create(100u));
        EXPECT_EQ(GenGetHelpId(), c.whileOpen) << c.helpId;
        dialog.DestroyWindow();
        EXPECT_EQ(GenGetHelpId(), 9) << c.helpId;
    }
    CProfiDialog dialog(100, nullptr);
    // Returns the previous help id, -1 for a dialog made without one.
    EXPECT_EQ(dialog.SetHelpId(30), -1);
    EXPECT_EQ(dialog.GetHelpId(), 30);
}

TEST(ProfiDialog, ObjectEndingWithItsWindowOpenStillRestoresTheHelpId)
{
    GenSetHelpId(9);
    {
        // The object ends while its window is still open, and the previous help id is still
        // restored.
        CProfiDialog dialog(100, 25, nullptr);
        ASSERT_TRUE(dialog.Create(100u));
        EXPECT_EQ(GenGetHelpId(), 25);
    }
    EXPECT_EQ(GenGetHelpId(), 9);
}

TEST(ProfiDialog, CaptionReplacesTheTemplatesAndChangesAtOnce)
{
    CString caption;
    CProfiDialog plain(100, nullptr);
    ASSERT_TRUE(plain.Create(100u));
    plain.GetWindowText(caption);
    EXPECT_EQ(caption, "Template Caption");
    // On an open dialog the new caption shows at once.
    plain.SetCaption("Now");
    plain.GetWindowText(caption);
    EXPECT_EQ(caption, "Now");
    plain.DestroyWindow();

    CProfiDialog preset(100, nullptr);
    // A caption set before creation replaces the template's.
    preset.SetCaption("Before Creation");
    ASSERT_TRUE(preset.Create(100u));
    preset.GetWindowText(caption);
    EXPECT_EQ(caption, "Before Creation");
    preset.DestroyWindow();
}

TEST(ProfiDialog, ControlsBecomeKitControls)
{
    CProfiDialog dialog(100, nullptr);
    ASSERT_TRUE(dialog.Create(100u));
    // Reads the permanent MFC object of a control, which exists only for controls the dialog
    // subclassed.
    auto classOf = [&](int id) {
        return CWnd::FromHandlePermanent(::GetDlgItem(dialog.m_hWnd, id))->GetRuntimeClass();
    };
    EXPECT_EQ(classOf(1020), RUNTIME_CLASS(CExtLabel));
    EXPECT_EQ(classOf(1100), RUNTIME_CLASS(CExtGroupBox));
    EXPECT_EQ(classOf(1001), RUNTIME_CLASS(CExtRadioButton));
    EXPECT_EQ(classOf(IDOK), RUNTIME_CLASS(CExtButton));
    dialog.DestroyWindow();
}

TEST(ProfiDialog, CheckRadioInGroupLeavesOnlyThatOneInItsGroup)
{
    CProfiDialog dialog(100, nullptr);
    ASSERT_TRUE(dialog.Create(100u));
    // Checks buttons in two groups; only 1012 lies outside the group of 1003, so only it keeps its
    // check.
    for (int id : {1001, 1002, 1004, 1012}) dialog.CheckDlgButton(id, BST_CHECKED);
    dialog.CheckRadioInGroup(dialog.GetDlgItem(1003));
    EXPECT_EQ(dialog.IsDlgButtonChecked(1001), 0u);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1002), 0u);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1003), 1u);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1004), 0u);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1011), 0u);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1012), 1u);  // another group keeps its state
    dialog.DestroyWindow();
}

TEST(ProfiDialog, GroupBoxesGoToTheBottomInListOrder)
{
    CProfiDialog dialog(100, nullptr);
    ASSERT_TRUE(dialog.Create(100u));
    HWND first = ::GetDlgItem(dialog.m_hWnd, 1100), second = ::GetDlgItem(dialog.m_hWnd, 1101);
    // Both group boxes end at the bottom of the order of children, the second one lowest, as in
    // their list.
    dialog.SendGroupBoxesToBack();
    HWND last = ::GetWindow(::GetWindow(dialog.m_hWnd, GW_CHILD), GW_HWNDLAST);
    EXPECT_EQ(last, second);
    EXPECT_EQ(::GetWindow(second, GW_HWNDPREV), first);
    dialog.DestroyWindow();
}

TEST(ProfiDialog, LoadTextAndItsMissingString)
{
    CProfiDialog dialog(100, nullptr);
    EXPECT_EQ(dialog.LoadText(300), "Loaded text");
    BoxRobot robot;
    robot.Press(IDOK);
    // A missing string gives empty text and a box naming its id, pressed by the robot.
    EXPECT_EQ(dialog.LoadText(4242), "");
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, "Internal error loading text resource 4242\n");
}

TEST(ProfiDialog, HelpRequestOpensTheDialogsPage)
{
    HelpRecord record;
    // HTTP links open the recorder program, whose log line is read back.
    HttpAssociation association(ProgramFolder() + "\\help_recorder.exe");
    int previous = GenSetHelpId(3);
    CProfiDialog dialog(100, 25, nullptr);
    ASSERT_TRUE(dialog.Create(100u));
    dialog.SendMessage(WM_HELP, 0, 0);  // F1
    std::string line = record.Next();
    // The page anchor is the dialog's own help id 25, not the current 3.
    EXPECT_NE(line.find("\\main_CSH.htm#25\""), std::string::npos) << line;
    dialog.DestroyWindow();
    GenSetHelpId(previous);
}

TEST(DlgPleaseWait, ModelessFromTemplate131VisibleAtOnce)
{
    int previous = GenSetHelpId(11);
    CDlgPleaseWait wait(nullptr);
    // Help id 0 leaves the current 11 in place while open, as the check below shows.
    wait.SetHelpId(0);
    ASSERT_TRUE(wait.Create(IDD_PLEASE_WAIT, nullptr));
    EXPECT_TRUE(wait.IsWindowVisible());
    CString caption;
    wait.GetWindowText(caption);
    EXPECT_EQ(caption, "Please Wait...");
    // IDD_PLEASE_WAIT is template 131, so the key is built like any numeric template's.
    EXPECT_EQ(wait.GetOptionsKey(), "Dialog box 131");
    EXPECT_EQ(GenGetHelpId(), 11);
    // The wait box has no system menu.
    EXPECT_FALSE(wait.GetStyle() & WS_SYSMENU);
    HWND text = ::GetWindow(wait.m_hWnd, GW_CHILD);
    ASSERT_NE(text, nullptr);
    CString line;
    CWnd::FromHandle(text)->GetWindowText(line);
    EXPECT_EQ(line, "Please wait while the scanner is detected...");
    // The text line became a kit label.
    EXPECT_EQ(CWnd::FromHandlePermanent(text)->GetRuntimeClass(), RUNTIME_CLASS(CExtLabel));
    wait.DestroyWindow();
    EXPECT_EQ(GenGetHelpId(), 11);
    GenSetHelpId(previous);
}

}  // namespace
