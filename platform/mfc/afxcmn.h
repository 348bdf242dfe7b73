// The class library's common controls.
#pragma once

#include "afxwin.h"
#include "Controls.h"
