// The custom actions of the 64-bit Portwright.dll, called as Windows Installer calls them: the installer is
// written to "<common app data>\Portkit" (or to a new folder beside it when that one is not safe), run with
// " -I" or " -U", waited for and removed again; what goes wrong is written to the installer's log.
#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <string>
#include <vector>

#include "DoubleState.h"
#include "support/CommonAppData.h"
#include "support/InstallerSession.h"
#include "support/ScratchFolder.h"

namespace {

using CustomAction = UINT(WINAPI*)(unsigned long);

// Paths reported by the double and built by the test may differ in case only, so they are compared
// case-insensitively.
bool SameText(const std::wstring& a, const std::wstring& b)
{
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

class Portwright : public ::testing::Test {
protected:
    void SetUp() override
    {
        module_ = LoadLibraryW(ArtifactPath(L"Portwright.dll").c_str());
        ASSERT_NE(module_, nullptr);
        // Plain export names, as an installer package's DllEntry names them.
        install_ =
            reinterpret_cast<CustomAction>(reinterpret_cast<void (*)()>(GetProcAddress(module_, "InstallDriver")));
        uninstall_ =
            reinterpret_cast<CustomAction>(reinterpret_cast<void (*)()>(GetProcAddress(module_, "UninstallDriver")));
        ASSERT_NE(install_, nullptr);
        ASSERT_NE(uninstall_, nullptr);
        // Each test starts with an empty double state, and the environment variable makes the
        // double in the started installer record into this folder, where Calls() reads.
        ASSERT_TRUE(difx_double::ResetState(state_.path()));
        SetEnvironmentVariableW(L"DIFX_DOUBLE_STATE", state_.path().c_str());
        // Planted programs leave their marker files in this folder; the tests check that those
        // markers are absent.
        SetEnvironmentVariableW(L"PLANTED_MARKER_FOLDER", marks_.path().c_str());
        ASSERT_FALSE(CurrentCommonAppData().empty());
        // Each test starts without a work folder; tests that need a left-over folder create it
        // themselves.
        DeleteTree(WorkFolder());
    }
    void TearDown() override
    {
        SetEnvironmentVariableW(L"DIFX_DOUBLE_STATE", nullptr);
        SetEnvironmentVariableW(L"PLANTED_MARKER_FOLDER", nullptr);
        DeleteTree(WorkFolder());
        // module_ stays null when the load in SetUp failed, because ASSERT_NE returns before the
        // exports are looked up.
        if (module_) FreeLibrary(module_);
    }

    static std::wstring WorkFolder() { return CurrentCommonAppData() + L"\\Portkit"; }
    // Reads the log anew on every call, so two calls to Calls() may return different lists if
    // anything ran in between.
    std::vector<difx_double::Call> Calls() const { return difx_double::ReadCalls(state_.path()); }
    void Script(const wchar_t* package, const difx_double::PackageScript& script)
    {
        ASSERT_TRUE(difx_double::WritePackageScript(state_.path(), package, script));
    }

    // Every call came from PortkitX, started as the actions must start it, with the 64-bit library beside it.
    void ExpectStartedFromWorkFolder(const std::vector<difx_double::Call>& calls, const wchar_t* installerSwitch)
    {
        // installerSwitch carries its own leading space, e.g. for work folder W and " -I" the
        // command line must be "\"W\\PortkitX.exe\" -I".
        const std::wstring work = WorkFolder();
        for (const difx_double::Call& call : calls) {
            EXPECT_TRUE(SameText(call.process, work + L"\\PortkitX.exe")) << call.process.c_str();
            EXPECT_TRUE(SameText(call.module, work + L"\\DIFxAPIx.dll")) << call.module.c_str();
            EXPECT_TRUE(SameText(call.currentFolder, work)) << call.currentFolder.c_str();
            EXPECT_EQ(call.commandLine, L"\"" + work + L"\\PortkitX.exe\"" + installerSwitch);
        }
    }

    HMODULE module_ = nullptr;
    CustomAction install_ = nullptr;
    CustomAction uninstall_ = nullptr;
    // Both scratch folders are members, so they exist before SetUp runs and last until the fixture
    // is destroyed.
    ScratchFolder state_{L"portwright-state"};
    ScratchFolder marks_{L"portwright-marks"};
};

TEST_F(Portwright, CarriesTheInstallersAndLibrariesAsEnglishBinResources)
{
    const std::string portkitX = ReadBytes(ArtifactPath(L"PortkitX.exe"));
    const std::string library = ReadBytes(ArtifactPath(L"DifxAPIx.dll"));
    const struct {
        int id;
        const std::string* bytes;
    } resources[] = {{101, &library}, {102, &library}, {103, &portkitX}, {104, &portkitX}};
    for (const auto& r : resources) {
        HRSRC found =
            FindResourceExW(module_, L"BIN", MAKEINTRESOURCEW(r.id), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
        ASSERT_NE(found, nullptr) << r.id;
        const char* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        // The resource must equal the built file byte for byte; its length comes from
        // SizeofResource, since the data has no terminator.
        EXPECT_TRUE(std::string(data, SizeofResource(module_, found)) == *r.bytes) << r.id;
    }
}

TEST_F(Portwright, InstallRunsPortkitXWaitsForItAndRemovesItsFiles)
{
    // Calls that take a while: an action that did not wait would return before they are logged.
    difx_double::PackageScript slow;
    // Each call takes 300 ms; had the action returned without waiting, the log would still be
    // empty when it is read below.
    slow.delayMs = 300;
    Script(L"ftdibus.inf", slow);
    Script(L"ftdiport.inf", slow);

    // Passes 0 where the other tests pass the handle of an InstallerSession.
    EXPECT_EQ(install_(0), 0u);

    const std::vector<difx_double::Call> calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].function, L"DriverPackageInstallW");
    EXPECT_EQ(difx_double::PackageName(calls[0].infPath.c_str()), L"ftdibus.inf");
    EXPECT_EQ(difx_double::PackageName(calls[1].infPath.c_str()), L"ftdiport.inf");
    ExpectStartedFromWorkFolder(calls, L" -I");
    // The whole work folder must be gone after the run, not just the files written into it.
    EXPECT_FALSE(FileExists(WorkFolder())) << "the work folder and its files are removed";
}

TEST_F(Portwright, UninstallRunsPortkitXWithTheUninstallSwitch)
{
    // With both packages in the store, uninstall makes four calls: a get-path call and an
    // uninstall call for each package.
    ASSERT_TRUE(difx_double::AddToStore(state_.path(), L"ftdibus.inf"));
    ASSERT_TRUE(difx_double::AddToStore(state_.path(), L"ftdiport.inf"));

    EXPECT_EQ(uninstall_(0), 0u);

    const std::vector<difx_double::Call> calls = Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].function, L"DriverPackageGetPathW");
    EXPECT_EQ(calls[1].function, L"DriverPackageUninstallW");
    EXPECT_EQ(calls[3].function, L"DriverPackageUninstallW");
    ExpectStartedFromWorkFolder(calls, L" -U");
    EXPECT_FALSE(FileExists(WorkFolder()));
}

