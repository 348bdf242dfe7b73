// The console installer's command line, exit codes and library calls, one table of runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "DifxApi.h"
#include "support/PortkitRunner.h"
#include "support/TestDevices.h"

namespace {

// The two package names the double is scripted for and logs calls against; every expected call
// sequence in the table handles the bus package before the port package.
constexpr wchar_t kBus[] = L"ftdibus.inf";
constexpr wchar_t kPort[] = L"ftdiport.inf";
// A library error code used in two ways: as a scripted install failure, where it comes back
// unchanged as the exit code, and as an uninstall result that the installer still counts as done.
constexpr DWORD kStoreAddFailed = 0xE0000247;

// One library call the double should have logged, compared field by field and in order with the
// calls it actually logged.
struct ExpectedCall {
    const wchar_t* function;  // Install, Uninstall, GetPath
    const wchar_t* package;
    bool storePath;  // the argument is the package's path in the driver store
    // The value the double returned for this call, which is the scripted result for that package
    // and function, or 0 when nothing is scripted.
    DWORD result;
};

// One run of the installer: its command line, which library build sits beside it, a script for
// each package, the packages put into the double's store beforehand, and what must come out.
struct Case {
    const char* name;
    std::wstring arguments;
    LibraryChoice library;
    difx_double::PackageScript bus;
    difx_double::PackageScript port;
    // Packages added to the double's store before the run, so that the get-path call finds them
    // and an uninstall call follows.
    std::vector<const wchar_t*> inStore;
    DWORD exitCode;
    std::vector<ExpectedCall> calls;
    // Compared with whether the test device is gone after the run; it is true exactly in the rows
    // that expect library calls and false in every row that ends before any call.
    bool devicesRemoved;
};

// Sets only the install result and the restart request; every other field keeps the PackageScript
// defaults that the table's {} entries also use.
difx_double::PackageScript Install(DWORD result, bool restart = false)
{
    difx_double::PackageScript s;
    s.installResult = result;
    s.installSetsRestart = restart;
    return s;
}

difx_double::PackageScript Uninstall(DWORD result, bool restart = false)
{
    difx_double::PackageScript s;
    s.uninstallResult = result;
    s.uninstallSetsRestart = restart;
    return s;
}

// Install answering "no such device" still ends with exit code 0 in the table, and get-path
// answering "not in store" skips that package's uninstall call.
const DWORD kNoSuchDevinst = DIFX_ERROR_NO_SUCH_DEVINST;
const DWORD kNotInStore = DIFX_ERROR_DRIVER_PACKAGE_NOT_IN_STORE;

std::vector<Case> Cases()
{
    // Install and get-path calls must receive the package's path in the drivers folder (storePath
    // false), while uninstall calls must receive the path the double gives the package in its
    // store.
    const ExpectedCall installBus = {L"DriverPackageInstallW", kBus, false, 0};
    const ExpectedCall installPort = {L"DriverPackageInstallW", kPort, false, 0};
    const ExpectedCall pathBus = {L"DriverPackageGetPathW", kBus, false, 0};
    const ExpectedCall pathPort = {L"DriverPackageGetPathW", kPort, false, 0};
    const ExpectedCall noPathBus = {L"DriverPackageGetPathW", kBus, false, kNotInStore};
    const ExpectedCall noPathPort = {L"DriverPackageGetPathW", kPort, false, kNotInStore};
    const ExpectedCall removeBus = {L"DriverPackageUninstallW", kBus, true, 0};
    const ExpectedCall removePort = {L"DriverPackageUninstallW", kPort, true, 0};
    // Copies a prepared call and replaces only its result, e.g. with(installBus, kNoSuchDevinst)
    // is installBus with result kNoSuchDevinst.
    auto with = [](ExpectedCall call, DWORD result) {
        call.result = result;
        return call;
    };
    const auto D = LibraryChoice::Double;
    return {
        {"no argument", L"", D, {}, {}, {}, DWORD(-2), {}, false},
        {"two switches", L"-i -u", D, {}, {}, {}, DWORD(-3), {}, false},
        {"the same switch twice", L"-I -I", D, {}, {}, {}, DWORD(-3), {}, false},
        {"slash switch", L"/i", D, {}, {}, {}, DWORD(-5), {}, false},
        {"long switch", L"-install", D, {}, {}, {}, DWORD(-5), {}, false},
        {"bare letter", L"i", D, {}, {}, {}, DWORD(-5), {}, false},
        {"library missing", L"-i", LibraryChoice::None, {}, {}, {}, DWORD(-4), {}, false},
        // Two faults at once: the argument count comes first, then the library, then the switch.
        {"no argument and no library", L"", LibraryChoice::None, {}, {}, {}, DWORD(-2), {}, false},
        {"two switches and no library", L"-i -u", LibraryChoice::None, {}, {}, {}, DWORD(-3), {}, false},
        {"bad switch and no library", L"/i", LibraryChoice::None, {}, {}, {}, DWORD(-4), {}, false},
        {"bad switch and no get-path entry", L"-x", LibraryChoice::WithoutGetPath, {}, {}, {}, DWORD(-4), {}, false},
        {"no install entry", L"-i", LibraryChoice::WithoutInstall, {}, {}, {}, DWORD(-4), {}, false},
        {"no uninstall entry", L"-u", LibraryChoice::WithoutUninstall, {}, {}, {}, DWORD(-4), {}, false},
        {"no get-path entry", L"-i", LibraryChoice::WithoutGetPath, {}, {}, {}, DWORD(-4), {}, false},
        {"install", L"-i", D, {}, {}, {}, 0, {installBus, installPort}, true},
        {"install, upper case", L"-I", D, {}, {}, {}, 0, {installBus, installPort}, true},
        {"install, bus finds no device",
         L"-i",
         D,
         Install(kNoSuchDevinst),
         {},
         {},
         0,
         {with(installBus, kNoSuchDevinst), installPort},
         true},
        {"install, neither finds a device",
         L"-i",
         D,
         Install(kNoSuchDevinst),
         Install(kNoSuchDevinst),
         {},
         0,
         {with(installBus, kNoSuchDevinst), with(installPort, kNoSuchDevinst)},
         true},
        {"install, no device and restart",
         L"-i",
         D,
         Install(kNoSuchDevinst, true),
         Install(kNoSuchDevinst),
         {},
         1,
         {with(installBus, kNoSuchDevinst), with(installPort, kNoSuchDevinst)},
         true},
        {"install, port asks for restart", L"-i", D, {}, Install(0, true), {}, 1, {installBus, installPort}, true},
        {"install, bus fails",
         L"-i",
         D,
         Install(kStoreAddFailed),
         {},
         {},
         kStoreAddFailed,
         {with(installBus, kStoreAddFailed)},
         true},
        {"install, bus fails after asking for restart",
         L"-i",
         D,
         Install(kStoreAddFailed, true),
         {},
         {},
         kStoreAddFailed,
         {with(installBus, kStoreAddFailed)},
         true},
        {"install, port fails",
         L"-i",
         D,
         {},
         Install(ERROR_ACCESS_DENIED),
         {},
         ERROR_ACCESS_DENIED,
         {installBus, with(installPort, ERROR_ACCESS_DENIED)},
         true},
        {"uninstall, both in store",
         L"-u",
         D,
         {},
         {},
         {kBus, kPort},
         0,
         {pathBus, removeBus, pathPort, removePort},
         true},
        {"uninstall, upper case", L"-U", D, {}, {}, {kBus, kPort}, 0, {pathBus, removeBus, pathPort, removePort}, true},
        {"uninstall, only bus in store", L"-u", D, {}, {}, {kBus}, 0, {pathBus, removeBus, noPathPort}, true},
        {"uninstall, only port in store", L"-u", D, {}, {}, {kPort}, 0, {noPathBus, pathPort, removePort}, true},
        {"uninstall, neither in store", L"-u", D, {}, {}, {}, 0, {noPathBus, noPathPort}, true},
        {"uninstall, bus answers 1",
         L"-u",
         D,
         Uninstall(1),
         {},
         {kBus},
         1,
         {pathBus, with(removeBus, 1), noPathPort},
         true},
        {"uninstall, port answers 1",
         L"-u",
         D,
         {},
         Uninstall(1),
         {kBus, kPort},
         1,
         {pathBus, removeBus, pathPort, with(removePort, 1)},
         true},
        {"uninstall, bus 1 then port 0",
         L"-u",
         D,
         Uninstall(1),
         {},
         {kBus, kPort},
         0,
         {pathBus, with(removeBus, 1), pathPort, removePort},
         true},
        {"uninstall, other errors count as done",
         L"-u",
         D,
         Uninstall(ERROR_ACCESS_DENIED),
         Uninstall(kStoreAddFailed),
         {kBus, kPort},
         0,
         {pathBus, with(removeBus, ERROR_ACCESS_DENIED), pathPort, with(removePort, kStoreAddFailed)},
         true},
        {"uninstall, restart needed",
         L"-u",
         D,
         {},
         Uninstall(0, true),
         {kBus, kPort},
         1,
         {pathBus, removeBus, pathPort, removePort},
         true},
    };
}

// The devices a test creates are removed before and after each test, so none are left behind when
// a test is cut short.
class PortkitExitCodes : public ::testing::Test {
protected:
    // The table test runs every row within one test, so a device from a row that removes none
    // stays until TearDown.
    void SetUp() override { RemoveAllTestDevices(); }
    void TearDown() override { RemoveAllTestDevices(); }
};

TEST_F(PortkitExitCodes, EveryRunEndsWithItsCodeAndMakesExactlyItsCalls)
{
    // Paths expected for install and get-path calls are built from this folder, so an empty result
    // would make every such comparison meaningless.
    const std::wstring drivers = ExpectedDriversFolder();
    ASSERT_FALSE(drivers.empty());
    // Each row gets a fresh runner, so state, scripts and the call log do not carry over from the
    // row before.
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        PortkitRunner runner;
        runner.Prepare(c.library);
        // Both scripts are written for every row, including the default script for a {} entry.
        ASSERT_TRUE(difx_double::WritePackageScript(runner.stateFolder(), kBus, c.bus));
        ASSERT_TRUE(difx_double::WritePackageScript(runner.stateFolder(), kPort, c.port));
        for (const wchar_t* package : c.inStore) ASSERT_TRUE(difx_double::AddToStore(runner.stateFolder(), package));
        const std::wstring device = CreateTestDevice({L"USB\\VID_0403&PID_6001&REV_0600", L"USB\\VID_0403&PID_6001"});
        ASSERT_FALSE(device.empty());

        const ChildRun run = runner.Run(c.arguments);
        ASSERT_TRUE(run.started) << "CreateProcess failed with " << run.startError;
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.output, "") << "the installer writes nothing to the console";
        EXPECT_EQ(!TestDeviceExists(device), c.devicesRemoved);

