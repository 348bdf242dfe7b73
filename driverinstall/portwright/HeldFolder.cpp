// _CRT_RAND_S declares rand_s, the runtime's cryptographic random numbers.
#define _CRT_RAND_S
#include <stdlib.h>

#include "HeldFolder.h"

#include <aclapi.h>

#include <cwchar>

namespace {

// CreateFresh spends one try each time a random name already exists, so after 16 collisions in a
// row it gives up and returns false.
constexpr int kFreshNameTries = 16;
// With kRemoveRetryMs, Remove waits out sharing violations for at most 20 × 50 ms, about one
// second, before giving up.
constexpr int kRemoveTries = 20;
constexpr DWORD kRemoveRetryMs = 50;

// The folder's security descriptor, as SECURITY_ATTRIBUTES for CreateDirectoryW.
class NewFolderSecurity {
public:
    // The descriptor from NewWorkFolderSecurity is owned here and freed with LocalFree in the
    // destructor. When it is null, attributes() returns null, and both create paths treat that as
    // failure rather than create a folder with default security.
    NewFolderSecurity() : m_descriptor(NewWorkFolderSecurity())
    {
        m_attributes.nLength = sizeof m_attributes;
        m_attributes.lpSecurityDescriptor = m_descriptor;
        m_attributes.bInheritHandle = FALSE;
    }
    ~NewFolderSecurity()
    {
        if (m_descriptor != nullptr) LocalFree(m_descriptor);
    }
    // Copying is deleted because a copy would free the same descriptor a second time.
    NewFolderSecurity(const NewFolderSecurity&) = delete;
    NewFolderSecurity& operator=(const NewFolderSecurity&) = delete;

    SECURITY_ATTRIBUTES* attributes() { return m_descriptor != nullptr ? &m_attributes : nullptr; }

private:
    PSECURITY_DESCRIPTOR m_descriptor;
    SECURITY_ATTRIBUTES m_attributes = {};
};

// Returns true and sets verdict when the entry must be refused; otherwise verdict is left as it
// was. The reparse bit is tested first, so a link to a directory gives ReparsePoint rather than
// passing as a directory.
bool IsLinkOrFile(DWORD attributes, FolderVerdict& verdict)
{
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        verdict = FolderVerdict::ReparsePoint;
        return true;
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        verdict = FolderVerdict::NotADirectory;
        return true;
    }
    return false;
}

