// One run of the console installer: the command-line switch, the device removal and the package work.
#pragma once

// The arguments after the program name; the result is the process exit code.
int RunPortkit(int argumentCount, wchar_t* const* arguments);
