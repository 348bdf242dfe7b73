#include "SleepRecorder.h"

#include "FeedlinkSim.h"

namespace trul::testing {

namespace {

using SleepFn = void(WINAPI*)(DWORD);

SleepRecorder* g_recorder = nullptr;
DWORD g_recorderThread = 0;
SleepFn g_realSleep = nullptr;

// Every import-table slot of this program that holds target gets replacement.
int PatchImports(void* target, void* replacement)
{
    auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleA(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress == 0) return 0;
    int patched = 0;
    for (auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); desc->Name != 0; ++desc) {
        for (auto* slot = reinterpret_cast<void**>(base + desc->FirstThunk); *slot != nullptr; ++slot) {
            if (*slot != target) continue;
            DWORD old = 0;
            ::VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &old);
            *slot = replacement;
            ::VirtualProtect(slot, sizeof(void*), old, &old);
            ++patched;
        }
    }
    return patched;
}

}  // namespace

SleepRecorder::SleepRecorder()
{
    g_realSleep = reinterpret_cast<SleepFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "Sleep")));
    g_recorder = this;
    g_recorderThread = ::GetCurrentThreadId();
    m_patched = g_realSleep != nullptr &&
                PatchImports(reinterpret_cast<void*>(g_realSleep), reinterpret_cast<void*>(&RecordSleep)) > 0;
}

SleepRecorder::~SleepRecorder()
{
    if (m_patched) PatchImports(reinterpret_cast<void*>(&RecordSleep), reinterpret_cast<void*>(g_realSleep));
    g_recorder = nullptr;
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
    const int length = FeedlinkSimCallLog(nullptr, 0);
    g_recorder->m_calls.push_back({milliseconds, static_cast<size_t>(length > 0 ? length : 0)});
}

}  // namespace trul::testing
