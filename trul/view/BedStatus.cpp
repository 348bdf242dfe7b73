// SKELETON: bed-status placeholders until the display and report are written.
#include "BedStatus.h"

unsigned char g_abBedStatusMask[20] = {};

void ShowBedStatus(const FLXBEDSTATUS&) {}
int ReportBedConditions(int) { return 1; }
void InitBedStatusMasks() {}
void MapCountToWindow(int n, int& low, int& high) { low = high = n; }