        const std::vector<difx_double::Call> calls = difx_double::ReadCalls(runner.stateFolder());
        // The counts are compared first so that the loop below may index both vectors.
        ASSERT_EQ(calls.size(), c.calls.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i);
            const ExpectedCall& want = c.calls[i];
            const difx_double::Call& got = calls[i];
            EXPECT_EQ(got.function, want.function);
            // For installBus the expected path is drivers + "\\ftdibus.inf"; for removeBus it is
            // StoreInfPath(L"ftdibus.inf"), the path the double's store gives that package.
            const std::wstring path =
                want.storePath ? difx_double::StoreInfPath(want.package) : drivers + L"\\" + want.package;
            EXPECT_EQ(got.infPath, path);
            EXPECT_EQ(got.result, want.result);
            EXPECT_FALSE(got.installerInfo);
            if (got.function == L"DriverPackageGetPathW") {
                // Get-path calls are checked for the buffer length passed with them; they take
                // neither flags nor a restart flag.
                EXPECT_EQ(got.length, 260u);
            } else {
                // Install calls must carry flags 0x14 and uninstall calls 0x24, whatever the row.
                EXPECT_EQ(got.flags, got.function == L"DriverPackageInstallW" ? 0x14u : 0x24u);
                // Every install and uninstall call must be passed a restart flag, including those
                // where no restart is scripted.
                EXPECT_TRUE(got.restartFlag);
            }
        }
    }
}

