// The work folder while an action uses it: a folder judged safe (see FolderSecurity.h) and held open, so that it
// cannot be renamed, deleted or replaced by a link until the action lets it go.
#pragma once

#include <windows.h>

#include <string>

#include "FolderSecurity.h"

class HeldFolder {
public:
    HeldFolder() = default;
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // Creates the folder with the access list of NewWorkFolderSecurity, or takes the one that is there when it
    // is safe. Anything else is left alone and the verdict says why.
    FolderVerdict CreateOrTake(const std::wstring& path);

    // Creates a folder of its own, "<base>-" and eight random hexadecimal digits, with the same access list.
    // The name is new: an existing folder of that name is never taken. False when none could be created.
    bool CreateFresh(const std::wstring& base);

    bool IsHeld() const { return m_handle != INVALID_HANDLE_VALUE; }
    const std::wstring& path() const { return m_path; }

    // Deletes the folder itself when it is empty, through a handle to the directory that was checked (not
    // whatever its path may lead to by then). Ends the hold either way; false when the folder stays.
    bool Remove();

private:
    FolderVerdict Take(const std::wstring& path);
    void Release();

    HANDLE m_handle = INVALID_HANDLE_VALUE;
    std::wstring m_path;
    BY_HANDLE_FILE_INFORMATION m_identity = {};
};
