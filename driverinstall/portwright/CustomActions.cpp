// The two custom actions: write the installer that fits this Windows into a safe work folder, run it with " -I"
// or " -U", wait for it (at most five minutes), delete what was written. Always successful, so that an
// installation does not roll back over a driver; every failure is written to the installer's log instead.
#include <windows.h>
#include <msi.h>

#include <cwchar>
#include <memory>
#include <string>

#include "ActionLog.h"
#include "HeldFolder.h"
#include "InstallerFiles.h"
#include "VerifiedFile.h"
#include "WorkFolder.h"

namespace {

constexpr size_t kCommandLineChars = 2048;
constexpr DWORD kInstallerWaitMs = 300000;

void StartAndWait(const std::wstring& installer, const wchar_t* installerSwitch, const std::wstring& folder,
                  const ActionLog& log)
{
    const std::wstring commandLine = L"\"" + installer + L"\"" + installerSwitch;
    std::unique_ptr<wchar_t[]> buffer(new wchar_t[kCommandLineChars]);
    if (commandLine.size() >= kCommandLineChars ||
        wcscpy_s(buffer.get(), kCommandLineChars, commandLine.c_str()) != 0) {
        log.Info(L"the command line of the driver installer " + installer + L" is too long; " + log.JobNotDone() +
                 L".");
        return;
    }

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, buffer.get(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW | CREATE_DEFAULT_ERROR_MODE,
                        nullptr, folder.c_str(), &startup, &process)) {
        const DWORD error = GetLastError();
        log.Info(L"the driver installer " + installer + L" could not be started (error " + std::to_wstring(error) +
                 L"); " + log.JobNotDone() + L".");
        return;
    }
    if (WaitForSingleObject(process.hProcess, kInstallerWaitMs) == WAIT_OBJECT_0) {
        DWORD exitCode = 0;
        if (GetExitCodeProcess(process.hProcess, &exitCode)) {
            const std::wstring outcome = DescribeInstallerExit(exitCode);
            if (!outcome.empty()) log.Info(outcome);
        }
    } else {
        log.Info(L"the driver installer is still running after " + std::to_wstring(kInstallerWaitMs / 1000) +
                 L" seconds; the action goes on without waiting for it, and its files stay in " + folder + L".");
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
}

// The work folder, or a fresh one of its own next to it when the usual one is not safe: nothing is written
// into, run from or deleted in a folder that another account may have prepared.
bool PrepareWorkFolder(const std::wstring& wanted, HeldFolder& folder, const ActionLog& log)
{
    const FolderVerdict verdict = folder.CreateOrTake(wanted);
    if (verdict == FolderVerdict::Safe) return true;
    log.Info(L"the work folder " + wanted + L" is not used: " + DescribeVerdict(verdict) + L".");
    if (folder.CreateFresh(wanted)) {
        log.Info(L"working in the new folder " + folder.path() + L" instead.");
        return true;
    }
    log.Info(std::wstring(L"no safe work folder could be created; ") + log.JobNotDone() + L".");
    return false;
}

bool CheckWritten(const VerifiedFile& file, const std::wstring& path, const ActionLog& log)
{
    if (file.IsVerified()) return true;
    log.Info(L"the written file " + path + L" does not match the one this action carries; " + log.JobNotDone() + L".");
    return false;
}

UINT RunInstaller(MSIHANDLE session, const wchar_t* actionName, const wchar_t* installerSwitch)
{
    const ActionLog log(session, actionName);
    std::wstring wanted;
    if (!GetWorkFolder(wanted)) {
        log.Info(std::wstring(L"the common application data folder is not available; ") + log.JobNotDone() + L".");
        return ERROR_SUCCESS;
    }
    HeldFolder folder;
    if (!PrepareWorkFolder(wanted, folder, log)) return ERROR_SUCCESS;

    ExtractInstallerFiles(folder.path());
    const InstallerFileSet& files = InstallerFilesForThisWindows();
    const std::wstring installer = folder.path() + L"\\" + files.installerName;
    const std::wstring library = folder.path() + L"\\" + files.libraryName;
    {
        // Run only what this action has just written, held so that it cannot be changed before it is used.
        VerifiedFile installerFile(files.installerResource, installer);
        VerifiedFile libraryFile(files.libraryResource, library);
        const bool installerGood = CheckWritten(installerFile, installer, log);
        const bool libraryGood = CheckWritten(libraryFile, library, log);
        if (installerGood && libraryGood) StartAndWait(installer, installerSwitch, folder.path(), log);
    }
    RemoveInstallerFiles(folder.path());
    folder.Remove();
    return ERROR_SUCCESS;
}

}  // namespace

extern "C" __declspec(dllexport) UINT WINAPI InstallDriver(MSIHANDLE session)
{
    return RunInstaller(session, L"InstallDriver", L" -I");
}

extern "C" __declspec(dllexport) UINT WINAPI UninstallDriver(MSIHANDLE session)
{
    return RunInstaller(session, L"UninstallDriver", L" -U");
}
