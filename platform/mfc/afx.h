// The class library's core: objects with run-time classes, strings, exceptions and files.
#pragma once

#include <windows.h>

#include "CException.h"
#include "CFile.h"
#include "CObject.h"
#include "CString.h"
#include "ModuleState.h"

#ifndef _T
#define _T(x) x
#endif
#ifndef _AFX
#define _AFX 1
#endif

// Diagnostics of the class library's release build: ASSERT checks nothing, VERIFY still evaluates.
#ifndef ASSERT
#define ASSERT(f) ((void)0)
#endif
#ifndef VERIFY
#define VERIFY(f) ((void)(f))
#endif
#ifndef ASSERT_VALID
#define ASSERT_VALID(p) ((void)0)
#endif
#ifndef TRACE
#define TRACE(...) ((void)0)
#endif
