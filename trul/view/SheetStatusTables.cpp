/*
 * Maps the scanner link's numeric status codes to fixed texts, one switch per command family. The
 * digitize table also depends on which step asks. The page-margin and timing-mark tables put an
 * unlisted code into their default text, while the digitize and stacker tables give only a bare
 * default.
 */
#include "afxwin.h"

#include "SheetStatusTables.h"

const char* DigitizeStatusText(int code, DigitizeStep step)
{
    switch (code) {
    case 1: return "Scanner Not Configured";
    case 2: return "Buffer Does Not Exist";
    case 3: return "Buffer Is Busy";
    case 4: return "Another Buffer Blocking";
    case 5: return "DMA Initialization Failed";
    case 6: return "Communications Failure";
    case 7: return "Requested Buffer Not Busy";
    case 8: return "Unknown DMA Failure";
    case 9: return "DMA Timed Out";
    case 10: return "Camera One Not Responding";
    case 11: return "Camera Two Not Responding";
    case 12: return "Neither Camera Responding";
    // Code 13 reads differently for the pick step, the end-of-page wait and any other step.
    case 13:
        if (step == STEP_PICK) return "No Prior WaitDigitizeEOP";
        if (step == STEP_WAIT_END_OF_PAGE) return "Prior Digitize Failed";
        return "Prior WaitDigitizeEOP Failed";
    case 14: return step == STEP_CHECK_DIGITIZATION ? "" : "Digitize / Scanner Bed Failure";
    case 15: return "Wicker Initialization Failure";
    case 16: return "Wicker Histogram Failure";
    default: return "Default Condition Reached";
    }
}

// "Buffer Is Busy" becomes "Error: Buffer Is Busy.".
CString StepErrorText(const char* text)
{
    return CString("Error: ") + text + ".";
}

// Any unlisted code gives the bare default text, without its number.
const char* StackerStatusText(int code)
{
    switch (code) {
    case 1: return "Communications Failure";
    case 2: return "Stacker Not Defined";
    case 3: return "Scanner Not Ready";
    default: return "Default Condition Reached";
    }
}

namespace {

// Code 8 gives "Default Condition Reached (code 8)", so an unknown code can still be told apart in
// the message.
CString DefaultWithCode(int code)
{
    CString text;
    text.Format("Default Condition Reached (code %d)", code);
    return text;
}

}  // namespace

CString PageMarginsStatusText(int code)
{
    switch (code) {
    case 1: return "Scanner Not Configured";
    case 2: return "Buffer Does Not Exist";
    case 3: return "Camera Not Responding";
    case 4: return "Initialization Failed";
    case 5: return "Leading Edge Skewed";
    case 6: return "Trailing Edge Skewed";
    case 7: return "Guide Edge Skewed";
    case 9: return "Vertical Symetry Error";
    case 10: return "Vertical Distance Error";
    case 11: return "Horizontal Symetry Error";
    case 12: return "Horizontal Distance Error";
    case 13: return "Prior CheckDigitization Failed";
    default: return DefaultWithCode(code);
    }
}

CString TimingMarkStatusText(int code)
{
    switch (code) {
    case 1: return "Scanner Not Configured";
    case 2: return "Buffer Does Not Exist";
    case 3: return "Camera Not Responding";
    case 4: return "No TM Method Specified";
    case 5: return "Timing Track Skewed";
    case 6: return "Prior GetPageMargins Failed";
    default: return DefaultWithCode(code);
    }
}
