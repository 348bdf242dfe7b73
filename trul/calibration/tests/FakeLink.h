// A scripted scanner link for the native tests: the timing-mark operations and tune parameter 7 answer from
// this record, and every beep is counted.
#pragma once

#include <vector>

#include "Feedlink.h"

struct FakeLink {
    int acquireWord[2] = {0, 0};         // AcquireTM's answer per head
    std::vector<FLXTMPOS> positions[2];  // what GetTMPositions stores
    int positionsResult = 1;             // GetTMPositions' answer
    std::vector<int> thresholds[2];      // GetTMThresholds: entry i + 1 for mark i (entry 0 unused)
    int marksBuffer = 0;                 // the buffer index the marks lie in: another index gets no thresholds
    int tolerance = 6;                   // tune parameter 7
    bool toleranceReadable = true;       // FlxGetTuneParams gives the value back
    int toleranceAtAcquire = -1;         // tune parameter 7 when AcquireTM ran
    std::vector<int> toleranceWrites;    // values FlxSetTuneParams(.., 7, ..) received
    int thresholdCalls = 0;
    int lastThresholdIndex = -1;
    int beeps = 0;
};

extern FakeLink g_fakeLink;

// A fresh link with both heads' positions and thresholds: count marks of threshold 90, acquired (status 1).
void ResetFakeLink();
void ScriptMarks(int head, const std::vector<FLXTMPOS>& marks, int threshold = 90);
