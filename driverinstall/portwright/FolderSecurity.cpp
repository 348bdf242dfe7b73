#include "FolderSecurity.h"

#include <sddl.h>

namespace {

// Rights over a folder that let an account plant, change or remove what is in it, or take it over.
constexpr ACCESS_MASK kWriteRights = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_WRITE_EA | FILE_DELETE_CHILD |
                                     FILE_WRITE_ATTRIBUTES | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE |
                                     GENERIC_ALL | MAXIMUM_ALLOWED;

bool IsWellKnown(PSID sid, WELL_KNOWN_SID_TYPE type)
{
    return IsWellKnownSid(sid, type) != FALSE;
}

bool IsInstallerService(PSID sid)
{
    // The account of the Windows Modules Installer service, which owns system files.
    PSID service = nullptr;
    if (!ConvertStringSidToSidW(L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464", &service)) {
        return false;
    }
    const bool same = EqualSid(sid, service) != FALSE;
    LocalFree(service);
    return same;
}

bool IsTrustedOwner(PSID sid, PSID self)
{
    return IsWellKnown(sid, WinLocalSystemSid) || IsWellKnown(sid, WinBuiltinAdministratorsSid) ||
           IsInstallerService(sid) || (self != nullptr && EqualSid(sid, self));
}

bool IsTrustedTrustee(PSID sid, PSID self)
{
    // "Creator owner" stands for whoever creates an entry, which only a trusted account can do here.
    return IsTrustedOwner(sid, self) || IsWellKnown(sid, WinCreatorOwnerSid);
}

}  // namespace

const wchar_t* DescribeVerdict(FolderVerdict verdict)
{
    switch (verdict) {
    case FolderVerdict::Safe: return L"it is safe";
    case FolderVerdict::CannotCreate: return L"it cannot be created";
    case FolderVerdict::CannotOpen: return L"it cannot be opened or its security cannot be read";
    case FolderVerdict::NotADirectory: return L"it is not a folder";
    case FolderVerdict::ReparsePoint: return L"it is a link or junction";
    case FolderVerdict::ForeignOwner: return L"it is not owned by the administrators or the system";
    case FolderVerdict::OthersMayWrite: return L"other accounts may write to it";
    }
    return L"it is not safe";
}

FolderVerdict JudgeFolderSecurity(PSECURITY_DESCRIPTOR descriptor, PSID self)
{
    if (descriptor == nullptr) return FolderVerdict::CannotOpen;
    PSID owner = nullptr;
    BOOL ownerDefaulted = FALSE;
    if (!GetSecurityDescriptorOwner(descriptor, &owner, &ownerDefaulted) || owner == nullptr) {
        return FolderVerdict::CannotOpen;
    }
    if (!IsTrustedOwner(owner, self)) return FolderVerdict::ForeignOwner;

    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    if (!GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted)) return FolderVerdict::CannotOpen;
    if (!present || dacl == nullptr) return FolderVerdict::OthersMayWrite;  // no access list: everyone may

    ACL_SIZE_INFORMATION size = {};
    if (!GetAclInformation(dacl, &size, sizeof size, AclSizeInformation)) return FolderVerdict::CannotOpen;
    for (DWORD i = 0; i < size.AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(dacl, i, &entry)) return FolderVerdict::CannotOpen;
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        // Denials only take rights away. Entries that only pass to new children count too: what this action
        // writes into the folder would inherit them.
        if (header->AceType == ACCESS_DENIED_ACE_TYPE || header->AceType == ACCESS_DENIED_CALLBACK_ACE_TYPE ||
            header->AceType == ACCESS_DENIED_OBJECT_ACE_TYPE ||
            header->AceType == ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE) {
            continue;
        }
        if (header->AceType == ACCESS_ALLOWED_ACE_TYPE || header->AceType == ACCESS_ALLOWED_CALLBACK_ACE_TYPE) {
            const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
            PSID trustee = const_cast<DWORD*>(&allowed->SidStart);
            if ((allowed->Mask & kWriteRights) != 0 && !IsTrustedTrustee(trustee, self)) {
                return FolderVerdict::OthersMayWrite;
            }
            continue;
        }
        // Any other kind of entry that grants writing is not understood here, and so not trusted.
        const auto* other = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        if ((other->Mask & kWriteRights) != 0) return FolderVerdict::OthersMayWrite;
    }
    return FolderVerdict::Safe;
}

PSID CurrentAccountSid()
{
    HANDLE token = nullptr;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) &&
        !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return nullptr;
    }
    DWORD needed = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &needed);
    PSID copy = nullptr;
    if (needed > 0) {
        auto* user = static_cast<TOKEN_USER*>(LocalAlloc(LPTR, needed));
        if (user != nullptr && GetTokenInformation(token, TokenUser, user, needed, &needed)) {
            const DWORD length = GetLengthSid(user->User.Sid);
            copy = LocalAlloc(LPTR, length);
            if (copy != nullptr && !CopySid(length, copy, user->User.Sid)) {
                LocalFree(copy);
                copy = nullptr;
            }
        }
        LocalFree(user);
    }
    CloseHandle(token);
    return copy;
}

PSECURITY_DESCRIPTOR NewWorkFolderSecurity()
{
    // P: protected, nothing inherited; OICI: files and folders created inside get the same two entries.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
        return nullptr;
    }
    return descriptor;
}
