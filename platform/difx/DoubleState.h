// State of the driver-install library's test double, shared by the double and by the tests that script it:
// the script (result of each call, whether it sets the restart flag, an optional delay), the driver store
// (which packages it holds) and the log of every call received, in order, with its arguments.
//
// Everything lives in one folder: the value of the environment variable DIFX_DOUBLE_STATE, or else
// "DifxDouble" under the common application data folder (for runs started where the environment does not
// reach, such as custom actions of Windows Installer).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace difx_double {

// What the double answers for one driver package, named by its INF file name in lower case ("ftdibus.inf").
struct PackageScript {
    DWORD installResult = 0;
    bool installSetsRestart = false;
    DWORD uninstallResult = 0;
    bool uninstallSetsRestart = false;
    DWORD delayMs = 0;  // time each call of this package takes
};

// One call as the double received it.
struct Call {
    std::wstring function;       // "DriverPackageInstallW", "DriverPackageUninstallW", "DriverPackageGetPathW"
    std::wstring infPath;        // first argument, "(null)" when none
    DWORD flags = 0;             // install and uninstall
    DWORD length = 0;            // get-path: the length in characters passed in
    bool installerInfo = false;  // an installer information block was passed
    bool restartFlag = false;    // a restart flag pointer was passed
    bool restartBefore = false;  // its value on entry
    bool restartAfter = false;   // its value on return
    DWORD result = 0;
    std::wstring process;      // image path of the calling process
    std::wstring commandLine;  // its command line
    std::wstring currentFolder;
    std::wstring module;  // path the double itself was loaded from
};

std::wstring StateFolder();
std::wstring ScriptPath(const std::wstring& folder);
std::wstring StorePath(const std::wstring& folder);
std::wstring LogPath(const std::wstring& folder);

// Lower-case file name of an INF path: the package's name in the script and in the store.
std::wstring PackageName(const wchar_t* infPath);
// Where the store keeps a package's INF.
std::wstring StoreInfPath(const std::wstring& packageName);

// Creates the folder and empties it of script, store and log.
bool ResetState(const std::wstring& folder);
PackageScript ReadPackageScript(const std::wstring& folder, const std::wstring& packageName);
bool WritePackageScript(const std::wstring& folder, const std::wstring& packageName, const PackageScript& script);

// The store: package name -> INF path in the store; empty when the package is not there.
std::wstring StoredInf(const std::wstring& folder, const std::wstring& packageName);
bool AddToStore(const std::wstring& folder, const std::wstring& packageName);
bool RemoveFromStore(const std::wstring& folder, const std::wstring& packageName);

bool AppendCall(const std::wstring& folder, const Call& call);
std::vector<Call> ReadCalls(const std::wstring& folder);

}  // namespace difx_double
