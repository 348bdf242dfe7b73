/*
 * Hooks CBT events on the constructing thread and answers each of that thread's dialog boxes once,
 * at first activation, with the next scripted action.
 */
#include "BoxRobot.h"

namespace trul::testing {

namespace {

// The hook callback is static, so it finds its robot through this per-thread pointer. The robot
// constructed last on the thread receives the events.
thread_local BoxRobot* t_robot = nullptr;

bool IsDialogBox(HWND window)
{
    char name[32] = {};
    GetClassNameA(window, name, sizeof(name));
    return lstrcmpA(name, "#32770") == 0;
}

}  // namespace

BoxRobot::BoxRobot() : m_hook(nullptr), m_unexpected(0)
{
    t_robot = this;
    m_hook = SetWindowsHookExA(WH_CBT, &BoxRobot::Hook, nullptr, GetCurrentThreadId());
}

BoxRobot::~BoxRobot()
{
    if (m_hook != nullptr) UnhookWindowsHookEx(m_hook);
    if (t_robot == this) t_robot = nullptr;
}

BoxRobot& BoxRobot::Press(int id)
{
    m_script.push_back([id](HWND, const SeenBox&) { return id; });
    return *this;
}

BoxRobot& BoxRobot::Then(Action action)
{
    m_script.push_back(std::move(action));
    return *this;
}

BoxRobot& BoxRobot::Leave()
{
    m_script.push_back([](HWND, const SeenBox&) { return 0; });
    return *this;
}

LRESULT CALLBACK BoxRobot::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    BoxRobot* robot = t_robot;
    if (robot != nullptr) {
        // A destroyed window leaves m_handled, so a later box that reuses the handle is answered
        // again.
        if (code == HCBT_ACTIVATE) robot->OnActivate(reinterpret_cast<HWND>(wParam));
        else if (code == HCBT_DESTROYWND)
            robot->m_handled.erase(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(robot != nullptr ? robot->m_hook : nullptr, code, wParam, lParam);
}

void BoxRobot::OnActivate(HWND window)
{
    // Only this thread's boxes: activation of another program's window can reach this thread's hook too.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return;
    if (!IsDialogBox(window) || !m_handled.insert(window).second) return;
    m_seen.push_back(InspectBox(window));
    const SeenBox& seen = m_seen.back();
    int button = 0;
    if (!m_script.empty()) {
        Action action = std::move(m_script.front());
        m_script.pop_front();
        button = action(window, seen);
    } else {
        ++m_unexpected;
        // An unscripted box is cancelled, or confirmed with OK when it has no Cancel button. An
        // action returning 0 leaves the box open.
        button = GetDlgItem(window, IDCANCEL) != nullptr ? IDCANCEL : IDOK;
    }
    if (button != 0) PressButton(window, button);
}

}  // namespace trul::testing
