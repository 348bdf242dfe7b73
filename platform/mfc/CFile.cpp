/*
 * Wraps a Win32 file handle for binary reading and writing. Open translates the class's flag bits
 * into CreateFileA's access, sharing, creation and attribute arguments, and records the full path.
 * Each later call works on m_hFile and throws a CFileException built from GetLastError and that
 * stored name when it fails. m_bCloseOnDelete marks a handle this object opened, which the
 * destructor closes through Abort; Close and Abort reset handle, flag and name so the object can
 * be opened again.
 */
#include "CFile.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE file) : m_hFile(file), m_bCloseOnDelete(FALSE) {}

// Open reports into a local exception, whose cause and OS error are rethrown as a heap exception
// when it fails.
CFile::CFile(const char* fileName, UINT openFlags) : CFile()
{
    CFileException error;
    if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

CFile::~CFile()
{
    // Abort is used because it never throws, which a destructor must not do.
    if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    if (error != nullptr) {
        error->m_cause = CFileException::none;
        error->m_lOsError = NO_ERROR;
        error->m_strFileName = fileName;
    }
    // An object that already holds a handle, or a null name, is refused with genericException and
    // OS error NO_ERROR.
    if (m_hFile != INVALID_HANDLE_VALUE || fileName == nullptr) {
        if (error != nullptr) error->m_cause = CFileException::genericException;
        return FALSE;
    }
    openFlags &= ~static_cast<UINT>(typeBinary);

    DWORD access = 0;
    switch (openFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    case modeReadWrite: access = GENERIC_READ | GENERIC_WRITE; break;
    default:
        if (error != nullptr) error->m_cause = CFileException::genericException;
        return FALSE;
    }
    DWORD share = 0;
    // Bits 4 to 6 choose sharing, e.g. shareDenyWrite (0x20) lets others read only; 0x50, 0x60 and
    // 0x70 are refused, and shareCompat and shareExclusive both deny all sharing.
    switch (openFlags & 0x70) {
    case shareCompat:
    case shareExclusive: share = 0; break;
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default:
        if (error != nullptr) error->m_cause = CFileException::genericException;
        return FALSE;
    }
    SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, (openFlags & modeNoInherit) == 0};
    DWORD creation = OPEN_EXISTING;
    // Without modeCreate the file must exist; with it, an existing file is truncated
    // (CREATE_ALWAYS) unless modeNoTruncate asks to open it as is (OPEN_ALWAYS).
    if (openFlags & modeCreate) creation = (openFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (openFlags & osNoBuffer) attributes |= FILE_FLAG_NO_BUFFERING;
    if (openFlags & osWriteThrough) attributes |= FILE_FLAG_WRITE_THROUGH;
    if (openFlags & osRandomAccess) attributes |= FILE_FLAG_RANDOM_ACCESS;
    if (openFlags & osSequentialScan) attributes |= FILE_FLAG_SEQUENTIAL_SCAN;

    HANDLE file = CreateFileA(fileName, access, share, &sa, creation, attributes, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (error != nullptr) {
            error->m_lOsError = static_cast<LONG>(GetLastError());
            error->m_cause = CFileException::OsErrorToException(error->m_lOsError);
        }
        return FALSE;
    }
    m_hFile = file;
    m_bCloseOnDelete = TRUE;
    char fullName[MAX_PATH];
    DWORD length = GetFullPathNameA(fileName, MAX_PATH, fullName, nullptr);
    // GetFullPathNameA returns 0 on failure and the needed size when MAX_PATH is too small; either
    // way the name as given is kept.
    m_strFileName = (length > 0 && length < MAX_PATH) ? fullName : fileName;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    // A zero count returns before the buffer is checked, so a null buffer is accepted then.
    if (count == 0) return 0;
    if (buffer == nullptr) AfxThrowInvalidArgException();
    DWORD read = 0;
    if (!ReadFile(m_hFile, buffer, count, &read, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return read;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (count == 0) return;
    if (buffer == nullptr) AfxThrowInvalidArgException();
    DWORD written = 0;
    if (!WriteFile(m_hFile, buffer, count, &written, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    // A write that succeeds but stores fewer bytes is reported as disk full.
    if (written != count) AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    // begin, current and end equal FILE_BEGIN, FILE_CURRENT and FILE_END, so from goes straight to
    // SetFilePointerEx.
    if (from > end) AfxThrowInvalidArgException();
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    if (!SetFilePointerEx(m_hFile, distance, &position, from))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return static_cast<ULONGLONG>(position.QuadPart);
}

void CFile::SetLength(ULONGLONG newLength)
{
    // Leaves the file pointer at newLength, which SetEndOfFile then makes the end; a shorter
    // length truncates, a longer one extends.
    Seek(static_cast<LONGLONG>(newLength), begin);
    if (!SetEndOfFile(m_hFile)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return static_cast<ULONGLONG>(size.QuadPart);
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER zero{};
    LARGE_INTEGER position;
    if (!SetFilePointerEx(m_hFile, zero, &position, FILE_CURRENT))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return static_cast<ULONGLONG>(position.QuadPart);
}

void CFile::Flush()
{
    if (m_hFile == INVALID_HANDLE_VALUE) return;
    if (!FlushFileBuffers(m_hFile)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::Close()
{
    LONG error = NO_ERROR;
    if (m_hFile != INVALID_HANDLE_VALUE && !CloseHandle(m_hFile)) error = static_cast<LONG>(GetLastError());
    // State is reset before the possible throw, so a failed close still leaves the object closed
    // and reusable.
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    // The name is copied first because the exception is built after the member has been emptied.
    CString name = m_strFileName;
    m_strFileName.Empty();
    CFileException::ThrowOsError(error, name);
}

void CFile::Abort()
{
    // Errors from CloseHandle are ignored so this never throws.
    if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    status = CFileStatus();
    lstrcpynA(status.m_szFullName, m_strFileName, MAX_PATH);
    BY_HANDLE_FILE_INFORMATION info;
    if (m_hFile == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(m_hFile, &info)) return FALSE;
    // High and low 32-bit halves join, e.g. high 1 and low 5 gives 4294967301.
    status.m_size = (static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    status.m_attribute = static_cast<BYTE>(info.dwFileAttributes);
    status.m_ctime = info.ftCreationTime;
    status.m_mtime = info.ftLastWriteTime;
    status.m_atime = info.ftLastAccessTime;
    return TRUE;
}

BOOL PASCAL CFile::GetStatus(const char* fileName, CFileStatus& status)
{
    status = CFileStatus();
    if (fileName == nullptr) return FALSE;
    DWORD length = GetFullPathNameA(fileName, MAX_PATH, status.m_szFullName, nullptr);
    // A name that fails to resolve or needs more than MAX_PATH characters gives FALSE with an
    // empty full name.
    if (length == 0 || length >= MAX_PATH) {
        status.m_szFullName[0] = '\0';
        return FALSE;
    }
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(fileName, GetFileExInfoStandard, &data)) return FALSE;
    status.m_size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    status.m_attribute = static_cast<BYTE>(data.dwFileAttributes);
    status.m_ctime = data.ftCreationTime;
    status.m_mtime = data.ftLastWriteTime;
    status.m_atime = data.ftLastAccessTime;
    return TRUE;
}

void PASCAL CFile::Remove(const char* fileName)
{
    if (!DeleteFileA(fileName)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}

void PASCAL CFile::Rename(const char* oldName, const char* newName)
{
    if (!MoveFileA(oldName, newName)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), oldName);
}
