// CFile: a binary file over a Win32 file handle. Failures throw CFileException, except Open, which reports
// through its result and an optional exception object, and Abort, which never throws.
#pragma once

#include "CException.h"

// Filled by CFile::GetStatus; times are raw FILETIME values.
struct CFileStatus {
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;
    FILETIME m_ctime{};
    FILETIME m_mtime{};
    FILETIME m_atime{};
    // Holds the path, empty when the static GetStatus cannot resolve it within MAX_PATH.
    char m_szFullName[MAX_PATH] = {};
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    // One value is combined from groups: bits 0-1 access, bits 4-6 sharing, then single-bit
    // options; modeRead and shareCompat are 0, so modeWrite | shareDenyNone is 0x41.
    enum OpenFlags : UINT {
        modeRead = 0x00000,
        modeWrite = 0x00001,
        modeReadWrite = 0x00002,
        shareCompat = 0x00000,
        shareExclusive = 0x00010,
        shareDenyWrite = 0x00020,
        shareDenyRead = 0x00030,
        shareDenyNone = 0x00040,
        modeNoInherit = 0x00080,
        modeCreate = 0x01000,
        modeNoTruncate = 0x02000,
        typeText = 0x04000,
        // Open clears this bit; typeText has no effect on what Open does.
        typeBinary = 0x08000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000,
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    // Equal to INVALID_HANDLE_VALUE, the value m_hFile holds while no file is open.
    static const HANDLE hFileNull;

    CFile();
    explicit CFile(HANDLE file);
    CFile(const char* fileName, UINT openFlags);  // throws CFileException on failure
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual void SetLength(ULONGLONG newLength);
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    virtual void Close();
    virtual void Abort();

    BOOL GetStatus(CFileStatus& status) const;
    static BOOL PASCAL GetStatus(const char* fileName, CFileStatus& status);
    static void PASCAL Remove(const char* fileName);
    static void PASCAL Rename(const char* oldName, const char* newName);

    CString GetFilePath() const { return m_strFileName; }
    // Gives the raw handle without passing ownership; it becomes invalid after Close or Abort.
    operator HANDLE() const { return m_hFile; }

    HANDLE m_hFile;

protected:
    CString m_strFileName;
    // TRUE only for a handle Open created; tells the destructor to close it.
    BOOL m_bCloseOnDelete;
};
