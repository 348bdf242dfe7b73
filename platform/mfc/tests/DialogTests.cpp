// Dialogs: modal with data exchange, modeless, validation failure, and templates chosen by module state.
#include "BoxRobot.h"
#include "LayerTestApp.h"

#include <gtest/gtest.h>

using trul::testing::BoxRobot;
using trul::testing::ControlText;
using trul::testing::SeenBox;

namespace {

// The members' starting values are what the dialog must show first; OK copies the controls back
// into them.
class CExchangeDialog : public CDialog {
public:
    CExchangeDialog() : CDialog(IDD_EXCHANGE) {}
    void DoDataExchange(CDataExchange* dx) override
    {
        // The exchange runs both ways: on showing, members fill the controls; on OK, the controls
        // fill the members.
        DDX_Text(dx, IDC_TEXT, m_text);
        DDX_Text(dx, IDC_NUMBER, m_number);
        DDX_Check(dx, IDC_CHECK, m_check);
        // DDX_Radio takes the group's first button and exchanges the index of the checked one: 1
        // checks IDC_RADIO_B, and none checked gives -1.
        DDX_Radio(dx, IDC_RADIO_A, m_radio);
        // DDX_Control attaches m_other to the control; no value is exchanged.
        DDX_Control(dx, IDC_OTHER_RADIO, m_other);
    }
    BOOL OnInitDialog() override
    {
        // Counts the calls so the test can check the dialog is set up exactly once.
        ++m_nInits;
        return CDialog::OnInitDialog();
    }
    CString m_text = "hello";
    int m_number = 7;
    int m_check = 1;
    int m_radio = 1;
    int m_nInits = 0;
    CButton m_other;
};

class CModelessDialog : public CDialog {
public:
    afx_msg void OnPush() { ++m_nPushes; }
    int m_nPushes = 0;
    DECLARE_MESSAGE_MAP()
};

// The map routes the button's BN_CLICKED notification to OnPush.
BEGIN_MESSAGE_MAP(CModelessDialog, CDialog)
    ON_BN_CLICKED(IDC_PUSH, &CModelessDialog::OnPush)
END_MESSAGE_MAP()

bool Checked(HWND box, int id)
{
    return IsDlgButtonChecked(box, id) == BST_CHECKED;
}

TEST(Dialog, ModalExchangesTextCheckAndRadioGroup)
{
    BoxRobot robot;
    bool shownRight = false;
    // The robot runs this callback on the shown dialog and ends it with the returned id.
    robot.Then([&](HWND box, const SeenBox& seen) {
        // m_radio 1 must check only the second button, and m_check 1 the check box.
        shownRight = seen.caption == "Exchange" && ControlText(box, IDC_TEXT) == "hello" &&
                     ControlText(box, IDC_NUMBER) == "7" && Checked(box, IDC_CHECK) && !Checked(box, IDC_RADIO_A) &&
                     Checked(box, IDC_RADIO_B) && !Checked(box, IDC_RADIO_C);
        SetDlgItemTextA(box, IDC_TEXT, "world");
        // The spaces around -42 are accepted by the integer exchange, as m_number below shows.
        SetDlgItemTextA(box, IDC_NUMBER, " -42 ");
        CheckDlgButton(box, IDC_CHECK, BST_UNCHECKED);
        CheckRadioButton(box, IDC_RADIO_A, IDC_RADIO_C, IDC_RADIO_C);
        CheckDlgButton(box, IDC_OTHER_RADIO, BST_CHECKED);  // another group: not part of the index
        return IDOK;
    });
    CExchangeDialog dialog;
    // OK runs the exchange into the members; m_radio 2 is IDC_RADIO_C's index in the group.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(shownRight);
    EXPECT_EQ(dialog.m_nInits, 1);
    EXPECT_EQ(dialog.m_text, "world");
    EXPECT_EQ(dialog.m_number, -42);
    EXPECT_EQ(dialog.m_check, 0);
    EXPECT_EQ(dialog.m_radio, 2);
    // After DoModal the window is gone and the object no longer holds a handle.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(robot.Unexpected(), 0u);
}

TEST(Dialog, CancelKeepsTheMembers)
{
    BoxRobot robot;
    robot.Then([](HWND box, const SeenBox&) {
        SetDlgItemTextA(box, IDC_TEXT, "ignored");
        // Cancel skips the exchange, so the edited text never reaches m_text.
        return IDCANCEL;
    });
    CExchangeDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_text, "hello");
}

TEST(Dialog, NoRadioCheckedGivesMinusOne)
{
    BoxRobot robot;
    robot.Then([](HWND box, const SeenBox&) {
        CheckRadioButton(box, IDC_RADIO_A, IDC_RADIO_C, 0);
        // All three are cleared so no button of the group is checked.
        for (int id : {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C}) CheckDlgButton(box, id, BST_UNCHECKED);
        return IDOK;
    });
    CExchangeDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_radio, -1);
}

TEST(Dialog, BadNumberIsReportedAndKeepsTheDialog)
{
    CExchangeDialog dialog;
    // Created modeless so UpdateData can be called directly with the bad text in place.
    ASSERT_TRUE(dialog.Create(IDD_EXCHANGE));
    SetDlgItemTextA(dialog.m_hWnd, IDC_NUMBER, "12abc");
    BoxRobot robot;
    robot.Press(IDOK).Leave();  // the message, then the dialog itself when it is active again
    // "12abc" is no integer, so the exchange fails: a message box appears, m_number keeps 7, and
    // focus goes to the offending control.
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_GE(robot.Count(), 1u);
    EXPECT_EQ(robot.Seen()[0].text, "Please enter an integer.");
    EXPECT_EQ(robot.Seen()[0].icon, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(dialog.m_number, 7);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog.m_hWnd, IDC_NUMBER));
    dialog.DestroyWindow();
}

