// Records the program's calls of Sleep on the test's thread instead of sleeping: the test program's import of
// Sleep is pointed at a recorder for the recorder's lifetime. Each call keeps its length and where the scanner
// link's call log stood at that moment, so a test can tell between which scanner calls a pause was made.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

class ImportPatch;

namespace trul::testing {

struct RecordedSleep {
    DWORD milliseconds;
    size_t callLogLength;  // characters of the call log before the pause
};

class SleepRecorder {
public:
    SleepRecorder();
    ~SleepRecorder();
    SleepRecorder(const SleepRecorder&) = delete;
    SleepRecorder& operator=(const SleepRecorder&) = delete;

    const std::vector<RecordedSleep>& Calls() const { return m_calls; }
    // How many pauses of exactly this length were asked for.
    size_t Count(DWORD milliseconds) const;
    // Whether the program's import of Sleep could be redirected.
    bool Installed() const;

private:
    static void WINAPI RecordSleep(DWORD milliseconds);

    std::vector<RecordedSleep> m_calls;
    std::unique_ptr<ImportPatch> m_patch;
};

}  // namespace trul::testing
