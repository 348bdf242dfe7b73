// The checks of a digitized sheet: digitization, the light and dark levels of each read head, the LED drift and
// the page margins; and the margin and timing-mark requests that describe their failure in a text.
#include "TrulView.h"

#include "BedStatus.h"
#include "ScannerState.h"
#include "SheetChecks.h"
#include "SheetStatusTables.h"
#include "SheetSteps.h"

namespace {

// The LED drift test fills up to this many records.
const int kDriftRecords = 200;
// TestForLedDrift: the drift reference file is missing.
const int kDriftReferenceMissing = 0x40000;
// Timer 2 of the main window, stopped when a margin or timing-mark request fails.
const UINT_PTR kMainWindowTimer2 = 2;

static_assert(sizeof(recDriftDetails) == 12, "a drift record is three 32-bit ints");

void ShowCheckFailure(CWnd& owner, const char* text, const char* caption)
{
    owner.MessageBox(StepErrorText(text), caption, MB_OK);
}

void StopMainWindowTimer2()
{
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr) main->KillTimer(kMainWindowTimer2);
}

}  // namespace

int CTrulView::CheckDigitizedSheet(int buffer, SheetEdges& edges, SheetStats& stats)
{
    const int index = LinkBufferIndex(buffer);
    // A rejected sheet goes out of the bed before the failure is told; a stacker failure has told its own.
    auto rejectSheet = [this] { return AdvanceSheet(1) && StackToOutput(); };

    const int digitization = CheckDigitization(index);
    if (FlxStatusOf(digitization) != FLX_STATUS_DONE) {
        if (!rejectSheet()) return 0;
        const int code = FlxCodeOf(digitization);
        if ((code == 10 || code == 12) && IsSerialOrbitalScanner() && !ReportBedConditions(0)) return 0;
        if (code == 14) {
            ReportBedConditions(0);
            return 0;
        }
        ShowCheckFailure(*this, DigitizeStatusText(code, STEP_CHECK_DIGITIZATION), "Check Digitization Failure:");
        return 0;
    }

    struct HeadCheck {
        int(FLXAPI* perform)(int, int);
        const char* topFailure;
        const char* bottomFailure;
        const char* caption;
    };
    const HeadCheck headChecks[] = {
        {&PerformLightCheck, "Top Head Light Check Failure", "Bottom Head Light Check Failure", "Light Check Error:"},
        {&PerformDarkCheck, "Top Head Dark Check Failure", "Bottom Head Dark Check Failure", "Dark Check Error:"},
    };
    for (const HeadCheck& check : headChecks) {
        const char* failure = nullptr;
        if (FlxStatusOf(check.perform(index, 0)) == FLX_STATUS_CHECK_FAILED) failure = check.topFailure;
        else if (!g_bSingleHead && FlxStatusOf(check.perform(index, 1)) == FLX_STATUS_CHECK_FAILED)
            failure = check.bottomFailure;
        if (failure != nullptr) {
            if (!rejectSheet()) return 0;
            ShowCheckFailure(*this, failure, check.caption);
            return 0;
        }
    }

    if (g_bDQMEnabled) {
        recDriftDetails details[kDriftRecords] = {};
        const int drift = TestForLedDrift(index, details, kDriftRecords);
        if (drift == kDriftReferenceMissing) {
            // The sheet stays where it is: the user has to calibrate first.
            MessageBox(
                "Drift reference file not found or invalid.\n"
                "Normalize and calibrate to create a valid drift reference file.\n"
                "Check the path for a SoakRef0010.Dat file.\n"
                "The file must be on the same drive as ROVEX.",
                "DQM File Not Found Error", MB_OK | MB_ICONERROR);
            return 0;
        }
        if (drift != 0) {
            if (!rejectSheet()) return 0;
            int a = 0, b = 0, c = 0, d = 0;
            GetDQMAggregates(&a, &b, &c, &d);
            ShowDriftDetailsWindow(details, kDriftRecords, a, b, c, d);
            return 0;
        }
    }

    if (AcquirePageMargins(buffer, edges, stats, &GetPageMargins)) return 1;
    if (!rejectSheet()) return 0;
    MessageBox("Error:  Failed to acquire page margins.", "Get Page Margins Failure:", MB_OK);
    return 0;
}

int CTrulView::GetPageMarginsText(int buffer, SheetEdges& margins, CString& text, int stopTimer)
{
    const int index = LinkBufferIndex(buffer);
    text = "Top Head  =  ";
    int word = GetPageMargins(index, 0, &margins.fs_trail, &margins.fs_lead, &margins.fs_guide, &margins.fs_outboard);
    if (FlxStatusOf(word) == FLX_STATUS_DONE && !g_bSingleHead) {
        text = "Bottom Head  =  ";
        word = GetPageMargins(index, 1, &margins.bs_trail, &margins.bs_lead, &margins.bs_guide, &margins.bs_outboard);
    }
    if (FlxStatusOf(word) != 0) return 1;
    if (stopTimer == 1) StopMainWindowTimer2();
    text += PageMarginsStatusText(FlxCodeOf(word));
    return 0;
}

int CTrulView::AcquireTimingMarksText(int buffer, CString& text, int& topMarks, int& bottomMarks, int stopTimer)
{
    // 0x800 marks the head whose acquisition failed.
    const int kFailedHead = 0x800;
    const int index = LinkBufferIndex(buffer);
    text = "Top Head  =  ";
    int word = AcquireTM(index, 0);
    topMarks = FlxCodeOf(word);
    if (g_bSingleHead) bottomMarks = 0;
    if (FlxStatusOf(word) == FLX_STATUS_DONE) {
        if (!g_bSingleHead) {
            bottomMarks = 0;
            text = "Bottom Head  =  ";
            word = AcquireTM(index, 1);
            bottomMarks = FlxCodeOf(word);
        }
    } else {
        topMarks |= kFailedHead;
    }
    if (FlxStatusOf(word) != 0) return 1;
    if (!(topMarks & kFailedHead)) bottomMarks |= kFailedHead;
    if (stopTimer == 1) StopMainWindowTimer2();
    text += TimingMarkStatusText(FlxCodeOf(word));
    return 0;
}
