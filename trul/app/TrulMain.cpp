// The program's static objects, in their order of construction: the application object, then the timing-mark
// position table. The table lives with the rest of the scanner state (ScannerState.cpp, shared with the
// measurements' native build); it is zero-filled constant data with no constructor or destructor, so it is
// ready before theApp is constructed and stays valid until after theApp is destroyed.
#include "TrulApp.h"

CTrulApp theApp;