TEST_F(Portwright, TheInstallersExitCodeIsIgnored)
{
    difx_double::PackageScript failing;
    failing.installResult = 0xE0000247;
    Script(L"ftdibus.inf", failing);

    InstallerSession session;
    // The action returns 0 although the installer failed; only the log records the failure.
    EXPECT_EQ(install_(session.handle()), 0u);

    const std::vector<difx_double::Call> calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    // Only one call is logged: after the bus package fails, the port package is not installed.
    EXPECT_EQ(calls[0].result, 0xE0000247u);
    EXPECT_FALSE(FileExists(WorkFolder()));
    EXPECT_TRUE(
        session.Logged(L"InstallDriver: the driver installer failed with the driver-install library's "
                       L"error 0xE0000247 (exit code -536870329)."));
}

TEST_F(Portwright, CommonAppDataWithBlanksIsQuoted)
{
    const std::wstring folder = L"C:\\Portwright Test Data";
    // A folder left by an earlier run is accepted, as CreateDirectoryW fails with
    // ERROR_ALREADY_EXISTS.
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    {
        // The override lasts only for this block, so the common application data folder is back to
        // normal before the folder with blanks is deleted.
        CommonAppDataOverride appData(folder);
        ASSERT_EQ(CurrentCommonAppData(), folder);

        EXPECT_EQ(install_(0), 0u);

        const std::vector<difx_double::Call> calls = Calls();
        ASSERT_EQ(calls.size(), 2u);
        ExpectStartedFromWorkFolder(calls, L" -I");
        // Without the quotes, the blank in the path would split the program name from the rest of
        // its path.
        EXPECT_EQ(calls[0].commandLine, L"\"C:\\Portwright Test Data\\Portkit\\PortkitX.exe\" -I");
        EXPECT_FALSE(FileExists(folder + L"\\Portkit"));
    }
    DeleteTree(folder);
}

