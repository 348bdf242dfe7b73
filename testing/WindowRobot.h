// The out-of-process robot: watches the top-level windows of a running program, records each dialog box
// the first time it is visible and answers it from a script. A box with no scripted answer left is
// recorded as unexpected and cancelled.
#pragma once

#include "BoxReading.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace trul::testing {

class WindowRobot {
public:
    using Action = std::function<int(HWND box, const SeenBox& seen)>;

    explicit WindowRobot(DWORD processId);
    ~WindowRobot();
    WindowRobot(const WindowRobot&) = delete;
    WindowRobot& operator=(const WindowRobot&) = delete;

    WindowRobot& Press(int id);
    WindowRobot& Then(Action action);
    void Start();
    void Stop();

    std::vector<SeenBox> Seen() const;
    size_t Unexpected() const;
    // Waits until that many boxes were seen; false after the time-out.
    bool WaitForBoxes(size_t count, DWORD timeoutMs) const;
    // One top-level window of the watched enumeration (called from the watching thread).
    void VisitForEnum(HWND window);

private:
    void Watch();
    void Visit(HWND window);

    DWORD m_processId;
    std::atomic<bool> m_running;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::deque<Action> m_script;
    std::vector<SeenBox> m_seen;
    std::set<HWND> m_handled;
    size_t m_unexpected;
};

}  // namespace trul::testing
