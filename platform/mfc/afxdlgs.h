// The class library's common dialogs.
#pragma once

#include "afxwin.h"
#include "CPrintDialog.h"
