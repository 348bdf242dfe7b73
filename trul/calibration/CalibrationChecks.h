// The calibration-sheet checks without their message box: acquire a side's timing marks through the scanner
// link, thin them, and hold count, skew and (for 11 marks) the identification windows against the sheet. The
// Windows part (CalibrationSheetChecks.h) shows the message.
#pragma once

#include <string>

enum { CALIBRATION_MAX_SKEW = 5, CALIBRATION_TM_TOLERANCE = 10 };

struct TimingMarkCheck {
    int head;       // 0 top, 1 bottom
    int marks;      // the count the sheet must show
    bool filter;    // thin the marks with FilterTimingMarks first
    bool identify;  // mark 1 and mark 11 must lie in the identification windows
};

// 1 when the side passed (its marks are then in its TimingMarkTables), else 0 with the message to show.
// Tune parameter 7 is set to 10 for the acquisition and restored on every path.
int RunTimingMarkCheck(const TimingMarkCheck& check, std::string& message);

// The four checks' settings.
TimingMarkCheck CalibTopMarksCheck();     // head 0, 11 marks, filtered, identified
TimingMarkCheck CalibBottomMarksCheck();  // head 1, 11 marks, filtered, identified
TimingMarkCheck TopMarks35Check();        // head 0, 35 marks as acquired
TimingMarkCheck BottomMarks35Check();     // head 1, 35 marks, filtered