// Only the bus package is scripted to ask for a restart, yet the exit code is 1 and the port call
// already sees the flag set, so one flag is passed to both calls and is not cleared between them.
TEST_F(PortkitExitCodes, OneRestartFlagServesEveryCallOfARun)
{
    PortkitRunner runner;
    runner.Prepare(LibraryChoice::Double);
    ASSERT_TRUE(difx_double::WritePackageScript(runner.stateFolder(), kBus, Install(0, true)));
    const ChildRun run = runner.Run(L"-i");
    EXPECT_EQ(run.exitCode, 1u);
    const std::vector<difx_double::Call> calls = difx_double::ReadCalls(runner.stateFolder());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].restartBefore);
    EXPECT_TRUE(calls[1].restartBefore) << "the port call receives the flag the bus call set";
}

// The library is looked for in the program's folder and the system folder only: a copy in the current folder
// or in a folder on PATH, where someone else may have put it, is never loaded.
TEST_F(PortkitExitCodes, TheLibraryIsNotTakenFromTheCurrentFolderOrPath)
{
    // No library is placed beside the program, so the only copies it could load are the ones this
    // test puts into the current folder and into a folder on PATH.
    PortkitRunner runner;
    runner.Prepare(LibraryChoice::None);
    ScratchFolder current(L"portkit-current");
    ScratchFolder onPath(L"portkit-path");
    ASSERT_TRUE(CopyFileTo(ArtifactPath(L"DifxAPIx.dll"), current / L"DifxAPIx.dll"));
    ASSERT_TRUE(CopyFileTo(ArtifactPath(L"DifxAPIx.dll"), onPath / L"DifxAPIx.dll"));
    wchar_t path[4096];
    // n is the length without the terminator when PATH fits; when PATH is unset or needs 4096 or
    // more characters, the old PATH is dropped, e.g. a PATH of 5000 characters gives searchPath =
    // onPath + ";".
    const DWORD n = GetEnvironmentVariableW(L"PATH", path, 4096);
    const std::wstring searchPath = onPath.path() + L";" + (n > 0 && n < 4096 ? std::wstring(path, n) : L"");

    const ChildRun run = runner.Run(L"-i", current.path(), {{L"PATH", searchPath}});

    ASSERT_TRUE(run.started) << "CreateProcess failed with " << run.startError;
    // The same exit code as "library missing": neither copy was loaded.
    EXPECT_EQ(run.exitCode, DWORD(-4));
    EXPECT_TRUE(difx_double::ReadCalls(runner.stateFolder()).empty());
}

