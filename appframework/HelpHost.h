// The host name of the maker's public help server, a setting: the value "HelpHost" of the suite's default
// settings store (HKCU, then HKLM, "Software\Corvanta\Tallyware Plus 8\Settings"). A value that is not a
// plain host name (letters, digits, dots, hyphens; no scheme, path, blank or quote) is ignored.
#pragma once

#include "afx.h"

#define PROFI_HELP_HOST_KEY "Software\\Corvanta\\Tallyware Plus 8\\Settings"
#define PROFI_HELP_HOST_VALUE "HelpHost"
#define PROFI_DEFAULT_HELP_HOST "help.corvanta.com"

CString GetHelpHostName();
bool IsPlainHostName(const char* name);
