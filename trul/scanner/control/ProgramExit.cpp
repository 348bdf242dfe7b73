#include "ProgramExit.h"

#include <windows.h>

#include <cstdio>

namespace {
EndProgramHandler g_endProgramHandler = nullptr;
}

EndProgramHandler SetEndProgramHandler(EndProgramHandler handler)
{
    EndProgramHandler previous = g_endProgramHandler;
    g_endProgramHandler = handler;
    return previous;
}

void EndProgram(int exitCode)
{
    if (g_endProgramHandler != nullptr) {
        g_endProgramHandler(exitCode);
        return;
    }
    // The windows and the application object may be half-way through a command: end the process without
    // running their destructors, as the code says.
    std::fflush(nullptr);
    ::ExitProcess(static_cast<UINT>(exitCode));
}
