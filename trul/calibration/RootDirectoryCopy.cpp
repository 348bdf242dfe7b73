/*
 * Copies GetRootDirectory(nullptr) into the caller's buffer, cutting it to size − 1 characters;
 * 300 characters into 260 bytes keep 259 and return 0.
 */
#include "RootDirectoryCopy.h"

#include <string.h>

#include "SuiteFolders.h"

int CopyRootDirectory(char* destination, size_t size)
{
    if (destination == nullptr || size == 0) return 0;
    const CString root = GetRootDirectory(nullptr);
    const size_t length = (size_t)root.GetLength();
    const bool fits = length < size;
    const size_t n = fits ? length : size - 1;
    memcpy(destination, (const char*)root, n);
    destination[n] = '\0';
    return fits ? 1 : 0;
}
