/*
 * Checks how the suite's folder functions build paths. GetRootDirectory reads the RootDirectory
 * value under HKCU\Software\Corvanta, and GetIniPath turns a registry-style name into a file in
 * the common settings folder. The AppSettings helpers build folders under the shell's application
 * data folders and create some of them. The fixture writes or deletes RootDirectory directly
 * before the calls it checks, and holds a KeyBackup of the suite key for each test.
 */
#include <gtest/gtest.h>

#include <shlobj.h>

#include "SettingsFixtures.h"
#include "SuiteFolders.h"

namespace {

const char kSuiteKey[] = "Software\\Corvanta";

class SuiteFoldersTest : public ::testing::Test {
protected:
    void SetRoot(const char* root) const
    {
        HKEY key;
        // Creates the suite key if needed. The size passed counts the terminating NUL, so
        // "D:\Data" is stored as 7 + 1 = 8 bytes.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kSuiteKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL),
                  ERROR_SUCCESS);
        RegSetValueExA(key, "RootDirectory", 0, REG_SZ, reinterpret_cast<const BYTE*>(root),
                       static_cast<DWORD>(strlen(root) + 1));
        RegCloseKey(key);
    }
    void ClearRoot() const { RegDeleteKeyValueA(HKEY_CURRENT_USER, kSuiteKey, "RootDirectory"); }

    KeyBackup suiteKey{HKEY_CURRENT_USER, kSuiteKey};
};

TEST_F(SuiteFoldersTest, RootDirectoryDefaultStoredAndCombined)
{
    ClearRoot();
    // With no stored value the root is C:\Scanner, and a file name is joined to it with one
    // backslash.
    EXPECT_EQ(GetRootDirectory(NULL), CString("C:\\Scanner"));
    EXPECT_EQ(GetRootDirectory("DIAGSBAR.DAT"), CString("C:\\Scanner\\DIAGSBAR.DAT"));

    SetRoot("D:\\Data\\");
    EXPECT_EQ(GetRootDirectory(NULL), CString("D:\\Data\\"));
    EXPECT_EQ(GetRootDirectory("DIAGSBAR.DAT"), CString("D:\\Data\\DIAGSBAR.DAT"));

    // A root without a trailing backslash still gets exactly one separator before the file name.
    SetRoot("D:\\Data");
    EXPECT_EQ(GetRootDirectory("DIAGSBAR.DAT"), CString("D:\\Data\\DIAGSBAR.DAT"));

    // Stored text is taken as it stands: no expansion.
    SetRoot("%TEMP%\\x");
    EXPECT_EQ(GetRootDirectory(NULL), CString("%TEMP%\\x"));

    SetRoot("");
    EXPECT_EQ(GetRootDirectory(NULL), CString(""));
}

TEST_F(SuiteFoldersTest, RootDirectoryPathTooLongForCombiningIsEmpty)
{
    // 3 + 270 = 273 characters, past MAX_PATH (260): the root alone comes back unchanged, but
    // joining a file name to it gives an empty string.
    const std::string longRoot = "C:\\" + std::string(270, 'r');
    SetRoot(longRoot.c_str());
    EXPECT_EQ(GetRootDirectory(NULL), CString(longRoot.c_str()));
    EXPECT_EQ(GetRootDirectory("DIAGSBAR.DAT"), CString(""));
}

TEST(GetIniPathTest, FileNameRulesInTheCommonSettingsFolder)
{
    const std::string folder = CommonSettingsFolder();
    // The rule the cases show: the part after the first case-sensitive "Software\" is kept, its
    // backslashes become underscores and ".ini" is appended. Without a match (lowercase
    // "software") the whole name is converted, and "Software\" alone leaves just ".ini".
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"Global", "Global.ini"},
        {"Software\\Corvanta\\Tallyware Plus 8", "Corvanta_Tallyware Plus 8.ini"},
        {"HKCU\\Software\\Tool", "Tool.ini"},
        {"HKCU\\software\\Tool", "HKCU_software_Tool.ini"},
        {"A\\Software\\B\\Software\\C", "B_Software_C.ini"},
        {"Software\\", ".ini"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(GetIniPath(c.name)), folder + "\\" + c.file) << c.name;
    }
}

