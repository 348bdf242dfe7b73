// The scanner's bed status in the status bar (pane 0 and pane 1) and the bed-condition report.
#pragma once

#include "Feedlink.h"

#include <string>

// Attention masks of the report, one per status byte: a condition is reported only when a byte has a bit set
// that its mask also has. All 0 until InitBedStatusMasks fills them for the family.
enum { BED_STATUS_MASK_COUNT = 18 };
extern unsigned char g_abBedStatusMask[BED_STATUS_MASK_COUNT];

// The text of the last bed-condition report (emptied at the start of every report that reads the status).
enum { BED_REPORT_SIZE = 6000 };
extern char g_szBedReport[BED_REPORT_SIZE];

// Status-bar pane 0 ("Bed Status: ...") and pane 1 (the sheet thickness) for the status and the family.
std::string BedStatusPaneText(const FLXBEDSTATUS& status);
std::string ThicknessPaneText();

// Shows the status in the main window's status bar: pane 0 the status bytes, pane 1 the thickness.
void ShowBedStatus(const FLXBEDSTATUS& status);
// Pane 0 of the main window's status bar tells that the bed status could not be read.
void ShowBedStatusReadFailure();
// 1 nothing to report (or the family's check is not pending), 0 a report or a status-read failure was shown.
// A TWAIN scanning-system failure ends the process with exit code 1 after its message.
int ReportBedConditions(int mode);
void InitBedStatusMasks();
void MapCountToWindow(int n, int& low, int& high);
