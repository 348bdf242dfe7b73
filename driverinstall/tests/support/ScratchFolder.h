// A fresh folder under the temporary folder, deleted with its contents at the end of the test.
#pragma once

#include <string>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::wstring& tag);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& path() const { return path_; }
    std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_;
};

// Deletes a folder and everything in it; true when it is gone.
bool DeleteTree(const std::wstring& folder);
bool FileExists(const std::wstring& path);
bool CopyFileTo(const std::wstring& source, const std::wstring& target);
bool WriteBytes(const std::wstring& path, const std::string& bytes);
std::string ReadBytes(const std::wstring& path);

// A build product placed next to the test programs (in the "artifacts" folder).
std::wstring ArtifactPath(const std::wstring& name);
