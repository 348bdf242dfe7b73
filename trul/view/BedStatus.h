// The scanner's bed status in the status bar (pane 0 and pane 1) and the bed-condition report.
#pragma once

#include "Feedlink.h"

extern unsigned char g_abBedStatusMask[20];

void ShowBedStatus(const FLXBEDSTATUS& status);
// 1 nothing to report (or the family's check is not pending), 0 a report or a status-read failure was shown.
int ReportBedConditions(int mode);
void InitBedStatusMasks();
void MapCountToWindow(int n, int& low, int& high);