TEST_F(Portwright, ALeftOverWorkFolderIsReusedAndItsFilesReplaced)
{
    const std::wstring work = WorkFolder();
    ASSERT_TRUE(CreateDirectoryW(work.c_str(), nullptr));
    // Left-over files hold text, not programs; only an installer written over them by the action
    // can make the double log calls.
    ASSERT_TRUE(WriteBytes(work + L"\\PortkitX.exe", "left over from an earlier run"));
    ASSERT_TRUE(WriteBytes(work + L"\\DIFxAPIx.dll", "left over too"));
    ASSERT_TRUE(WriteBytes(work + L"\\notes.txt", "not ours"));

    InstallerSession session;
    EXPECT_EQ(install_(session.handle()), 0u);

    // A successful run logs no messages, even when it has to overwrite files left in the work
    // folder.
    EXPECT_TRUE(session.ActionMessages().empty()) << "a run without trouble logs nothing";
    EXPECT_EQ(Calls().size(), 2u) << "the freshly written installer ran";
    ExpectStartedFromWorkFolder(Calls(), L" -I");
    EXPECT_FALSE(FileExists(work + L"\\PortkitX.exe"));
    EXPECT_FALSE(FileExists(work + L"\\DIFxAPIx.dll"));
    // The action deletes only the two files it wrote; the work folder itself stays because
    // notes.txt is still in it.
    EXPECT_TRUE(FileExists(work + L"\\notes.txt")) << "only the action's own files are deleted";
}

