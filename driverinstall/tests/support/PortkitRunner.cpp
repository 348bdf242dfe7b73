/*
 * Copies the installer, the SetupAPI shim and one chosen build of the driver-install library into
 * a scratch run folder, and starts the installer there as a child process. The constructor empties
 * the double's state folder, so each runner begins with no script, store or call log.
 */
#include "PortkitRunner.h"

#include <windows.h>
#include <shlobj.h>

PortkitRunner::PortkitRunner() : run_(L"portkit-run"), state_(L"difx-state")
{
    difx_double::ResetState(state_.path());
}

void PortkitRunner::Prepare(LibraryChoice library)
{
    CopyFileTo(ArtifactPath(L"PortkitX.exe"), run_ / L"PortkitX.exe");
    CopyFileTo(ArtifactPath(L"shim\\setupapi.dll"), run_ / L"setupapi.dll");
    const wchar_t* source = nullptr;
    switch (library) {
    case LibraryChoice::Double: source = L"DifxAPIx.dll"; break;
    case LibraryChoice::WithoutInstall: source = L"difx_without_install.dll"; break;
    case LibraryChoice::WithoutUninstall: source = L"difx_without_uninstall.dll"; break;
    case LibraryChoice::WithoutGetPath: source = L"difx_without_getpath.dll"; break;
    case LibraryChoice::None: break;
    }
    // Every library build is copied under the one name DifxAPIx.dll, so the installer loads
    // whichever was chosen; None leaves no such file in the run folder.
    if (source) CopyFileTo(ArtifactPath(source), run_ / L"DifxAPIx.dll");
}

ChildRun PortkitRunner::Run(const std::wstring& arguments)
{
    return Run(arguments, run_.path(), {});
}

ChildRun PortkitRunner::Run(const std::wstring& arguments, const std::wstring& currentFolder,
                            ChildEnvironment environment)
{
    // Empty arguments give the bare program name as the command line, with no trailing space.
    const std::wstring commandLine = arguments.empty() ? L"PortkitX.exe" : L"PortkitX.exe " + arguments;
    // The double in the child finds this runner's state folder through this variable.
    environment.push_back({L"DIFX_DOUBLE_STATE", state_.path()});
    return RunChild(run_ / L"PortkitX.exe", commandLine, currentFolder, environment);
}

std::wstring ExpectedDriversFolder()
{
    wchar_t programFiles[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, programFiles))) return {};
    // A 64-bit program on 64-bit Windows: the 32-bit Program Files folder is the shell's answer plus " (x86)".
    return std::wstring(programFiles) + L" (x86)\\Corvanta\\Drivers";
}
