#include "StatsRecordFile.h"

#include <afxwin.h>

namespace {

const char kCaption[] = "Write Record To File Error:";

HWND MainWindow()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

bool Seek(HANDLE file, LONGLONG offset, DWORD from)
{
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    return ::SetFilePointerEx(file, distance, nullptr, from) != FALSE;
}

// Puts the file pointer where the record goes: over the closing 0x1A of a non-empty file, at the start of an
// empty one. A last byte that can be read and is not 0x1A is data of the file and stays.
bool SeekToRecordPlace(HANDLE file)
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file, &size)) return false;
    if (size.QuadPart == 0) return Seek(file, 0, FILE_BEGIN);
    if (!Seek(file, -1, FILE_END)) return false;
    BYTE last = 0;
    DWORD read = 0;
    if (::ReadFile(file, &last, 1, &read, nullptr) && read == 1 && last != STATS_FILE_END_BYTE)
        return Seek(file, 0, FILE_END);
    return Seek(file, -1, FILE_END);
}

}  // namespace

int WriteStatsRecord(HANDLE file, const void* record, DWORD size)
{
    if (file == INVALID_HANDLE_VALUE) {
        ::MessageBoxA(MainWindow(), "The statistics file could not be opened.\n\nThe file handle is invalid.", kCaption,
                      MB_ICONERROR);
        return 0;
    }
    bool ok = SeekToRecordPlace(file);
    DWORD written = 0;
    ok =
        ok && (record != nullptr || size == 0) && ::WriteFile(file, record, size, &written, nullptr) && written == size;
    const BYTE end = STATS_FILE_END_BYTE;
    DWORD endWritten = 0;
    ok = ok && ::WriteFile(file, &end, 1, &endWritten, nullptr) && endWritten == 1;
    ok = (::CloseHandle(file) != FALSE) && ok;
    if (!ok) {
        ::MessageBoxA(MainWindow(),
                      "The statistics file could not be written.\n\nThe write routine failed with an error.", kCaption,
                      MB_ICONERROR);
        return 0;
    }
    return 1;
}
