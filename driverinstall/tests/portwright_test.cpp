// The custom actions of the 64-bit Portwright.dll, called as Windows Installer calls them: the installer is
// written to "<common app data>\Portkit", run with " -I" or " -U", waited for and removed again.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "double_state.h"
#include "support/common_app_data.h"
#include "support/scratch_folder.h"

namespace {

using CustomAction = UINT(WINAPI*)(unsigned long);

// Compares without regard to letter case, because the process, module and folder names the double
// records may differ in case from the expected paths and still name the same files on Windows.
bool SameText(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }

// Each test loads the library afresh, points the double's state and the marker folder at scratch
// folders, and starts and ends without a work folder, so files left by one test cannot satisfy
// another's checks.
class Portwright : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryW(ArtifactPath(L"Portwright.dll").c_str());
    ASSERT_NE(module_, nullptr);
    // Plain export names, as an installer package's DllEntry names them.
    install_ = reinterpret_cast<CustomAction>(reinterpret_cast<void (*)()>(GetProcAddress(module_, "InstallDriver")));
    uninstall_ =
        reinterpret_cast<CustomAction>(reinterpret_cast<void (*)()>(GetProcAddress(module_, "UninstallDriver")));
    ASSERT_NE(install_, nullptr);
    ASSERT_NE(uninstall_, nullptr);
    // The state is reset before the variable names it, so the exact call counts below see only the
    // calls of this test's actions.
    ASSERT_TRUE(difx_double::ResetState(state_.path()));
    // Both folders are passed through the environment of this process, which programs started from
    // it inherit by default.
    SetEnvironmentVariableW(L"DIFX_DOUBLE_STATE", state_.path().c_str());
    SetEnvironmentVariableW(L"PLANTED_MARKER_FOLDER", marks_.path().c_str());
    // Every later check builds on this path; an empty one would turn the work folder into the bare
    // "\Portkit".
    ASSERT_FALSE(CurrentCommonAppData().empty());
    // Tests that need a left-over work folder create it themselves after this.
    DeleteTree(WorkFolder());
  }
  // The variables and the work folder are cleared before the library is freed, so the next SetUp
  // finds the state it expects.
  void TearDown() override {
    SetEnvironmentVariableW(L"DIFX_DOUBLE_STATE", nullptr);
    SetEnvironmentVariableW(L"PLANTED_MARKER_FOLDER", nullptr);
    DeleteTree(WorkFolder());
    if (module_) FreeLibrary(module_);
  }

  // The folder the actions must use: with common app data at C:\ProgramData this gives
  // C:\ProgramData\Portkit.
  static std::wstring WorkFolder() { return CurrentCommonAppData() + L"\\Portkit"; }
  // The calls the double logged, in the order they were made.
  std::vector<difx_double::Call> Calls() const { return difx_double::ReadCalls(state_.path()); }
  // An ASSERT failing inside this void helper ends only the helper, not the calling test.
  void Script(const wchar_t* package, const difx_double::PackageScript& script) {
    ASSERT_TRUE(difx_double::WritePackageScript(state_.path(), package, script));
  }

  // Every call came from PortkitX, started as the actions must start it, with the 64-bit library beside it.
  void ExpectStartedFromWorkFolder(const std::vector<difx_double::Call>& calls, const wchar_t* installerSwitch) {
    const std::wstring work = WorkFolder();
    for (const difx_double::Call& call : calls) {
      // The process must be the copy written into the work folder, not the build's own installer.
      EXPECT_TRUE(SameText(call.process, work + L"\\PortkitX.exe")) << call.process.c_str();
      // The calls must come through the library copy in the work folder.
      EXPECT_TRUE(SameText(call.module, work + L"\\DIFxAPIx.dll")) << call.module.c_str();
      EXPECT_TRUE(SameText(call.currentFolder, work)) << call.currentFolder.c_str();
      // The whole command line: the quoted installer path followed directly by the switch with its
      // leading blank, e.g. "C:\ProgramData\Portkit\PortkitX.exe" -I.
      EXPECT_EQ(call.commandLine, L"\"" + work + L"\\PortkitX.exe\"" + installerSwitch);
    }
  }

  HMODULE module_ = nullptr;
  CustomAction install_ = nullptr;
  CustomAction uninstall_ = nullptr;
  // state_ holds the double's log and scripts; marks_ receives the marker files a planted program
  // writes when it runs.
  ScratchFolder state_{L"portwright-state"};
  ScratchFolder marks_{L"portwright-marks"};
};

