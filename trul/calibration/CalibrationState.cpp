/*
 * Defines the calibration globals, which are zero at process start; ResetCalibrationState zeroes
 * the tables, both counts, both sample arrays and the beep flag again.
 */
#include "CalibrationState.h"

#include <string.h>

TimingMarkTables g_TimingMarkTables;
int g_nTopMarkCount = 0;
int g_nBottomMarkCount = 0;
int g_aMarkSamples[2][MARK_SAMPLE_COUNT];
int g_aMarkGroupSamples[2][MARK_SAMPLE_COUNT];
int g_bBeepArmed = 0;

void ResetCalibrationState()
{
    memset(&g_TimingMarkTables, 0, sizeof g_TimingMarkTables);
    g_nTopMarkCount = 0;
    g_nBottomMarkCount = 0;
    memset(g_aMarkSamples, 0, sizeof g_aMarkSamples);
    memset(g_aMarkGroupSamples, 0, sizeof g_aMarkGroupSamples);
    g_bBeepArmed = 0;
}