// A file that someone else put into the work folder and keeps open for reading, so that the action cannot
// write over it.
class HeldFile {
public:
    // Copies the file into place and then opens it, sharing read access only, so the action can
    // neither write over it nor delete it while the handle is open.
    HeldFile(const std::wstring& source, const std::wstring& path)
    {
        CopyFileTo(source, path);
        handle_ = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    ~HeldFile()
    {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    // False when the copy or the open failed; the tests assert it before they rely on the hold.
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

TEST_F(Portwright, APlantedInstallerThatCannotBeReplacedIsNotRun)
{
    const std::wstring work = WorkFolder();
    ASSERT_TRUE(CreateDirectoryW(work.c_str(), nullptr));
    {
        HeldFile planted(ArtifactPath(L"planted_installer.exe"), work + L"\\PortkitX.exe");
        ASSERT_TRUE(planted.held());

        InstallerSession session;
        // The action still returns 0: it reports the mismatch in the log and runs nothing.
        EXPECT_EQ(install_(session.handle()), 0u);

        // The planted installer leaves this marker when it runs, so the marker's absence shows
        // that it was not started.
        EXPECT_FALSE(FileExists(marks_ / L"installer-ran.txt")) << "the planted installer was started";
        EXPECT_TRUE(Calls().empty());
        EXPECT_TRUE(session.Logged(L"InstallDriver: the written file " + work +
                                   L"\\PortkitX.exe does not match "
                                   L"the one this action carries; the driver is not installed."));
    }
    // Without the hold the next action writes its own installer over it and runs that.
    EXPECT_EQ(install_(0), 0u);
    // The second run, with nothing held, writes the real installer over the planted one, so again
    // no marker appears and the double logs both install calls.
    EXPECT_FALSE(FileExists(marks_ / L"installer-ran.txt"));
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(Portwright, APlantedLibraryThatCannotBeReplacedIsNotLoaded)
{
    const std::wstring work = WorkFolder();
    ASSERT_TRUE(CreateDirectoryW(work.c_str(), nullptr));
    // The hold lasts for the whole test, since the object is not in an inner block.
    HeldFile planted(ArtifactPath(L"planted_library.dll"), work + L"\\DIFxAPIx.dll");
    ASSERT_TRUE(planted.held());

    EXPECT_EQ(install_(0), 0u);

    // The planted library leaves this marker when it is loaded; no installer may start while the
    // planted library sits beside it.
    EXPECT_FALSE(FileExists(marks_ / L"library-loaded.txt")) << "an installer was started next to the planted library";
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(FileExists(work + L"\\PortkitX.exe")) << "the installer written is removed again";
}

TEST_F(Portwright, WithoutACommonAppDataFolderNothingIsDone)
{
    CommonAppDataOverride appData(L"C:\\Portwright Missing Folder");
    // An override naming a folder that does not exist makes the helper report no common
    // application data folder at all.
    ASSERT_EQ(CurrentCommonAppData(), L"");

    InstallerSession session;
    EXPECT_EQ(install_(session.handle()), 0u);
    EXPECT_EQ(uninstall_(session.handle()), 0u);

    EXPECT_TRUE(Calls().empty());
    // Both actions return 0 and each logs exactly one message, in the order the actions were
    // called.
    EXPECT_EQ(session.ActionMessages(),
              (std::vector<std::wstring>{
                  L"InstallDriver: the common application data folder is not available; the driver is not installed.",
                  L"UninstallDriver: the common application data folder is not available; the driver is not "
                  L"removed."}));
    // Neither action created the missing folder.
    EXPECT_FALSE(FileExists(L"C:\\Portwright Missing Folder"));
}

// The folders in the common application data folder other than the ones given.
std::vector<std::wstring> OtherFolders(const std::wstring& appData, const std::vector<std::wstring>& known)
{
    // Every entry other than "." and "..", whether file or folder, counts as other; names are
    // compared case-insensitively with the known ones.
    std::vector<std::wstring> found;
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((appData + L"\\*").c_str(), &entry);
    // An application data folder that cannot be listed yields an empty list.
    if (find == INVALID_HANDLE_VALUE) return found;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        bool isKnown = false;
        for (const std::wstring& k : known) isKnown = isKnown || SameText(k, name);
        if (!isKnown) found.push_back(name);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return found;
}

// The installer ran from a new folder "<work folder>-XXXXXXXX", which is gone again.
void ExpectRanFromNewFolder(const std::vector<difx_double::Call>& calls, const std::wstring& work)
{
    ASSERT_EQ(calls.size(), 2u);
    const std::wstring process = calls[0].process;
    const std::wstring prefix = work + L"-";
    // The process path must run past the prefix and eight more characters, so the substr calls
    // below stay in range and something follows the folder name.
    ASSERT_GT(process.size(), prefix.size() + 8);
    EXPECT_TRUE(SameText(process.substr(0, prefix.size()), prefix)) << process.c_str();
    // For work folder W, a process path "W-XXXXXXXX\\PortkitX.exe" gives fresh = "W-XXXXXXXX", the
    // prefix plus eight characters.
    const std::wstring fresh = process.substr(0, prefix.size() + 8);
    EXPECT_TRUE(SameText(process, fresh + L"\\PortkitX.exe")) << process.c_str();
    EXPECT_TRUE(SameText(calls[0].currentFolder, fresh));
    // The new folder must be removed after the run.
    EXPECT_FALSE(FileExists(fresh)) << "the new folder is removed again";
}

// "<common app data>\Portkit" is a symbolic link to another folder (made by the test's set-up outside Wine;
// Wine reports it as a reparse point, as Windows does a junction). Nothing is written into, run from or
// deleted in the folder it leads to.
TEST_F(Portwright, ALinkedWorkFolderIsLeftAloneAndANewFolderUsed)
{
    wchar_t linked[MAX_PATH];
    // The set-up outside the test names the folder that holds the link; without it the test cannot
    // run.
    const DWORD n = GetEnvironmentVariableW(L"PORTWRIGHT_LINKED_APPDATA", linked, MAX_PATH);
    ASSERT_TRUE(n > 0 && n < MAX_PATH) << "the test's set-up gives the folder with the link";
    const std::wstring appData(linked, n);
    const std::wstring work = appData + L"\\Portkit";
    // The work folder must show up as a reparse point; otherwise the test would not be checking
    // the link case.
    ASSERT_NE(GetFileAttributesW(work.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
    ASSERT_TRUE(FileExists(work + L"\\victim.txt"));
    // A planted installer is put into the folder the link leads to; it must be neither run nor
    // replaced.
    ASSERT_TRUE(WriteBytes(work + L"\\PortkitX.exe", ReadBytes(ArtifactPath(L"planted_installer.exe"))));
    CommonAppDataOverride appDataOverride(appData);
    ASSERT_TRUE(SameText(CurrentCommonAppData(), appData));

    InstallerSession session;
    EXPECT_EQ(install_(session.handle()), 0u);

    EXPECT_FALSE(FileExists(marks_ / L"installer-ran.txt")) << "the installer in the linked folder was started";
    EXPECT_TRUE(FileExists(work + L"\\victim.txt")) << "a file in the linked folder was deleted";
    EXPECT_EQ(ReadBytes(work + L"\\PortkitX.exe"), ReadBytes(ArtifactPath(L"planted_installer.exe")))
        << "a file in the linked folder was written or deleted";
    EXPECT_FALSE(FileExists(work + L"\\DIFxAPIx.dll"));
    ExpectRanFromNewFolder(Calls(), work);
    EXPECT_TRUE(session.Logged(L"InstallDriver: the work folder " + work + L" is not used: it is a link or junction."));
    // Only the start of this message is checked, because the new folder's name varies from run to
    // run.
    EXPECT_TRUE(session.Logged(L"InstallDriver: working in the new folder " + work + L"-"));
    // An empty list means that nothing but Portkit is left in the application data folder, so the
    // new folder was removed again.
    EXPECT_EQ(OtherFolders(appData, {L"Portkit"}), std::vector<std::wstring>{}) << "the new folder stays";
    // Removes the planted copy so the linked folder keeps only what the set-up put there.
    DeleteFileW((work + L"\\PortkitX.exe").c_str());
}

// A work folder that every account may write to (Wine shows it as world-writable): a planted installer in it
// is neither run nor deleted, and the action works in a new folder of its own.
TEST_F(Portwright, AWorkFolderOthersMayWriteToIsLeftAlone)
{
    const std::wstring work = WorkFolder();
    ASSERT_TRUE(CreateDirectoryW(work.c_str(), nullptr));
    PSECURITY_DESCRIPTOR open = nullptr;
    // A protected DACL that gives full access, inherited by files and subfolders, to SYSTEM, the
    // Administrators group and Everyone, so every account may write to the folder.
    ASSERT_TRUE(
        ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;WD)",
                                                             SDDL_REVISION_1, &open, nullptr));
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    GetSecurityDescriptorDacl(open, &present, &dacl, &defaulted);
    // The protected flag stops entries inherited from the parent from being added back, so these
    // three entries are all the folder has.
    ASSERT_EQ(SetNamedSecurityInfoW(const_cast<wchar_t*>(work.c_str()), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                    dacl, nullptr),
              static_cast<DWORD>(ERROR_SUCCESS));
    // The DACL points into the descriptor, so the descriptor is freed only after
    // SetNamedSecurityInfoW has used it.
    LocalFree(open);
    ASSERT_TRUE(CopyFileTo(ArtifactPath(L"planted_installer.exe"), work + L"\\PortkitX.exe"));

    InstallerSession session;
    EXPECT_EQ(install_(session.handle()), 0u);

    EXPECT_FALSE(FileExists(marks_ / L"installer-ran.txt"));
    // The planted installer is still there and unchanged: the action neither wrote over nor
    // deleted it.
    EXPECT_EQ(ReadBytes(work + L"\\PortkitX.exe"), ReadBytes(ArtifactPath(L"planted_installer.exe")));
    ExpectRanFromNewFolder(Calls(), work);
    EXPECT_TRUE(session.Logged(L"InstallDriver: the work folder " + work +
                               L" is not used: other accounts may write "
                               L"to it."));
}

TEST_F(Portwright, AnInstallerThatCannotBeStartedIsLogged)
{
    // A build whose installer resources hold a text file: written and checked, but no program.
    HMODULE broken = LoadLibraryW(ArtifactPath(L"portwright_no_program.dll").c_str());
    ASSERT_NE(broken, nullptr);
    auto uninstall =
        reinterpret_cast<CustomAction>(reinterpret_cast<void (*)()>(GetProcAddress(broken, "UninstallDriver")));
    ASSERT_NE(uninstall, nullptr);

    InstallerSession session;
    // The action returns 0 even though its installer could not be started.
    EXPECT_EQ(uninstall(session.handle()), 0u);

    const std::vector<std::wstring> messages = session.ActionMessages();
    ASSERT_EQ(messages.size(), 1u);
    // The error number varies, so the message is checked as a fixed start, here compared
    // case-insensitively, and a fixed end.
    const std::wstring expected =
        L"UninstallDriver: the driver installer " + WorkFolder() + L"\\PortkitX.exe could not be started (error ";
    EXPECT_TRUE(SameText(messages[0].substr(0, expected.size()), expected)) << messages[0].c_str();
    EXPECT_NE(messages[0].find(L"); the driver is not removed."), std::wstring::npos);
    // Even when starting the installer fails, the work folder and the files written into it are
    // removed.
    EXPECT_FALSE(FileExists(WorkFolder()));
    FreeLibrary(broken);
}

TEST_F(Portwright, ARestartRequestIsLogged)
{
    difx_double::PackageScript restart;
    // Only the bus package asks for a restart; the action logs the installer's exit code 1 but
    // still returns 0.
    restart.installSetsRestart = true;
    Script(L"ftdibus.inf", restart);

    InstallerSession session;
    EXPECT_EQ(install_(session.handle()), 0u);

    EXPECT_EQ(session.ActionMessages(),
              std::vector<std::wstring>{L"InstallDriver: the driver installer is done, and Windows must be restarted "
                                        L"to complete it (exit code 1)."});
}

}  // namespace
