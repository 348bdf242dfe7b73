// Points the machine's common application data folder somewhere else for the time of a test (the shell
// reads it from the "User Shell Folders" key), and puts the old setting back afterwards.
#pragma once

#include <string>

class CommonAppDataOverride {
public:
    explicit CommonAppDataOverride(const std::wstring& folder);
    ~CommonAppDataOverride();
    CommonAppDataOverride(const CommonAppDataOverride&) = delete;
    CommonAppDataOverride& operator=(const CommonAppDataOverride&) = delete;

private:
    std::wstring saved_;
    bool hadValue_ = false;
};

// The folder the shell gives now, empty when it gives none.
std::wstring CurrentCommonAppData();
