// ShowHelp: the text the default browser gets for each help command, and the failures on the way.
#include "AppFrameworkTestApp.h"
#include "BoxRobot.h"
#include "HelpHost.h"
#include "ImportPatch.h"
#include "TwxGen.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

#include <string>
#include <vector>

using trul::testing::BoxRobot;

namespace {

// Each test starts with the default help host, help id 1234, no component and "http" opening the
// recorder program; TearDown puts the previous help id back.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::RegDeleteKeyValueA(HKEY_CURRENT_USER, PROFI_HELP_HOST_KEY, PROFI_HELP_HOST_VALUE);
        m_previousId = GenSetHelpId(1234);
        GenSetHelpId_Component("", 0, nullptr, 0);
        // The tools folder is read once, to compare with the working folder each recorded request
        // reports.
        GenGetToolsDir(m_tools);
    }
    void TearDown() override
    {
        GenSetHelpId(m_previousId);
        GenSetHelpId_Component("", 0, nullptr, 0);
    }

    // The parameters the browser got for one help request.
    std::string Request(UINT command)
    {
        // The data argument 0x5555 plays no part in the expected texts.
        theTestApp.ShowHelp(nullptr, 0x5555, command);
        std::string line = m_record.Next();
        // The first bar splits the folder from the parameters, because the index command's
        // parameters contain bars of their own.
        size_t bar = line.find('|');
        if (bar == std::string::npos) return "(nothing: " + line + ")";
        EXPECT_EQ(line.substr(0, bar), std::string(m_tools));  // the tools folder is the working folder
        return line.substr(bar + 1);
    }

    // m_record is declared first, so its environment variable is set before the association
    // exists, and the record file outlives the association.
    HelpRecord m_record;
    HttpAssociation m_association{ProgramFolder() + "\\help_recorder.exe"};
    int m_previousId = 0;
    char m_tools[MAX_PATH] = {};
};

// This is the expected start for the default host with the application's help file name, blanks
// removed from the fixed path.
const std::string kBase = "\"help.corvanta.com\\TallywarePlus\\Help\\v8\\appframework_tests";

TEST_F(HelpTest, TextForEachCommand)
{
    struct Case {
        UINT command;
        std::string text;
    };
    // Commands 1, 4, 14 and 16 have no case of their own and get the plain page.
    const Case cases[] = {
        {0, kBase + "\\main_CSH.htm#1234\""},   {15, kBase + "\\main_CSH.htm#1234\""},
        {1, kBase + "\\main_CSH.htm\""},        {2, kBase + "\\main_CSH.htm#102|Main_Window.htm|Index\""},
        {3, kBase + "\\main_CSH.htm?Search\""}, {4, kBase + "\\main_CSH.htm\""},
        {14, kBase + "\\main_CSH.htm\""},       {16, kBase + "\\main_CSH.htm\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Request(c.command), c.text) << c.command;
}

TEST_F(HelpTest, IndexIgnoresTheHelpIdAndContextEqualsTopic)
{
    std::string index = Request(2);
    // A new help id leaves the index page as it was, while the topic page follows it with #5.
    GenSetHelpId(5);
    EXPECT_EQ(Request(2), index);
    EXPECT_EQ(Request(15), Request(0));
    EXPECT_EQ(Request(0), kBase + "\\main_CSH.htm#5\"");
}

TEST_F(HelpTest, ComponentNameLosesFolderExtensionAndBlanks)
{
    GenSetHelpId_Component("C:\\Help Files\\Scan Setup.chm", 0, nullptr, 0);
    // "C:\Help Files\Scan Setup.chm" loses its folder and extension to "Scan Setup", and blank
    // removal makes it "ScanSetup".
    EXPECT_EQ(Request(0), "\"help.corvanta.com\\TallywarePlus\\Help\\v8\\ScanSetup\\main_CSH.htm#1234\"");
}

TEST_F(HelpTest, HelpHostIsASettingAndOnlyAPlainHostName)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, PROFI_HELP_HOST_KEY, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size 17 covers the 16 characters and the terminator.
    RegSetValueExA(key, PROFI_HELP_HOST_VALUE, 0, REG_SZ, reinterpret_cast<const BYTE*>("docs.example.org"), 17);
    EXPECT_EQ(Request(1), "\"docs.example.org\\TallywarePlus\\Help\\v8\\appframework_tests\\main_CSH.htm\"");
    const char bad[] = "evil.org\" -remote \"x";
    // A quote and blanks make the value fail IsPlainHostName, so the default host is used.
    RegSetValueExA(key, PROFI_HELP_HOST_VALUE, 0, REG_SZ, reinterpret_cast<const BYTE*>(bad), sizeof(bad));
    EXPECT_EQ(Request(1), kBase + "\\main_CSH.htm\"");
    RegDeleteValueA(key, PROFI_HELP_HOST_VALUE);
    RegCloseKey(key);
}

TEST_F(HelpTest, WinHelpInternalShowsTheCurrentHelpIdWhateverTheCommand)
{
    CFrameWnd* frame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "Main"));
    CFrameWnd& mainWnd = *frame;
    theTestApp.m_pMainWnd = frame;
    // Help mode is set beforehand so that its reset can be seen.
    theTestApp.m_bHelpMode = TRUE;
    // Command 2 would be the index page, yet the topic page with id 1234 is expected.
    theTestApp.WinHelpInternal(77, 2);
    EXPECT_FALSE(theTestApp.m_bHelpMode);
    MSG kick;
    EXPECT_TRUE(PeekMessageA(&kick, mainWnd.m_hWnd, WM_KICKIDLE, WM_KICKIDLE, PM_REMOVE));
    std::string line = m_record.Next();
    EXPECT_EQ(line.substr(line.find('|') + 1), kBase + "\\main_CSH.htm#1234\"");
    // The framework's help command (F1 on the main window) comes the same way.
    mainWnd.SendMessage(WM_HELP, 0, 0);
    line = m_record.Next();
    EXPECT_EQ(line.substr(line.find('|') + 1), kBase + "\\main_CSH.htm#1234\"");
    // The main window pointer is cleared before the frame goes, so the application keeps no
    // pointer to a deleted window.
    theTestApp.m_pMainWnd = nullptr;
    mainWnd.DestroyWindow();
}

