// Appending a record to a statistics file: a sequence of records followed by one byte 0x1A.
#pragma once

#include <windows.h>

enum { STATS_FILE_END_BYTE = 0x1A };

// Writes the record over the file's closing 0x1A, then a new 0x1A, and closes the handle. 1 written; 0 after a
// message box ("Write Record To File Error:") when the handle is invalid or a step failed. A file whose last
// byte is not 0x1A keeps it: the record goes after it. A write that fails part-way puts the file back to its
// former length and end mark, so that the next record follows the old ones.
int WriteStatsRecord(HANDLE file, const void* record, DWORD size);

// The file write the record writer uses (WriteFile unless replaced). Tests put in one that fails part-way, as
// a full disk does; nullptr puts WriteFile back.
using StatsFileWrite = BOOL(WINAPI*)(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped);
void SetStatsFileWrite(StatsFileWrite write);
