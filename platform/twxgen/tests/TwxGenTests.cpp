// The general library through its import library, as the program uses it.
#include "BoxRobot.h"
#include "TwxGen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using trul::testing::BoxRobot;
using trul::testing::SeenBox;

namespace {

// Puts the starting id back so later tests see it unchanged.
TEST(TwxGen, HelpIdIsSetAndTheOldOneReturned)
{
    int start = GenGetHelpId();
    EXPECT_EQ(GenSetHelpId(25), start);
    EXPECT_EQ(GenGetHelpId(), 25);
    EXPECT_EQ(GenSetHelpId(start), 25);
}

TEST(TwxGen, HelpComponentIsCopiedWithinTheBuffer)
{
    // Preset to "x" so the test can see the absent previous component written as an empty text.
    char previous[8] = "x";
    int startId = GenGetHelpId();
    // Only the previous component, of which there is none yet, is copied into this 8-character
    // buffer, not the longer new path.
    EXPECT_EQ(GenSetHelpId_Component("C:\\Help Files\\Scan Setup.chm", 0, previous, sizeof(previous)), startId);
    EXPECT_STREQ(previous, "");          // no component before
    EXPECT_EQ(GenGetHelpId(), startId);  // id 0 keeps the current one
    char component[260];
    EXPECT_EQ(GenGetHelpId_Component(component, sizeof(component)), startId);
    EXPECT_STREQ(component, "C:\\Help Files\\Scan Setup.chm");
    // Six characters hold five plus the terminator: "C:\He".
    char small[6];
    GenGetHelpId_Component(small, sizeof(small));
    EXPECT_STREQ(small, "C:\\He");
    GenGetHelpId_Component(nullptr, 10);  // no buffer: nothing written
    // An empty help file and id 0 clear the component and keep the id; with a null buffer nothing
    // is copied.
    GenSetHelpId_Component("", 0, nullptr, 0);
    GenGetHelpId_Component(component, sizeof(component));
    EXPECT_STREQ(component, "");
}

TEST(TwxGen, MainModuleNameIsNullUntilSet)
{
    // Relies on nothing earlier in the process having set a module name.
    EXPECT_EQ(GenGetMainAppModuleName(), nullptr);
    GenSetMainAppModuleName("Tallyware Plus");
    ASSERT_NE(GenGetMainAppModuleName(), nullptr);
    EXPECT_STREQ(GenGetMainAppModuleName(), "Tallyware Plus");
    GenSetMainAppModuleName("");
    EXPECT_EQ(GenGetMainAppModuleName(), nullptr);
}

TEST(TwxGen, ToolsDirIsTheSettingOrTheProgramFolder)
{
    char folder[MAX_PATH];
    // Removes the setting so that the fallback, the program's own folder, is what comes back.
    RegDeleteKeyValueA(HKEY_CURRENT_USER, "Software\\Corvanta\\TwxGen", "ToolsDirectory");
    GenGetToolsDir(folder);
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string expected(program);
    // The expected folder ends before the last backslash, with no backslash left at its end.
    expected = expected.substr(0, expected.find_last_of('\\'));
    EXPECT_EQ(std::string(folder), expected);

    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Corvanta\\TwxGen", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    std::string longPath(400, 'a');
    // 9 bytes: the 8 characters and the terminator.
    RegSetValueExA(key, "ToolsDirectory", 0, REG_SZ, reinterpret_cast<const BYTE*>("C:\\Tools"), 9);
    GenGetToolsDir(folder);
    EXPECT_STREQ(folder, "C:\\Tools");
    RegSetValueExA(key, "ToolsDirectory", 0, REG_SZ, reinterpret_cast<const BYTE*>(longPath.c_str()),
                   static_cast<DWORD>(longPath.size() + 1));
    GenGetToolsDir(folder);  // too long a setting: cut to the buffer
    EXPECT_EQ(std::string(folder), longPath.substr(0, MAX_PATH - 1));
    // Removes the value so that other runs see the program-folder fallback again.
    RegDeleteValueA(key, "ToolsDirectory");
    RegCloseKey(key);
}

TEST(TwxGen, DialogOptionsAreKeptPerKey)
{
    char key[] = "TwxGen Test 131";
    char other[] = "TwxGen Test 100";
    // Preset so the test can see a failed read empty the buffer.
    char options[500] = "stale";
    // Both values are deleted first so earlier runs can't leave options behind.
    for (const char* name : {key, other})
        RegDeleteKeyValueA(HKEY_CURRENT_USER, "Software\\Corvanta\\TwxGen\\DialogOptions", name);
    EXPECT_EQ(GenGetDialogOpts(nullptr, key, options, sizeof(options)), -1);
    EXPECT_STREQ(options, "");
    char text[] = "x=10;y=20";
    EXPECT_EQ(GenSetDialogOpts(nullptr, key, text), 1);
    // 9 is the length of "x=10;y=20".
    EXPECT_EQ(GenGetDialogOpts(nullptr, key, options, sizeof(options)), 9);
    EXPECT_STREQ(options, "x=10;y=20");
    EXPECT_EQ(GenGetDialogOpts(nullptr, other, options, sizeof(options)), -1);
    char small[4];
    // A 4-character buffer keeps three characters and the terminator.
    EXPECT_EQ(GenGetDialogOpts(nullptr, key, small, sizeof(small)), 3);
    EXPECT_STREQ(small, "x=1");
    std::string huge(1000, 'o');
    // The 1000-character text is cut to 499 characters before storing, so setting succeeds and
    // reading returns 499.
    EXPECT_EQ(GenSetDialogOpts(nullptr, key, &huge[0]), 1);  // kept up to 499 characters
    EXPECT_EQ(GenGetDialogOpts(nullptr, key, options, sizeof(options)), 499);
    // A null key stores nothing, and a null buffer reads nothing.
    EXPECT_EQ(GenSetDialogOpts(nullptr, nullptr, text), 0);
    EXPECT_EQ(GenGetDialogOpts(nullptr, key, nullptr, 10), -1);
}

TEST(TwxGen, DriftDetailsShowRecordsAndAggregates)
{
    std::vector<recDriftDetails> records(200);
    // Record i holds sample i, front 100 + i and back 200 + i, so record 199 reads sample 199,
    // front 299 and back 399.
    for (int i = 0; i < 200; ++i) records[static_cast<size_t>(i)] = {i, 100 + i, 200 + i};
    static_assert(sizeof(recDriftDetails) == 12, "the link's record is 12 bytes");
    BoxRobot robot;
    int lines = -1;
    std::string first, last;
    // The callback runs while the window is open: it reads the count and the first and last lines
    // of list 102, then returns IDOK.
    robot.Then([&](HWND box, const SeenBox&) {
        HWND list = GetDlgItem(box, 102);
        lines = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        char text[128] = {};
        SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
        first = text;
        SendMessageA(list, LB_GETTEXT, 199, reinterpret_cast<LPARAM>(text));
        last = text;
        return IDOK;
    });
    GenShowDQMDriftDetails(records.data(), 200, 1, -2, 3, 40);
    ASSERT_EQ(robot.Count(), 1u);
    // The caption and the aggregates line that the window showed.
    EXPECT_EQ(robot.Last().caption, "DQM Drift Details");
    EXPECT_EQ(robot.Last().text, "Aggregates: 1   -2   3   40");
    EXPECT_EQ(lines, 200);
    EXPECT_EQ(first, "  1   sample 0   front 100   back 200");
    EXPECT_EQ(last, "200   sample 199   front 299   back 399");

    // No records: the aggregates alone; a count above the array's 200 records is cut to 200.
    robot.Then([&](HWND box, const SeenBox&) {
        lines = static_cast<int>(SendDlgItemMessageA(box, 102, LB_GETCOUNT, 0, 0));
        return IDOK;
    });
    // Null records with a count of 200 give an empty list.
    GenShowDQMDriftDetails(nullptr, 200, 0, 0, 0, 0);
    EXPECT_EQ(lines, 0);
    robot.Then([&](HWND box, const SeenBox&) {
        lines = static_cast<int>(SendDlgItemMessageA(box, 102, LB_GETCOUNT, 0, 0));
        return IDOK;
    });
    std::vector<recDriftDetails> more(300, recDriftDetails{1, 2, 3});
    // 300 records are passed and 200 are shown.
    GenShowDQMDriftDetails(more.data(), 300, 0, 0, 0, 0);
    EXPECT_EQ(lines, 200);
}

}  // namespace