TEST(HelpFailures, NoAssociationMeansNoBrowser)
{
    // An empty program leaves no "http" key at all. The query therefore fails without E_POINTER,
    // and only the help request's own box appears.
    HttpAssociation none("");
    CString path("unchanged");
    EXPECT_FALSE(theTestApp.GetDefaultBrowser(path));
    EXPECT_EQ(path, "unchanged");
    BoxRobot robot;
    robot.Press(IDOK);
    theTestApp.ShowHelp(nullptr, 0, 0);
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, "The default browser could not be found");
    EXPECT_EQ(robot.Last().icon, static_cast<UINT>(MB_ICONSTOP));
}

// The association query as the program makes it, answered from a script: Windows answers E_POINTER when the
// executable's path does not fit the buffer; Wine never does, so the answer is put in its place.
struct AssocQuery {
    static HRESULT s_result;
    static const char* s_path;
    static std::vector<std::string> s_calls;
    // Each call is recorded as flags, kind, association, extra and size joined by bars; the path
    // is copied out only for S_OK.
    static HRESULT WINAPI Answer(ASSOCF flags, ASSOCSTR str, LPCSTR assoc, LPCSTR extra, LPSTR out, DWORD* size)
    {
        s_calls.push_back(std::to_string(static_cast<int>(flags)) + "|" + std::to_string(static_cast<int>(str)) + "|" +
                          assoc + "|" + (extra != nullptr ? extra : "(null)") + "|" + std::to_string(*size));
        if (s_result == S_OK) lstrcpynA(out, s_path, static_cast<int>(*size));
        return s_result;
    }
};
HRESULT AssocQuery::s_result = S_OK;
const char* AssocQuery::s_path = "";
std::vector<std::string> AssocQuery::s_calls;

TEST(HelpFailures, APointerErrorOfTheAssociationQueryShowsItsBox)
{
    ImportPatch patch("shlwapi.dll", "AssocQueryStringA", reinterpret_cast<void*>(&AssocQuery::Answer));
    ASSERT_TRUE(patch.Active());
    AssocQuery::s_calls.clear();
    // The expected record has no flags, the executable kind, "http", "open" and the 260-character
    // size the program passes.
    const std::string query = "0|" + std::to_string(static_cast<int>(ASSOCSTR_EXECUTABLE)) + "|http|open|260";

    // The buffer is too small for the path: the box, then no browser.
    AssocQuery::s_result = E_POINTER;
    CString path("unchanged");
    BoxRobot robot;
    // Three presses are queued for the three boxes this test expects.
    robot.Press(IDOK).Press(IDOK).Press(IDOK);
    EXPECT_FALSE(theTestApp.GetDefaultBrowser(path));
    EXPECT_EQ(path, "unchanged");
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().text, "PTr Error");
    EXPECT_EQ(robot.Last().icon, 0u);
    EXPECT_EQ(robot.Last().buttons.size(), 1u);
    ASSERT_EQ(AssocQuery::s_calls.size(), 1u);
    EXPECT_EQ(AssocQuery::s_calls[0], query);
    // A help request then ends at the missing browser.
    theTestApp.ShowHelp(nullptr, 0, 0);
    // The help request runs its own lookup, so it shows the pointer error again before the
    // missing-browser box.
    ASSERT_EQ(robot.Count(), 3u);
    EXPECT_EQ(robot.Seen()[1].text, "PTr Error");
    EXPECT_EQ(robot.Last().text, "The default browser could not be found");

    // Any other failure: no box, the path stays.
    AssocQuery::s_result = E_FAIL;
    EXPECT_FALSE(theTestApp.GetDefaultBrowser(path));
    EXPECT_EQ(path, "unchanged");
    EXPECT_EQ(robot.Count(), 3u);

    // Success: the path is the executable.
    AssocQuery::s_result = S_OK;
    AssocQuery::s_path = "C:\\Browsers\\view.exe";
    EXPECT_TRUE(theTestApp.GetDefaultBrowser(path));
    EXPECT_EQ(path, "C:\\Browsers\\view.exe");
    EXPECT_EQ(robot.Unexpected(), 0u);
}

TEST(HelpFailures, BrowserThatCannotStart)
{
    std::string broken = ProgramFolder() + "\\broken_browser.exe";
    // The file is not a program: the association resolves to it, but starting it fails.
    HANDLE file = CreateFileA(broken.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "not a program", 13, &written, nullptr);
    CloseHandle(file);
    {
        HttpAssociation association(broken);
        CString path;
        ASSERT_TRUE(theTestApp.GetDefaultBrowser(path));
        EXPECT_EQ(std::string(path).substr(std::string(path).find_last_of('\\') + 1), "broken_browser.exe");
        BoxRobot robot;
        robot.Press(IDOK);
        theTestApp.ShowHelp(nullptr, 0, 0);
        ASSERT_EQ(robot.Count(), 1u);
        EXPECT_EQ(robot.Last().text, "Could not open web browser to access help system");
        EXPECT_EQ(robot.Last().icon, static_cast<UINT>(MB_ICONSTOP));
    }
    // The file is deleted only after the association's scope has put the previous "http" tree
    // back.
    DeleteFileA(broken.c_str());
}

}  // namespace
