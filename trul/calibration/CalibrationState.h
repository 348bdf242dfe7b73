// What the calibration-sheet checks and the samplers keep between calls: the mark counts of each side, the
// marks of the last passing check, the block samples and the beep flag. Plain globals of the user-interface
// thread, never locked.
#pragma once

enum {
    TIMING_MARK_TABLE_SIZE = 101,   // marks a side's tables hold, mark 1 at index 0
    MARK_SAMPLE_COUNT = 100,        // block samples per head
    TM_THRESHOLD_TABLE_SIZE = 251,  // room given to GetTMThresholds (entry i + 1 belongs to mark i)
};

// Rows and columns of the marks that passed the last calibration check of each side.
struct TimingMarkTables {
    int topRows[TIMING_MARK_TABLE_SIZE];
    int topColumns[TIMING_MARK_TABLE_SIZE];
    int bottomRows[TIMING_MARK_TABLE_SIZE];
    int bottomColumns[TIMING_MARK_TABLE_SIZE];
};
extern TimingMarkTables g_TimingMarkTables;

// Marks the last acquisition of each side found and the filter kept.
extern int g_nTopMarkCount;
extern int g_nBottomMarkCount;

// Block means: along one mark (SampleAlongMark) and along five marks (SampleAlongMarks); head 0 first.
extern int g_aMarkSamples[2][MARK_SAMPLE_COUNT];
extern int g_aMarkGroupSamples[2][MARK_SAMPLE_COUNT];

// Set by ArmOrBeep, cleared by DisarmBeep.
extern int g_bBeepArmed;

// Everything back to its process-start value (zero).
void ResetCalibrationState();
