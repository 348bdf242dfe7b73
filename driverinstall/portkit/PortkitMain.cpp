// Portkit / PortkitX: installs ("-i", "-I") or removes ("-u", "-U") the FTDI driver packages. No console
// output; the exit code is the report.
#include "DifxLibrary.h"
#include "PortkitRun.h"

int wmain(int argc, wchar_t** argv)
{
    RestrictLibrarySearch();
    return RunPortkit(argc - 1, argv + 1);
}
