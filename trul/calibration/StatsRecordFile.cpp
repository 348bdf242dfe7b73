#include "StatsRecordFile.h"

#include <afxwin.h>

namespace {

const char kCaption[] = "Write Record To File Error:";

HWND MainWindow()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

StatsFileWrite s_write = nullptr;

bool Seek(HANDLE file, LONGLONG offset, DWORD from)
{
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    return ::SetFilePointerEx(file, distance, nullptr, from) != FALSE;
}

// Writes all size bytes at the file pointer.
bool WriteBytes(HANDLE file, const void* data, DWORD size)
{
    const StatsFileWrite write = s_write != nullptr ? s_write : ::WriteFile;
    DWORD written = 0;
    return write(file, data, size, &written, nullptr) != FALSE && written == size;
}

// Where a record goes: over the closing 0x1A of a non-empty file (offset = former size - 1), at the start of an
// empty one, after the last byte when that byte can be read and is not 0x1A (it is data of the file and stays).
struct RecordPlace {
    LONGLONG formerSize;
    LONGLONG offset;
};

// Finds the record's place and puts the file pointer there.
bool SeekToRecordPlace(HANDLE file, RecordPlace& place)
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file, &size)) return false;
    place.formerSize = place.offset = size.QuadPart;
    if (size.QuadPart == 0) return Seek(file, 0, FILE_BEGIN);
    if (!Seek(file, -1, FILE_END)) return false;
    BYTE last = 0;
    DWORD read = 0;
    if (!::ReadFile(file, &last, 1, &read, nullptr) || read != 1 || last == STATS_FILE_END_BYTE) place.offset -= 1;
    return Seek(file, place.offset, FILE_BEGIN);
}

// After a write that failed part-way: the file gets its former length back and, where the record began over
// the end mark, the end mark again. The file then ends as it did, so the next record follows the old ones.
void RestoreFormerEnd(HANDLE file, const RecordPlace& place)
{
    if (Seek(file, place.formerSize, FILE_BEGIN)) ::SetEndOfFile(file);
    const BYTE end = STATS_FILE_END_BYTE;
    if (place.offset < place.formerSize && Seek(file, place.offset, FILE_BEGIN)) WriteBytes(file, &end, 1);
}

}  // namespace

void SetStatsFileWrite(StatsFileWrite write)
{
    s_write = write;
}

int WriteStatsRecord(HANDLE file, const void* record, DWORD size)
{
    if (file == INVALID_HANDLE_VALUE) {
        ::MessageBoxA(MainWindow(), "The statistics file could not be opened.\n\nThe file handle is invalid.", kCaption,
                      MB_ICONERROR);
        return 0;
    }
    RecordPlace place = {0, 0};
    // A missing record fails before the file is touched; once placed, a failed write is undone.
    const bool placed = (record != nullptr || size == 0) && SeekToRecordPlace(file, place);
    const BYTE end = STATS_FILE_END_BYTE;
    bool ok = placed && WriteBytes(file, record, size) && WriteBytes(file, &end, 1);
    if (!ok && placed) RestoreFormerEnd(file, place);
    ok = (::CloseHandle(file) != FALSE) && ok;
    if (!ok) {
        ::MessageBoxA(MainWindow(),
                      "The statistics file could not be written.\n\nThe write routine failed with an error.", kCaption,
                      MB_ICONERROR);
        return 0;
    }
    return 1;
}
