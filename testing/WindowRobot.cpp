/*
 * A watching thread polls every top-level window every 50 ms while running. For each visible
 * dialog-class window of the watched process, it acts once per window handle: under the mutex it
 * takes the next scripted action, or counts the box as unexpected. It then reads the box and picks
 * a button outside the lock, records the box, and presses the button. Start and Stop flip an
 * atomic flag, so repeated calls do nothing. The result readers take the same mutex as the
 * watcher.
 */
#include "WindowRobot.h"

namespace trul::testing {

WindowRobot::WindowRobot(DWORD processId) : m_processId(processId), m_running(false), m_unexpected(0) {}

WindowRobot::~WindowRobot()
{
    Stop();
}

WindowRobot& WindowRobot::Press(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A pressed id is stored as an action that ignores the box and returns that id.
    m_script.push_back([id](HWND, const SeenBox&) { return id; });
    return *this;
}

WindowRobot& WindowRobot::Then(Action action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.push_back(std::move(action));
    return *this;
}

void WindowRobot::Start()
{
    // exchange returns the old value, so a second Start while running starts no second thread.
    if (m_running.exchange(true)) return;
    m_thread = std::thread([this] { Watch(); });
}

void WindowRobot::Stop()
{
    if (!m_running.exchange(false)) return;
    if (m_thread.joinable()) m_thread.join();
}

std::vector<SeenBox> WindowRobot::Seen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seen;
}

size_t WindowRobot::Unexpected() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unexpected;
}

bool WindowRobot::WaitForBoxes(size_t count, DWORD timeoutMs) const
{
    DWORD start = GetTickCount();
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_seen.size() >= count) return true;
        }
        // Unsigned subtraction keeps the elapsed time right even when GetTickCount wraps.
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
}

namespace {

BOOL CALLBACK VisitWindow(HWND window, LPARAM robot)
{
    reinterpret_cast<WindowRobot*>(robot)->VisitForEnum(window);
    return TRUE;
}

}  // namespace

void WindowRobot::VisitForEnum(HWND window)
{
    Visit(window);
}

void WindowRobot::Watch()
{
    while (m_running) {
        EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(this));
        Sleep(50);
    }
}

void WindowRobot::Visit(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != m_processId || !IsWindowVisible(window)) return;
    char name[32] = {};
    GetClassNameA(window, name, sizeof(name));
    if (lstrcmpA(name, "#32770") != 0) return;
    Action action;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A window handle already in m_handled is skipped, so a box still open at the next poll
        // does not consume another scripted answer.
        if (!m_handled.insert(window).second) return;
        if (!m_script.empty()) {
            action = std::move(m_script.front());
            m_script.pop_front();
        } else {
            ++m_unexpected;
        }
    }
    SeenBox seen = InspectBox(window);
    // With no action the robot presses Cancel when the box has one, else OK; an action returning 0
    // leaves the box unanswered.
    int button = action ? action(window, seen) : (GetDlgItem(window, IDCANCEL) != nullptr ? IDCANCEL : IDOK);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The box is recorded only after its answer is chosen, so WaitForBoxes never counts a box
        // that has not been handled.
        m_seen.push_back(seen);
    }
    if (button != 0) PressButton(window, button);
}

}  // namespace trul::testing
