// The class library's extensions: control bars and the status bar.
#pragma once

#include "afxwin.h"
#include "ControlBars.h"