TEST_F(Portwright, CarriesTheInstallersAndLibrariesAsEnglishBinResources) {
  const std::string portkitX = ReadBytes(ArtifactPath(L"PortkitX.exe"));
  const std::string library = ReadBytes(ArtifactPath(L"DifxAPIx.dll"));
  const struct {
    int id;
    const std::string* bytes;
  } resources[] = {{101, &library}, {102, &library}, {103, &portkitX}, {104, &portkitX}};
  for (const auto& r : resources) {
    // The lookup names the language exactly, so a resource stored under another language is not
    // found.
    HRSRC found = FindResourceExW(module_, L"BIN", MAKEINTRESOURCEW(r.id), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_NE(found, nullptr) << r.id;
    const char* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    // The whole resource, sized by SizeofResource, must match the built file byte for byte.
    EXPECT_TRUE(std::string(data, SizeofResource(module_, found)) == *r.bytes) << r.id;
  }
}

TEST_F(Portwright, InstallRunsPortkitXWaitsForItAndRemovesItsFiles) {
  // Calls that take a while: an action that did not wait would return before they are logged.
  difx_double::PackageScript slow;
  slow.delayMs = 300;
  Script(L"ftdibus.inf", slow);
  Script(L"ftdiport.inf", slow);

  // 0 stands in the place of the session handle; the action must return 0 either way.
  EXPECT_EQ(install_(0), 0u);

  const std::vector<difx_double::Call> calls = Calls();
  // One call per package, in this order.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].function, L"DriverPackageInstallW");
  EXPECT_EQ(difx_double::PackageName(calls[0].infPath.c_str()), L"ftdibus.inf");
  EXPECT_EQ(difx_double::PackageName(calls[1].infPath.c_str()), L"ftdiport.inf");
  ExpectStartedFromWorkFolder(calls, L" -I");
  // Checked after the action has returned, so it must delete the folder itself.
  EXPECT_FALSE(FileExists(WorkFolder())) << "the work folder and its files are removed";
}

TEST_F(Portwright, UninstallRunsPortkitXWithTheUninstallSwitch) {
  // Both packages are put into the double's store, so the uninstall finds something to remove.
  ASSERT_TRUE(difx_double::AddToStore(state_.path(), L"ftdibus.inf"));
  ASSERT_TRUE(difx_double::AddToStore(state_.path(), L"ftdiport.inf"));

  EXPECT_EQ(uninstall_(0), 0u);

  const std::vector<difx_double::Call> calls = Calls();
  // Four calls; the third is left unchecked.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].function, L"DriverPackageGetPathW");
  EXPECT_EQ(calls[1].function, L"DriverPackageUninstallW");
  EXPECT_EQ(calls[3].function, L"DriverPackageUninstallW");
  ExpectStartedFromWorkFolder(calls, L" -U");
  EXPECT_FALSE(FileExists(WorkFolder()));
}

TEST_F(Portwright, TheInstallersExitCodeIsIgnored) {
  difx_double::PackageScript failing;
  // The double answers the first package with this code.
  failing.installResult = 0xE0000247;
  Script(L"ftdibus.inf", failing);

  EXPECT_EQ(install_(0), 0u);

  const std::vector<difx_double::Call> calls = Calls();
  // A single call: after the failure no second package is tried, yet the action still returns 0.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].result, 0xE0000247u);
  EXPECT_FALSE(FileExists(WorkFolder()));
}

TEST_F(Portwright, CommonAppDataWithBlanksIsQuoted) {
  const std::wstring folder = L"C:\\Portwright Test Data";
  // An existing folder is accepted as well as a new one.
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  {
    // Kept in an inner block so the registry setting is restored before the folder is deleted.
    CommonAppDataOverride appData(folder);
    ASSERT_EQ(CurrentCommonAppData(), folder);

    EXPECT_EQ(install_(0), 0u);

    const std::vector<difx_double::Call> calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    ExpectStartedFromWorkFolder(calls, L" -I");
    // Without the quotes the blank would split the path into two arguments.
    EXPECT_EQ(calls[0].commandLine, L"\"C:\\Portwright Test Data\\Portkit\\PortkitX.exe\" -I");
    EXPECT_FALSE(FileExists(folder + L"\\Portkit"));
  }
  DeleteTree(folder);
}

TEST_F(Portwright, ALeftOverWorkFolderIsReusedAndItsFilesReplaced) {
  const std::wstring work = WorkFolder();
  ASSERT_TRUE(CreateDirectoryW(work.c_str(), nullptr));
  // Contents that cannot run; the two calls below show the action wrote its own installer over
  // them.
  ASSERT_TRUE(WriteBytes(work + L"\\PortkitX.exe", "left over from an earlier run"));
  ASSERT_TRUE(WriteBytes(work + L"\\DIFxAPIx.dll", "left over too"));
  ASSERT_TRUE(WriteBytes(work + L"\\notes.txt", "not ours"));

  EXPECT_EQ(install_(0), 0u);

  EXPECT_EQ(Calls().size(), 2u) << "the freshly written installer ran";
  EXPECT_FALSE(FileExists(work + L"\\PortkitX.exe"));
  EXPECT_FALSE(FileExists(work + L"\\DIFxAPIx.dll"));
  EXPECT_TRUE(FileExists(work + L"\\notes.txt")) << "only the action's own files are deleted";
}

// A file that someone else put into the work folder and keeps open for reading, so that the action cannot
// write over it.
class HeldFile {
 public:
  // Copies the file, then opens it with read sharing only, so any later open asking to write or
  // delete it fails while this handle lives.
  HeldFile(const std::wstring& source, const std::wstring& path) {
    CopyFileTo(source, path);
    // If the copy failed, OPEN_EXISTING fails too and held() reports false.
    handle_ = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  }
  ~HeldFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

TEST_F(Portwright, APlantedInstallerThatCannotBeReplacedIsNotRun) {
  const std::wstring work = WorkFolder();
  ASSERT_TRUE(CreateDirectoryW(work.c_str(), nullptr));
  {
    HeldFile planted(ArtifactPath(L"planted_installer.exe"), work + L"\\PortkitX.exe");
    ASSERT_TRUE(planted.held());

    // The locked installer must neither be started nor replaced by another that runs.
    EXPECT_EQ(install_(0), 0u);

    // The planted program writes this marker when it runs.
    EXPECT_FALSE(FileExists(marks_ / L"installer-ran.txt")) << "the planted installer was started";
    EXPECT_TRUE(Calls().empty());
  }
  // Without the hold the next action writes its own installer over it and runs that.
  EXPECT_EQ(install_(0), 0u);
  // Still no marker, because the file was overwritten rather than run; two calls show the action's
  // own installer ran.
  EXPECT_FALSE(FileExists(marks_ / L"installer-ran.txt"));
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(Portwright, APlantedLibraryThatCannotBeReplacedIsNotLoaded) {
  const std::wstring work = WorkFolder();
  ASSERT_TRUE(CreateDirectoryW(work.c_str(), nullptr));
  // Held for the whole test body, through both checks.
  HeldFile planted(ArtifactPath(L"planted_library.dll"), work + L"\\DIFxAPIx.dll");
  ASSERT_TRUE(planted.held());

  EXPECT_EQ(install_(0), 0u);

  EXPECT_FALSE(FileExists(marks_ / L"library-loaded.txt")) << "an installer was started next to the planted library";
  EXPECT_TRUE(Calls().empty());
  // The installer the action wrote is deleted even though it was not started.
  EXPECT_FALSE(FileExists(work + L"\\PortkitX.exe")) << "the installer written is removed again";
}

TEST_F(Portwright, WithoutACommonAppDataFolderNothingIsDone) {
  CommonAppDataOverride appData(L"C:\\Portwright Missing Folder");
  // A folder that does not exist makes the shell give no path.
  ASSERT_EQ(CurrentCommonAppData(), L"");

  EXPECT_EQ(install_(0), 0u);
  EXPECT_EQ(uninstall_(0), 0u);

  EXPECT_TRUE(Calls().empty());
  // Neither action creates the missing folder.
  EXPECT_FALSE(FileExists(L"C:\\Portwright Missing Folder"));
}

}  // namespace
