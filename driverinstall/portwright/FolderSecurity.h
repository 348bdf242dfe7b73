// Whether a folder may serve as the work folder, in which the actions write, run and delete with the
// installer's rights: only a folder that no other account can have prepared or can change.
#pragma once

#include <windows.h>

enum class FolderVerdict {
    Safe,
    CannotCreate,    // neither there nor creatable
    CannotOpen,      // there, but it cannot be opened or its security cannot be read
    NotADirectory,   // a file of that name
    ReparsePoint,    // a link or junction, which may lead anywhere
    ForeignOwner,    // owned by someone other than the administrators, the system or this action's account
    OthersMayWrite,  // its access list lets other accounts add, change or delete entries or change the list
};

// The reason as the installer's log shows it ("it is a link or junction").
const wchar_t* DescribeVerdict(FolderVerdict verdict);

// Judges a folder's owner and access list. Trusted are the system, the administrators, the installer service
// and `self` (the account the action runs as); every other account, and an access list that is missing (which
// grants everyone everything), makes the folder unsafe as soon as it is allowed any right to write.
FolderVerdict JudgeFolderSecurity(PSECURITY_DESCRIPTOR descriptor, PSID self);

// The account this thread acts as (its impersonation token, else the process token); null when unknown.
// Freed with LocalFree.
PSID CurrentAccountSid();

// The security descriptor of a new work folder: full control for the system and the administrators only,
// nothing inherited from the parent. Freed with LocalFree; null on failure.
PSECURITY_DESCRIPTOR NewWorkFolderSecurity();
