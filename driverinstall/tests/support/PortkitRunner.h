// Runs the 64-bit console installer in a scratch folder with the test double of the driver-install library
// (or a broken one, or none) and the SetupAPI shim next to it, the double's state in a second scratch folder.
// The shim is taken before Wine's setupapi.dll when the test runs with WINEDLLOVERRIDES="setupapi=n,b" (Wine
// reads it from the environment the process started with, so CTest sets it for the whole test program).
#pragma once

#include <string>

#include "ChildProcess.h"
#include "DoubleState.h"
#include "ScratchFolder.h"

enum class LibraryChoice { Double, None, WithoutInstall, WithoutUninstall, WithoutGetPath };

class PortkitRunner {
public:
    PortkitRunner();
    const std::wstring& stateFolder() const { return state_.path(); }
    // Copies the installer, the chosen library and the shim into the run folder.
    void Prepare(LibraryChoice library);
    // Runs "PortkitX.exe <arguments>" in the run folder; arguments empty: no argument at all.
    ChildRun Run(const std::wstring& arguments);
    // The same with another current folder and further environment variables.
    ChildRun Run(const std::wstring& arguments, const std::wstring& currentFolder, ChildEnvironment environment);

private:
    ScratchFolder run_;
    ScratchFolder state_;
};

// The INF paths the installer should use on this machine.
std::wstring ExpectedDriversFolder();
