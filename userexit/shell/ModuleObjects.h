// The library's static objects, constructed in this order when it is loaded and destroyed in the reverse
// order when it is unloaded: the TIFF writer's file, the barcode check's objects (RunState.h), the
// application object.
#pragma once

#include "UserexitApp.h"

extern CFile g_fileTiff;
extern CUserexitApp theApp;
