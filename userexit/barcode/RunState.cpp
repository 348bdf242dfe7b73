// The run state's plain values; its objects (the received texts and the status window) are constructed with
// the library's other static objects, in ModuleObjects.cpp.
#include "RunState.h"

const EXPECTED_LABEL* g_pExpectedLabels = nullptr;
int g_nLabelCount = 0;
int g_nSheetsScanned = 0;
int g_nSheetsInError = 0;
int g_nWrappedSheets = 0;
int g_anLabelErrors[MAX_LABELS] = {};
int g_abLabelMissing[MAX_LABELS] = {};
int g_abLabelOutOfOrder[MAX_LABELS] = {};
int g_bStopOnError = 0;
int g_bSummaryMode = 0;
int g_nSaveMode = SAVE_NONE;
FILE* g_pLabelFile = nullptr;
