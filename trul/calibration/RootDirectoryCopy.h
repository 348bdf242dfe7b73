// The suite's root folder into a caller's buffer.
#pragma once

#include <windows.h>

#include <stddef.h>

// Copies the root folder (GetRootDirectory without a file name) into destination, a buffer of size bytes. 1 when
// it fits; 0 when it had to be cut to size − 1 characters (still terminated) or there is no buffer.
int CopyRootDirectory(char* destination, size_t size = MAX_PATH);
