// Runs a program of the build in a folder of the test's choosing and waits for it.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

struct ChildRun {
    bool started = false;
    DWORD startError = 0;  // GetLastError() of a start that failed
    DWORD exitCode = 0;
    std::string output;  // what it wrote to its standard output and standard error
};

// Environment variables set for the child only (an empty value removes the variable).
using ChildEnvironment = std::vector<std::pair<std::wstring, std::wstring>>;

// commandLine is passed as it is; the program's folder is the current folder.
ChildRun RunChild(const std::wstring& program, const std::wstring& commandLine, const std::wstring& folder,
                  const ChildEnvironment& environment = {});
