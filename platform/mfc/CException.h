// The class library's exceptions. They are thrown as pointers to heap objects and released by the catcher
// with Delete(), as the class library does it.
#pragma once

#include "CObject.h"
#include "CString.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    // The text of the error, copied into the caller's buffer and always terminated within maxLength.
    virtual BOOL GetErrorMessage(LPSTR error, UINT maxLength, PUINT helpContext = nullptr) const;
    // Shows the text from GetErrorMessage in a message box of the given type and returns the box's
    // result.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
    // Each AfxThrow function allocates with new, so a catcher releases the caught pointer once
    // with this call.
    void Delete() { delete this; }
};

// Holds a fixed message, chosen by each subclass's constructor, and returns it from
// GetErrorMessage.
class CSimpleException : public CException {
    DECLARE_DYNAMIC(CSimpleException)
public:
    explicit CSimpleException(const char* message = "") : m_strMessage(message) {}
    BOOL GetErrorMessage(LPSTR error, UINT maxLength, PUINT helpContext = nullptr) const override;

private:
    CString m_strMessage;
};

class CMemoryException : public CSimpleException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() : CSimpleException("Out of memory.") {}
};

class CNotSupportedException : public CSimpleException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException() : CSimpleException("An unsupported operation was attempted.") {}
};

class CInvalidArgException : public CSimpleException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    CInvalidArgException() : CSimpleException("Encountered an improper argument.") {}
};

class CResourceException : public CSimpleException {
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() : CSimpleException("A required resource was unavailable.") {}
};

// Thrown after data exchange has already told the user what is wrong.
class CUserException : public CSimpleException {
    DECLARE_DYNAMIC(CUserException)
public:
    // Leaves the message empty, so ReportError shows messageId or its fixed sentence instead.
    CUserException() = default;
};

// Carries a cause from the enum below, the raw Win32 error (-1 when none was given) and the file
// name used in the message.
class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    // The order is also the index into the message table in CException.cpp; adding or moving a
    // value means changing that table to match.
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }
    BOOL GetErrorMessage(LPSTR error, UINT maxLength, PUINT helpContext = nullptr) const override;

    static int PASCAL OsErrorToException(LONG osError);
    static void PASCAL ThrowOsError(LONG osError, const char* fileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

// Each allocates its exception with new and throws the pointer, so catch by pointer and call
// Delete().
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);

// The class library's exception macros, over C++ exceptions.
#define TRY try
// Handlers catch pointers, matching the AfxThrow functions; CATCH_ALL catches only
// CException-derived pointers, so other thrown types pass through it.
#define CATCH(class_name, e) catch (class_name * e)
#define AND_CATCH(class_name, e) catch (class_name * e)
#define CATCH_ALL(e) catch (CException * e)
#define AND_CATCH_ALL(e) catch (CException * e)
#define END_CATCH
#define END_CATCH_ALL
