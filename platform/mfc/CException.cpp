/*
 * Turns failures into heap-allocated exception objects and turns those objects back into text.
 * Each AfxThrow function allocates one exception and throws its pointer.
 * CFileException::ThrowOsError first maps a Win32 error code to a cause through
 * OsErrorToException. GetErrorMessage copies text into a caller's buffer through CopyMessage,
 * which cuts it to fit. ReportError shows that text in a message box, or falls back to a resource
 * string or a fixed sentence when there is none.
 */
#include "CException.h"

#include "ModuleState.h"

#include <cstring>

namespace {

// Indexed by CFileException cause, so the entries must stay in the order of that enum, one for
// each of its 15 values; each %s receives the file name.
const char* const kFileCauseTexts[] = {
    "No error occurred.",
    "An unspecified error occurred while accessing %s.",
    "%s was not found.",
    "%s contains an incorrect path.",
    "%s could not be opened because there are too many open files.",
    "Access to %s was denied.",
    "An incorrect file handle was associated with %s.",
    "%s could not be removed because it is the current directory.",
    "%s could not be created because the directory is full.",
    "Seek failed on %s.",
    "A hardware I/O error was reported while accessing %s.",
    "A sharing violation occurred while accessing %s.",
    "A locking violation occurred while accessing %s.",
    "Disk full while accessing %s.",
    "An attempt was made to access %s past its end.",
};

// Returns FALSE and writes nothing when there is no buffer or its length is zero; otherwise copies
// at most maxLength - 1 characters and terminates, so a 5-character buffer gets the first 4.
BOOL CopyMessage(const char* text, LPSTR error, UINT maxLength)
{
    if (error == nullptr || maxLength == 0) return FALSE;
    lstrcpynA(error, text, static_cast<int>(maxLength));
    return TRUE;
}

}  // namespace

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CFileException, CException)

BOOL CException::GetErrorMessage(LPSTR error, UINT maxLength, PUINT helpContext) const
{
    // The base class has no text: it reports an empty string and FALSE, which sends ReportError to
    // its fallbacks.
    if (helpContext != nullptr) *helpContext = 0;
    if (error != nullptr && maxLength > 0) *error = '\0';
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const
{
    // A message longer than 511 characters is shown cut short.
    char text[512];
    // An exception whose text is empty, such as a CUserException built with no message, falls
    // through to messageId or the fixed sentence.
    if (GetErrorMessage(text, sizeof(text)) && text[0] != '\0') return AfxMessageBox(text, type);
    if (messageId != 0) return AfxMessageBox(messageId, type);
    return AfxMessageBox("An unsupported operation was attempted.", type);
}

BOOL CSimpleException::GetErrorMessage(LPSTR error, UINT maxLength, PUINT helpContext) const
{
    if (helpContext != nullptr) *helpContext = 0;
    return CopyMessage(m_strMessage, error, maxLength);
}

BOOL CFileException::GetErrorMessage(LPSTR error, UINT maxLength, PUINT helpContext) const
{
    if (helpContext != nullptr) *helpContext = 0;
    int cause = m_cause;
    // Out-of-range causes are shown as genericException so the table index stays within its 15
    // entries.
    if (cause < none || cause > endOfFile) cause = genericException;
    CString text;
    text.Format(kFileCauseTexts[cause], m_strFileName.IsEmpty() ? "an unnamed file" : m_strFileName.GetString());
    return CopyMessage(text, error, maxLength);
}

int PASCAL CFileException::OsErrorToException(LONG osError)
{
    switch (osError) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE: return hardIO;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return genericException;
    }
}

void PASCAL CFileException::ThrowOsError(LONG osError, const char* fileName)
{
    // NO_ERROR returns normally, which lets callers such as CFile::Close pass their error
    // unconditionally.
    if (osError != NO_ERROR) AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException();
}
void AfxThrowMemoryException()
{
    throw new CMemoryException();
}
void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException();
}
void AfxThrowResourceException()
{
    throw new CResourceException();
}
void AfxThrowUserException()
{
    throw new CUserException();
}

void AfxThrowFileException(int cause, LONG osError, const char* fileName)
{
    throw new CFileException(cause, osError, fileName);
}