TEST(GetIniPathTest, CreatesNothing)
{
    FolderBackup corvanta(ShellFolder(CSIDL_COMMON_APPDATA) + "\\Corvanta");
    RemoveFolderTree(ShellFolder(CSIDL_COMMON_APPDATA) + "\\Corvanta");
    // GetIniPath only computes the path: it is non-empty, yet the common settings folder is still
    // absent afterwards.
    CString path = GetIniPath("Global");
    EXPECT_FALSE(path.IsEmpty());
    EXPECT_FALSE(FolderExists(CommonSettingsFolder()));
}

TEST(GetAppSettingsFolderTest, CreatesTheSettingsFolderButNotTheSubPath)
{
    const std::string corvanta = ShellFolder(CSIDL_LOCAL_APPDATA) + "\\Corvanta";
    FolderBackup backup(corvanta);
    RemoveFolderTree(corvanta);

    EXPECT_EQ(std::string(GetLocalAppSettingsFolder("")), corvanta + "\\AppSettings");
    EXPECT_TRUE(FolderExists(corvanta + "\\AppSettings"));
    RemoveFolderTree(corvanta);

    // The sub path is only joined, so AppSettings exists but Sub is not created.
    EXPECT_EQ(std::string(GetLocalAppSettingsFolder("Sub\\file.ini")), corvanta + "\\AppSettings\\Sub\\file.ini");
    EXPECT_TRUE(FolderExists(corvanta + "\\AppSettings"));
    EXPECT_FALSE(FolderExists(corvanta + "\\AppSettings\\Sub"));

    EXPECT_EQ(std::string(GetCommonAppSettingsFolder("x.ini")), CommonSettingsFolder() + "\\x.ini");
    EXPECT_EQ(std::string(GetAppSettingsFolder("", CSIDL_COMMON_APPDATA)), CommonSettingsFolder());
}

// Makes the common application data folder unavailable: the shell folder is redirected to a folder that does
// not exist, so the shell reports it as not found.
class MissingCommonAppData {
public:
    // The KeyBackup members are built in declaration order, before the body writes the missing
    // path into both shell folder keys.
    MissingCommonAppData() : m_user(HKEY_LOCAL_MACHINE, kUserShellFolders), m_shell(HKEY_LOCAL_MACHINE, kShellFolders)
    {
        const char missing[] = "C:\\no-such-folder\\ProgramData";
        for (const char* key : {kUserShellFolders, kShellFolders}) {
            RegSetKeyValueA(HKEY_LOCAL_MACHINE, key, "Common AppData", REG_SZ, missing, sizeof missing);
        }
    }

private:
    static constexpr const char* kUserShellFolders =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    static constexpr const char* kShellFolders =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    KeyBackup m_user;
    KeyBackup m_shell;
};

TEST_F(SuiteFoldersTest, WithoutCommonAppDataTheSettingsFolderLiesUnderTheRootDirectory)
{
    char tempPath[MAX_PATH];
    GetTempPathA(MAX_PATH, tempPath);
    // GetTempPathA ends its path with a backslash, and the process id keeps the root distinct per
    // process.
    const std::string root = std::string(tempPath) + "TrulRoot" + std::to_string(GetCurrentProcessId());
    SetRoot(root.c_str());
    {
        MissingCommonAppData unavailable;
        // If the shell still reported the folder, the checks below would exercise the normal
        // branch instead of the fallback.
        ASSERT_EQ(ShellFolder(CSIDL_COMMON_APPDATA), "") << "the shell still reports the folder";
        EXPECT_EQ(std::string(GetIniPath("Global")), root + "\\AppSettings\\Global.ini");
        EXPECT_EQ(std::string(GetCommonAppSettingsFolder("")), root + "\\AppSettings");
        EXPECT_TRUE(FolderExists(root + "\\AppSettings"));
    }
    RemoveFolderTree(root);
    // The inner scope has ended, so the shell is expected to report the folder again.
    EXPECT_NE(ShellFolder(CSIDL_COMMON_APPDATA), "");
}

}  // namespace
