/*
 * The extern "C" link entry points answer from the global g_fakeLink record and also note how they
 * were called; SimpleBeep only counts beeps. A test scripts the record, typically with
 * ScriptMarks, before running a check, and ResetFakeLink replaces every field with its default.
 */
#include "FakeLink.h"

#include "BeepFlag.h"

FakeLink g_fakeLink;

void ResetFakeLink()
{
    g_fakeLink = FakeLink();
}

void ScriptMarks(int head, const std::vector<FLXTMPOS>& marks, int threshold)
{
    g_fakeLink.positions[head] = marks;
    // The thresholds hold one more entry than there are marks, because entry 0 is unused and mark
    // i reads entry i + 1.
    g_fakeLink.thresholds[head].assign(marks.size() + 1, threshold);
    g_fakeLink.acquireWord[head] = FlxMakeStatusWord(FLX_STATUS_DONE, (int)marks.size());
}

extern "C" {

int AcquireTM(int, int head)
{
    g_fakeLink.toleranceAtAcquire = g_fakeLink.tolerance;
    // Any head other than 0 is answered as head 1. The current tolerance is recorded so tests can
    // see the value in force during acquisition.
    return g_fakeLink.acquireWord[head == 0 ? 0 : 1];
}

int GetTMPositions(int, int head, FLXTMPOS* positions)
{
    // An answer of 0 copies no positions at all.
    if (g_fakeLink.positionsResult == 0) return 0;
    const std::vector<FLXTMPOS>& marks = g_fakeLink.positions[head == 0 ? 0 : 1];
    // At most 101 positions are copied into the caller's array.
    for (size_t i = 0; i < marks.size() && i < 101; ++i) positions[i] = marks[i];
    return g_fakeLink.positionsResult;
}

void GetTMThresholds(int n, int head, int* thresholds)
{
    ++g_fakeLink.thresholdCalls;
    g_fakeLink.lastThresholdIndex = n;
    // Thresholds are copied only when the requested index equals marksBuffer, but every call is
    // still counted.
    if (n != g_fakeLink.marksBuffer) return;
    const std::vector<int>& table = g_fakeLink.thresholds[head == 0 ? 0 : 1];
    for (size_t i = 0; i < table.size() && i < 251; ++i) thresholds[i] = table[i];
}

void FlxGetTuneParams(FLXDATA*, int param, int* value, int, int)
{
    if (param == FLX_TUNE_TM_TOLERANCE && g_fakeLink.toleranceReadable) *value = g_fakeLink.tolerance;
}

int FlxSetTuneParams(int, int param, int value)
{
    // Only the tolerance parameter is recorded; any other parameter returns 1 and changes nothing.
    if (param != FLX_TUNE_TM_TOLERANCE) return 1;
    g_fakeLink.tolerance = value;
    g_fakeLink.toleranceWrites.push_back(value);
    return 0;
}

}  // extern "C"

void SimpleBeep()
{
    ++g_fakeLink.beeps;
}
