/*
 * Redirects the program's import of kernel32's Sleep to RecordSleep for as long as the recorder
 * lives. Calls made on the thread that built the recorder are appended to the latest recorder
 * instead of sleeping. Each recorded call keeps how long the scanner link's call log was at that
 * moment. Calls from any other thread, or made while no recorder exists, go to the real Sleep.
 */
#include "SleepRecorder.h"

#include "FeedlinkSim.h"
#include "ImportPatch.h"

namespace trul::testing {

namespace {

using SleepFn = void(WINAPI*)(DWORD);

SleepRecorder* g_recorder = nullptr;
DWORD g_recorderThread = 0;
SleepFn g_realSleep = nullptr;

}  // namespace

SleepRecorder::SleepRecorder()
{
    g_realSleep = reinterpret_cast<SleepFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "Sleep")));
    g_recorder = this;
    g_recorderThread = ::GetCurrentThreadId();
    // The patch is installed only when the real Sleep was found, because RecordSleep forwards
    // calls from other threads through g_realSleep.
    if (g_realSleep != nullptr)
        m_patch = std::make_unique<ImportPatch>("kernel32.dll", "Sleep", reinterpret_cast<void*>(&RecordSleep));
}

SleepRecorder::~SleepRecorder()
{
    m_patch.reset();
    g_recorder = nullptr;
}

bool SleepRecorder::Installed() const
{
    return m_patch != nullptr && m_patch->Active();
}

size_t SleepRecorder::Count(DWORD milliseconds) const
{
    size_t n = 0;
    for (const RecordedSleep& call : m_calls) n += call.milliseconds == milliseconds ? 1 : 0;
    return n;
}

void WINAPI SleepRecorder::RecordSleep(DWORD milliseconds)
{
    if (g_recorder == nullptr || ::GetCurrentThreadId() != g_recorderThread) {
        g_realSleep(milliseconds);
        return;
    }
    // Called with no buffer, FeedlinkSimCallLog gives the log's current length; a negative result
    // is recorded as 0.
    const int length = FeedlinkSimCallLog(nullptr, 0);
    g_recorder->m_calls.push_back({milliseconds, static_cast<size_t>(length > 0 ? length : 0)});
}

}  // namespace trul::testing