TEST_F(PortkitExitCodes, TheLibraryInTheSystemFolderIsTaken)
{
    wchar_t system[MAX_PATH];
    const UINT n = GetSystemDirectoryW(system, MAX_PATH);
    ASSERT_GT(n, 0u);
    const std::wstring installed = std::wstring(system, n) + L"\\DifxAPIx.dll";
    // A file already there would be deleted at the end of the test even though the test did not
    // write it.
    ASSERT_FALSE(FileExists(installed)) << "left over from an earlier run";
    ASSERT_TRUE(CopyFileTo(ArtifactPath(L"DifxAPIx.dll"), installed));
    PortkitRunner runner;
    runner.Prepare(LibraryChoice::None);

    const ChildRun run = runner.Run(L"-i");

    // The copy is deleted before any assertion, because a failing ASSERT returns at once and would
    // leave the library in the system folder.
    DeleteFileW(installed.c_str());
    ASSERT_TRUE(run.started) << "CreateProcess failed with " << run.startError;
    EXPECT_EQ(run.exitCode, 0u);
    const std::vector<difx_double::Call> calls = difx_double::ReadCalls(runner.stateFolder());
    ASSERT_EQ(calls.size(), 2u);
    // The double reports the file it was loaded from; the comparison ignores case, as Windows
    // paths do.
    EXPECT_EQ(_wcsicmp(calls[0].module.c_str(), installed.c_str()), 0) << calls[0].module.c_str();
}

TEST(PortkitManifest, RunsAsInvoker)
{
    // Loaded only as data, so none of the program's code runs while its resources are read.
    HMODULE image = LoadLibraryExW(ArtifactPath(L"PortkitX.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(image, nullptr);
    HRSRC resource = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    ASSERT_NE(resource, nullptr);
    const char* text = static_cast<const char*>(LockResource(LoadResource(image, resource)));
    // The resource text has no terminator, so its length comes from SizeofResource.
    const std::string manifest(text, SizeofResource(image, resource));
    // The attribute must appear with exactly this spacing and quoting to be found.
    EXPECT_NE(manifest.find("requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
    FreeLibrary(image);
}

}  // namespace
