// A device's hardware-id list (the double-NUL-terminated SPDRP_HARDWAREID text) as a null-ended array of
// string pointers. The array's hidden first element owns the text buffer; FreeHardwareIds frees both.
#pragma once

#include <cstddef>

using HardwareIdList = wchar_t**;

// Splits a malloc'ed multi-string buffer; the list takes ownership of it. Null when the array cannot be
// allocated (the buffer then stays the caller's).
HardwareIdList SplitMultiSz(wchar_t* buffer);
void FreeHardwareIds(HardwareIdList ids);

// True when the hardware id occurs, ignoring case, anywhere in one of the list's strings.
bool HardwareIdsContain(HardwareIdList ids, const wchar_t* hardwareId);
