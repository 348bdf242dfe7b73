// A file just written from a resource, checked byte for byte against it and held open so that nobody can
// change, replace or delete it while it is in use. The work folder lies where other accounts may write, so
// only files that pass this check are run or loaded.
#pragma once

#include <windows.h>

#include <string>

class VerifiedFile {
public:
    VerifiedFile(int resourceId, const std::wstring& path);
    ~VerifiedFile();
    VerifiedFile(const VerifiedFile&) = delete;
    VerifiedFile& operator=(const VerifiedFile&) = delete;

    // True when the file holds exactly the resource's bytes.
    bool IsVerified() const { return verified_; }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
    bool verified_ = false;
};
