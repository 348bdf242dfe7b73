/*
 * Runs one side's calibration-sheet check. ToleranceScope sets the link's timing-mark tolerance;
 * the marks are then acquired, located and, if asked, filtered. Count, skew and, if asked,
 * identification are tested in that order, and the check stops at the first failure with its
 * message. The side's mark-count global is written as soon as the acquisition succeeds, and the
 * marks' rows and columns go into g_TimingMarkTables once skew passes. The four factory functions
 * only fill TimingMarkCheck with each sheet's settings.
 */
#include "CalibrationChecks.h"

#include <limits.h>
#include <stdio.h>

#include "CalibrationState.h"
#include "Feedlink.h"
#include "ScannerState.h"
#include "TimingMarks.h"

namespace {

// Sets the timing-mark tolerance for the acquisition and puts the saved value back when the check ends.
class ToleranceScope {
public:
    // Reads the current tolerance into m_saved before overwriting it; if the read leaves m_saved
    // untouched, it stays kNoValue and the destructor restores nothing.
    ToleranceScope()
    {
        FlxGetTuneParams(nullptr, FLX_TUNE_TM_TOLERANCE, &m_saved, 0, 0);
        FlxSetTuneParams(0, FLX_TUNE_TM_TOLERANCE, CALIBRATION_TM_TOLERANCE);
    }
    ~ToleranceScope()
    {
        // A link that gave no value back has nothing to restore.
        if (m_saved != kNoValue) FlxSetTuneParams(0, FLX_TUNE_TM_TOLERANCE, m_saved);
    }
    // Not copyable, so the saved value is put back exactly once.
    ToleranceScope(const ToleranceScope&) = delete;
    ToleranceScope& operator=(const ToleranceScope&) = delete;

private:
    static const int kNoValue = INT_MIN;
    int m_saved = kNoValue;
};

std::string SideText(int head, const char* what)
{
    return std::string(head == 0 ? "Top" : "Bottom") + " side " + what;
}

// Builds the count message in a 160-byte buffer; head 1, expected 11, actual 9 gives "Bottom side
// timing mark count error." followed by both counts.
std::string CountText(int head, int expected, int actual)
{
    char text[160];
    snprintf(
        text, sizeof text,
        "%s side timing mark count error. \r\n\r\nExpected timing mark count = %d\r\nActual timing mark count = %d",
        head == 0 ? "Top" : "Bottom", expected, actual);
    return text;
}

}  // namespace

int RunTimingMarkCheck(const TimingMarkCheck& check, std::string& message)
{
    message.clear();
    // Any head other than 0 counts as the bottom side, and count aliases that side's global so
    // later steps update it in place.
    const int head = check.head == 0 ? 0 : 1;
    int& count = head == 0 ? g_nTopMarkCount : g_nBottomMarkCount;
    // Declared before the acquisition so the tolerance is in force for it and is restored on each
    // return below.
    ToleranceScope tolerance;

    const int word = AcquireTM(0, head);
    if (FlxStatusOf(word) != FLX_STATUS_DONE) {
        message = SideText(head, "timing mark acquisition failure.");
        return 0;
    }
    count = FlxCodeOf(word);
    if (GetTMPositions(0, head, g_aTMPositions) == 0) {
        message = SideText(head, "timing mark position error.");
        return 0;
    }
    if (check.filter) FilterTimingMarks(0, head, count);
    if (count != check.marks) {
        message = CountText(head, check.marks, count);
        return 0;
    }
    if (TimingMarkSkew(count) > CALIBRATION_MAX_SKEW) {
        message = SideText(head, "timing mark skew error.");
        return 0;
    }
    int* rows = head == 0 ? g_TimingMarkTables.topRows : g_TimingMarkTables.bottomRows;
    int* columns = head == 0 ? g_TimingMarkTables.topColumns : g_TimingMarkTables.bottomColumns;
    for (int i = 0; i < count && i < TIMING_MARK_TABLE_SIZE; ++i) {
        rows[i] = g_aTMPositions[i].nRow;
        columns[i] = g_aTMPositions[i].nColumn;
    }
    // Identification runs after the tables are filled, so a failure here still leaves this side's
    // new marks in them.
    if (check.identify && !MarksIdentified(head)) {
        message = SideText(head, "identification error.");
        return 0;
    }
    return 1;
}

TimingMarkCheck CalibTopMarksCheck()
{
    return TimingMarkCheck{0, 11, true, true};
}
TimingMarkCheck CalibBottomMarksCheck()
{
    return TimingMarkCheck{1, 11, true, true};
}
TimingMarkCheck TopMarks35Check()
{
    return TimingMarkCheck{0, 35, false, false};
}
TimingMarkCheck BottomMarks35Check()
{
    return TimingMarkCheck{1, 35, true, false};
}
