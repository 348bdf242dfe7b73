/*
 * Starts a program with its standard output and error going to a file in the given folder, waits
 * for it, and returns its exit code and the file's contents. EnvironmentOverride changes this
 * process's own variables only around CreateProcessW, so the child inherits the new values and the
 * test process gets its old ones back as soon as the child has started.
 */
#include "ChildProcess.h"

#include "ScratchFolder.h"

namespace {

// Sets variables for the time of the child's start and puts the old values back.
class EnvironmentOverride {
public:
    explicit EnvironmentOverride(const ChildEnvironment& environment)
    {
        for (const auto& variable : environment) {
            wchar_t buffer[4096];
            // n counts characters without the terminator when the value fits; 0 means the variable
            // is unset.
            DWORD n = GetEnvironmentVariableW(variable.first.c_str(), buffer, 4096);
            saved_.push_back({variable.first, n > 0 && n < 4096, std::wstring(buffer, n < 4096 ? n : 0)});
            SetEnvironmentVariableW(variable.first.c_str(),
                                    variable.second.empty() ? nullptr : variable.second.c_str());
        }
    }
    ~EnvironmentOverride()
    {
        for (const Saved& s : saved_) SetEnvironmentVariableW(s.name.c_str(), s.existed ? s.value.c_str() : nullptr);
    }

private:
    struct Saved {
        std::wstring name;
        bool existed;
        std::wstring value;
    };
    std::vector<Saved> saved_;
};

}  // namespace

ChildRun RunChild(const std::wstring& program, const std::wstring& commandLine, const std::wstring& folder,
                  const ChildEnvironment& environment)
{
    ChildRun run;
    const std::wstring outputPath = folder + L"\\child-output.txt";
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    // Inheritable, so the child can write through it; CREATE_ALWAYS empties output left from an
    // earlier run.
    HANDLE output = CreateFileW(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process = {};
    std::wstring line = commandLine;
    {
        EnvironmentOverride override(environment);
        // CreateProcessW may write into its command line, so a writable copy is passed.
        run.started = CreateProcessW(program.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                                     &startup, &process) != FALSE;
        if (!run.started) run.startError = GetLastError();
    }
    // The parent's handle is closed before the wait; the child has its own.
    if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
    if (run.started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    // Read even when the start failed, then deleted so the folder keeps no output file.
    run.output = ReadBytes(outputPath);
    DeleteFileW(outputPath.c_str());
    return run;
}