TEST(Dialog, ModelessRunsItsMessageMapAndStaysUntilDestroyed)
{
    CModelessDialog dialog;
    // Create returns at once; the object must outlive the window.
    ASSERT_TRUE(dialog.Create(IDD_MODELESS, nullptr));
    EXPECT_TRUE(dialog.IsWindowVisible());  // visible through its template style
    CString label;
    dialog.GetDlgItemText(IDC_LABEL, label);
    EXPECT_EQ(label, "Working...");
    trul::testing::PressButton(dialog.m_hWnd, IDC_PUSH);
    // The count is read after PumpMessages so the click's queued messages have been handled.
    PumpMessages();
    EXPECT_EQ(dialog.m_nPushes, 1);
    // The permanent map links the handle to this object while the window lives.
    EXPECT_EQ(CWnd::FromHandlePermanent(dialog.m_hWnd), &dialog);
    HWND window = dialog.m_hWnd;
    dialog.DestroyWindow();
    EXPECT_FALSE(IsWindow(window));
    // DestroyWindow also detaches the object, leaving m_hWnd null.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(ModuleState, GuardChoosesTheResourcesAndRestoresThem)
{
    HMODULE library = LoadLibraryA("mfc_test_library.dll");
    ASSERT_NE(library, nullptr);
    HINSTANCE own = AfxGetResourceHandle();
    BoxRobot robot;
    robot.Press(IDOK).Press(IDOK);
    {
        // A copy of the program's module state with the library as resource handle; the guard
        // makes it current for its scope.
        AFX_MODULE_STATE state = *AfxGetStaticModuleState();
        state.m_hCurrentResourceHandle = library;
        AFX_MAINTAIN_STATE2 guard(&state);
        EXPECT_EQ(AfxGetResourceHandle(), library);
        CDialog dialog(IDD_SHARED);
        // IDD_SHARED exists in both modules, so the caption the robot sees tells whose template
        // was used.
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(AfxGetResourceHandle(), own);
    CDialog dialog(IDD_SHARED);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(robot.Count(), 2u);
    EXPECT_EQ(robot.Seen()[0].caption, "From the library");
    // The captions' order shows the guard switched the resource handle and then restored it.
    EXPECT_EQ(robot.Seen()[1].caption, "From the program");

    // The guard also restores the state when an exception leaves its scope.
    try {
        AFX_MODULE_STATE state = *AfxGetStaticModuleState();
        state.m_hCurrentResourceHandle = library;
        AFX_MAINTAIN_STATE2 guard(&state);
        // The throw leaves the scope by unwinding, which still runs the guard's destructor.
        AfxThrowUserException();
    } catch (CUserException* e) {
        e->Delete();
    }
    EXPECT_EQ(AfxGetResourceHandle(), own);
    FreeLibrary(library);
}

TEST(ModuleState, LibraryShowsItsOwnDialogAndStrings)
{
    HMODULE library = LoadLibraryA("mfc_test_library.dll");
    ASSERT_NE(library, nullptr);
    // The exports are fetched by name; the casts pass through void* from the FARPROC.
    auto show = reinterpret_cast<int (*)()>(reinterpret_cast<void*>(GetProcAddress(library, "ShowLibraryDialog")));
    auto text =
        reinterpret_cast<int (*)(char*, int)>(reinterpret_cast<void*>(GetProcAddress(library, "LibraryString")));
    auto started = reinterpret_cast<int (*)()>(reinterpret_cast<void*>(GetProcAddress(library, "LibraryAppStarted")));
    ASSERT_NE(show, nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(started, nullptr);
    EXPECT_TRUE(started());
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_EQ(show(), IDOK);
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().caption, "From the library");
    char buffer[8];
    EXPECT_TRUE(text(buffer, sizeof(buffer)));
    // The library writes at most 7 characters and the terminator into the 8-byte buffer.
    EXPECT_STREQ(buffer, "String ");  // bounded by the caller's buffer
    // After the library's calls, the program's own resource handle is current again.
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleA(nullptr));
    FreeLibrary(library);
}

TEST(MessageBox, AfxMessageBoxAddsTheIconAndTheAppName)
{
    BoxRobot robot;
    robot.Press(IDYES).Press(IDOK);
    // AfxMessageBox adds MB_ICONQUESTION to MB_YESNO when no icon is given, keeps an icon the
    // caller gives, and uses the application's name as the caption.
    EXPECT_EQ(AfxMessageBox("Question?", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox("Stop.", MB_OK | MB_ICONHAND), IDOK);
    ASSERT_EQ(robot.Count(), 2u);
    EXPECT_EQ(robot.Seen()[0].caption, "Layer Test");
    EXPECT_EQ(robot.Seen()[0].text, "Question?");
    EXPECT_EQ(robot.Seen()[0].icon, static_cast<UINT>(MB_ICONQUESTION));
    EXPECT_EQ(robot.Seen()[1].icon, static_cast<UINT>(MB_ICONHAND));
}

}  // namespace
