// End to end through Windows Installer: a package whose deferred custom actions call the 64-bit
// Portwright.dll is installed and removed with msiexec; the driver-install double sees PortkitX, started
// from the work folder, install and then uninstall the driver packages.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "DoubleState.h"
#include "support/ChildProcess.h"
#include "support/CommonAppData.h"
#include "support/ScratchFolder.h"

namespace {

std::wstring Msiexec()
{
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    return std::wstring(system) + L"\\msiexec.exe";
}

DWORD RunMsiexec(const std::wstring& action, const ScratchFolder& folder, const std::wstring& options = L"")
{
    const std::wstring commandLine =
        L"msiexec.exe " + action + L" \"" + ArtifactPath(L"portwright_test.msi") + L"\" /qn" + options;
    const ChildRun run = RunChild(Msiexec(), commandLine, folder.path());
    EXPECT_TRUE(run.started) << "CreateProcess failed with " << run.startError;
    return run.exitCode;
}

TEST(PortwrightPackage, InstallsAndRemovesTheDriversThroughPortkitX)
{
    // Custom actions run where the test's environment does not reach: the double keeps its state in its
    // default folder under the common application data folder.
    SetEnvironmentVariableW(L"DIFX_DOUBLE_STATE", nullptr);
    const std::wstring state = difx_double::StateFolder();
    ASSERT_TRUE(difx_double::ResetState(state));
    ScratchFolder folder(L"portwright-msi");
    const std::wstring work = CurrentCommonAppData() + L"\\Portkit";
    const std::wstring installer = work + L"\\PortkitX.exe";

    RunMsiexec(L"/x", folder);  // a package left over from an aborted run
    ASSERT_TRUE(difx_double::ResetState(state));

    ASSERT_EQ(RunMsiexec(L"/i", folder), 0u);
    std::vector<difx_double::Call> calls = difx_double::ReadCalls(state);
    ASSERT_EQ(calls.size(), 2u);
    for (const difx_double::Call& call : calls) {
        EXPECT_EQ(call.function, L"DriverPackageInstallW");
        EXPECT_EQ(_wcsicmp(call.process.c_str(), installer.c_str()), 0) << call.process.c_str();
        EXPECT_EQ(call.commandLine, L"\"" + installer + L"\" -I");
    }
    EXPECT_FALSE(FileExists(work));

    ASSERT_EQ(RunMsiexec(L"/x", folder), 0u);
    calls = difx_double::ReadCalls(state);
    ASSERT_EQ(calls.size(), 6u);
    const wchar_t* expected[] = {L"DriverPackageGetPathW", L"DriverPackageUninstallW", L"DriverPackageGetPathW",
                                 L"DriverPackageUninstallW"};
    for (size_t i = 0; i < 4; ++i) {
        const difx_double::Call& call = calls[2 + i];
        EXPECT_EQ(call.function, expected[i]);
        EXPECT_EQ(call.result, 0u) << "the packages the install put into the store are found and removed";
        EXPECT_EQ(call.commandLine, L"\"" + installer + L"\" -U");
    }
    EXPECT_TRUE(difx_double::StoredInf(state, L"ftdibus.inf").empty());
    EXPECT_TRUE(difx_double::StoredInf(state, L"ftdiport.inf").empty());
    EXPECT_FALSE(FileExists(work));
    DeleteTree(state);
}

// Text of a log file, whichever of the two encodings the installer wrote it in.
std::string LogText(const std::wstring& path)
{
    std::string bytes = ReadBytes(path);
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        std::string narrow;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) narrow += bytes[i + 1] == 0 ? bytes[i] : '?';
        return narrow;
    }
    return bytes;
}

// An installation whose driver install fails still succeeds, and the verbose log says why the driver is missing.
TEST(PortwrightPackage, AFailedDriverInstallIsInTheVerboseLog)
{
    SetEnvironmentVariableW(L"DIFX_DOUBLE_STATE", nullptr);
    const std::wstring state = difx_double::StateFolder();
    ScratchFolder folder(L"portwright-msi-log");
    RunMsiexec(L"/x", folder);  // a package left over from an aborted run
    ASSERT_TRUE(difx_double::ResetState(state));
    difx_double::PackageScript failing;
    failing.installResult = 0xE0000247;
    ASSERT_TRUE(difx_double::WritePackageScript(state, L"ftdibus.inf", failing));

    const std::wstring log = folder / L"install.log";
    ASSERT_EQ(RunMsiexec(L"/i", folder, L" /l*v \"" + log + L"\""), 0u);

    EXPECT_EQ(difx_double::ReadCalls(state).size(), 1u);
    const std::string text = LogText(log);
    EXPECT_NE(text.find("InstallDriver: the driver installer failed with the driver-install library's error "
                        "0xE0000247 (exit code -536870329)."),
              std::string::npos)
        << text.substr(0, 4000);
    EXPECT_EQ(RunMsiexec(L"/x", folder), 0u);
    DeleteTree(state);
}

}  // namespace