// The link itself, never its target; no sharing of deletion, so the folder cannot be renamed or removed while
// the handle is open.
HANDLE OpenFolder(const std::wstring& path, DWORD access)
{
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW return a handle to a directory at all.
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// The volume serial number plus the 64-bit file index identify a directory whatever path leads to
// it. A new folder made at the same path after the old one was moved away gets a different index.
bool SameDirectory(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b)
{
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

// Only the hold ends here; the folder itself is deleted only by Remove.
HeldFolder::~HeldFolder()
{
    Release();
}

void HeldFolder::Release()
{
    // Calling Release twice is harmless. m_path and m_identity are kept so that Remove can reopen
    // the folder after releasing it.
    if (m_handle != INVALID_HANDLE_VALUE) CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
}

FolderVerdict HeldFolder::CreateOrTake(const std::wstring& path)
{
    // Any earlier hold is dropped first, so a call that fails leaves nothing held.
    Release();
    NewFolderSecurity security;
    if (security.attributes() == nullptr) return FolderVerdict::CannotCreate;
    // An existing entry is not an error here: it falls through to Take, which judges whatever is
    // there (folder, file or link) and keeps its own access list.
    if (!CreateDirectoryW(path.c_str(), security.attributes()) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return FolderVerdict::CannotCreate;
    }
    return Take(path);
}

bool HeldFolder::CreateFresh(const std::wstring& base)
{
    Release();
    NewFolderSecurity security;
    if (security.attributes() == nullptr) return false;
    for (int attempt = 0; attempt < kFreshNameTries; ++attempt) {
        unsigned int random = 0;
        if (rand_s(&random) != 0) return false;
        wchar_t suffix[16];
        // "%08X" gives exactly eight upper-case hexadecimal digits, zero-padded, so random 0x1A2B
        // becomes "-00001A2B", nine characters plus the terminator.
        std::swprintf(suffix, 16, L"-%08X", random);
        const std::wstring path = base + suffix;
        if (!CreateDirectoryW(path.c_str(), security.attributes())) {
            if (GetLastError() == ERROR_ALREADY_EXISTS) continue;  // someone else's: never taken
            return false;
        }
        // When the folder just created fails the check, it is removed again (RemoveDirectoryW only
        // deletes it while empty), and no further name is tried.
        if (Take(path) == FolderVerdict::Safe) return true;
        RemoveDirectoryW(path.c_str());
        return false;
    }
    return false;
}

FolderVerdict HeldFolder::Take(const std::wstring& path)
{
    // A link shows in the attributes of its path; Wine shows it only there, Windows also on the handle below.
    FolderVerdict verdict = FolderVerdict::Safe;
    // Checking by path first catches a link where only the path's attributes show it.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FolderVerdict::CannotOpen;
    if (IsLinkOrFile(attributes, verdict)) return verdict;

    // READ_CONTROL is needed to read the owner and access list with GetSecurityInfo;
    // FILE_READ_ATTRIBUTES is needed for GetFileInformationByHandle.
    HANDLE handle = OpenFolder(path, READ_CONTROL | FILE_READ_ATTRIBUTES);
    if (handle == INVALID_HANDLE_VALUE) return FolderVerdict::CannotOpen;
    BY_HANDLE_FILE_INFORMATION identity = {};
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The attributes are checked again on the handle, because the path may have been replaced
    // between GetFileAttributesW and CreateFileW; the handle's attributes describe what is
    // actually held.
    if (!GetFileInformationByHandle(handle, &identity)) {
        verdict = FolderVerdict::CannotOpen;
    } else if (!IsLinkOrFile(identity.dwFileAttributes, verdict)) {
        if (GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
            verdict = FolderVerdict::CannotOpen;
        } else {
            // The account SID is passed to JudgeFolderSecurity as returned and is freed only when
            // it is non-null.
            PSID self = CurrentAccountSid();
            verdict = JudgeFolderSecurity(descriptor, self);
            if (self != nullptr) LocalFree(self);
        }
    }
    if (descriptor != nullptr) LocalFree(descriptor);
    // Every verdict other than Safe closes the handle, so nothing stays held and the members are
    // left untouched.
    if (verdict != FolderVerdict::Safe) {
        CloseHandle(handle);
        return verdict;
    }
    // The identity is stored so that Remove can tell the checked directory from whatever sits at
    // m_path later.
    m_handle = handle;
    m_path = path;
    m_identity = identity;
    return FolderVerdict::Safe;
}

bool HeldFolder::Remove()
{
    // When nothing is held, false is returned; since the hold ends below, a second Remove also
    // returns false.
    if (!IsHeld()) return false;
    // The hold must end first: it was opened without sharing deletion, so opening with DELETE
    // access while it is still open would fail with a sharing violation.
    Release();
    // An installer that has just ended may still hold the folder for a moment (its handles are closed shortly
    // after the process is signalled), which shows as a sharing violation; that is waited out for a second.
    for (int attempt = 0; attempt < kRemoveTries; ++attempt) {
        // Because OpenFolder opens a link itself rather than its target, a link now at the path is
        // never followed to its target.
        HANDLE handle = OpenFolder(m_path, DELETE | FILE_READ_ATTRIBUTES);
        if (handle == INVALID_HANDLE_VALUE) {
            // Any error other than a sharing violation, such as the path no longer existing, ends
            // the attempt at once with false.
            if (GetLastError() != ERROR_SHARING_VIOLATION) return false;
            Sleep(kRemoveRetryMs);
            continue;
        }
        BY_HANDLE_FILE_INFORMATION identity = {};
        bool removed = false;
        // Only the same directory, still not a reparse point, is marked for deletion; anything
        // else is closed and false is returned without retrying.
        if (GetFileInformationByHandle(handle, &identity) && SameDirectory(identity, m_identity) &&
            !(identity.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            // Marking with TRUE deletes the directory when the handle closes; the call fails for a
            // directory that still has entries, so such a folder stays.
            FILE_DISPOSITION_INFO disposition = {TRUE};
            removed =
                SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) != FALSE;
        }
        CloseHandle(handle);
        // The loop only repeats while opening hits sharing violations; once a handle is obtained,
        // its outcome is final.
        return removed;
    }
    return false;
}
