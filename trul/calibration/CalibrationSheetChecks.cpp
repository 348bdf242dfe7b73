/*
 * Wraps each of the four checks in ShowOutcome, which runs the check and, on failure, shows its
 * message in an error box owned by the main window, or unowned when there is none; the check's 1
 * or 0 is passed back unchanged.
 */
#include "CalibrationSheetChecks.h"

#include <afxwin.h>

#include <string>

#include "CalibrationChecks.h"

namespace {

int ShowOutcome(const TimingMarkCheck& check)
{
    std::string message;
    const int result = RunTimingMarkCheck(check, message);
    if (result == 0) {
        CWnd* main = AfxGetMainWnd();
        ::MessageBoxA(main != nullptr ? main->GetSafeHwnd() : nullptr, message.c_str(), "Calibration Sheet Error!",
                      MB_ICONERROR);
    }
    return result;
}

}  // namespace

int CheckCalibTopMarks()
{
    return ShowOutcome(CalibTopMarksCheck());
}
int CheckCalibBottomMarks()
{
    return ShowOutcome(CalibBottomMarksCheck());
}
int CheckTopMarks35()
{
    return ShowOutcome(TopMarks35Check());
}
int CheckBottomMarks35()
{
    return ShowOutcome(BottomMarks35Check());
}
