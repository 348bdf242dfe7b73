// The program's static objects, in their order of construction: the application object, then the timing-mark
// position table (defined with the scanner state, zero-filled before any constructor runs).
#include "TrulApp.h"

CTrulApp theApp;
