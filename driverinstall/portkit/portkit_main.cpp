// Portkit / PortkitX: installs ("-i", "-I") or removes ("-u", "-U") the FTDI driver packages. No console
// output; the exit code is the report.
#include "portkit_run.h"

int wmain(int argc, wchar_t** argv) { return RunPortkit(argc - 1, argv + 1); }
