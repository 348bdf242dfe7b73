// Moving sheets out of the bed: advancing to a stacker, stacking, ending a run and bringing the scanner back to a
// ready bed after a Configuration change.
#include "TrulView.h"

#include "BedStatus.h"
#include "ProgramExit.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "SheetStatusTables.h"
#include "SheetSteps.h"

namespace {

// Selector 1 is the select stacker, link value 0; any other selector is the output stacker, link value 1.
int StackerValue(int selector)
{
    return selector == 1 ? 0 : 1;
}
const char* StackerName(int selector)
{
    return selector == 1 ? "Select Stacker" : "Output Stacker";
}

// The link value of the output stacker (the one StackSheetTo(0) names "Output Stacker").
const int kOutputStacker = 1;

int ReportStackerFailure(CWnd& owner, const char* command, const char* stackerName, int result)
{
    CString text = CString(command) + " Command to " + stackerName + " Failed: " + StackerStatusText(result) + ".";
    owner.MessageBox(text, "Scanner Error:", MB_OK | MB_ICONERROR);
    return 0;
}

}  // namespace

int CTrulView::AdvanceSheet(int stacker)
{
    // The serial family moves its sheets itself.
    if (IsSerialOrbitalScanner()) return 1;
    const int result = Advance(StackerValue(stacker));
    if (result == 0) return 1;
    return ReportStackerFailure(*this, "Advance", StackerName(stacker), result);
}

int CTrulView::StackSheetTo(int stacker)
{
    const int result = StackSheet(StackerValue(stacker));
    if (result == 0) return 1;
    return ReportStackerFailure(*this, "Stack", StackerName(stacker), result);
}

int CTrulView::StackToOutput()
{
    // A rejected sheet goes to the output stacker, apart from the sheets that passed their checks.
    const int result = StackSheet(kOutputStacker);
    if (result == 0) return 1;
    return ReportStackerFailure(*this, "Stack", "Output Stacker", result);
}

void CTrulView::EndRun(int buffer)
{
    if (buffer == 1) WaitDigitizeEOP(0);
    else if (buffer == 2)
        WaitDigitizeEOP(1);
    AdvanceSheet(1);
    Clear(0);
    RecoverScannerReady(GetSafeHwnd());
}

void CTrulView::ReReadyScanner()
{
    // A bed status that cannot be read ends the program.
    auto readAndShow = [this] {
        FLXBEDSTATUS status{};
        if (!GetScannerBedStatus(&status)) {
            ShowStatusReadFailure(*this);
            EndProgram(1);
            return false;
        }
        ShowBedStatus(status);
        return true;
    };
    if (!readAndShow()) return;
    EndRun(g_nCurrentBuffer);
    readAndShow();
}
