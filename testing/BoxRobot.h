// The in-process robot: a thread CBT hook (HCBT_ACTIVATE) that records each dialog box the moment it is
// first activated and answers it from a script, as a user would. A box without a scripted answer is
// recorded as unexpected and cancelled, so a test never hangs on it.
#pragma once

#include "BoxReading.h"

#include <deque>
#include <functional>
#include <set>

namespace trul::testing {

class BoxRobot {
public:
    // What to do with one box: return the id of the button to press, or 0 to leave the box alone.
    using Action = std::function<int(HWND box, const SeenBox& seen)>;

    BoxRobot();
    ~BoxRobot();
    BoxRobot(const BoxRobot&) = delete;
    BoxRobot& operator=(const BoxRobot&) = delete;

    // The next box gets this button pressed.
    BoxRobot& Press(int id);
    // The next box is handled by the action (fill in controls, tick boxes, then name the button).
    BoxRobot& Then(Action action);
    // The next box is recorded and left open (a modeless window the test closes itself).
    BoxRobot& Leave();

    const std::vector<SeenBox>& Seen() const { return m_seen; }
    size_t Count() const { return m_seen.size(); }
    const SeenBox& Last() const { return m_seen.back(); }
    // Boxes that arrived with no scripted answer left.
    size_t Unexpected() const { return m_unexpected; }
    size_t Pending() const { return m_script.size(); }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    void OnActivate(HWND window);

    HHOOK m_hook;
    std::deque<Action> m_script;
    std::vector<SeenBox> m_seen;
    std::set<HWND> m_handled;
    size_t m_unexpected;
};

}  // namespace trul::testing
