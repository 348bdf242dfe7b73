// The texts of the scanner link's status codes as the sheet steps show them.
#pragma once

// Which step reads a digitize-family code: codes 13 and 14 read differently in each.
enum DigitizeStep { STEP_PICK, STEP_WAIT_END_OF_PAGE, STEP_CHECK_DIGITIZATION };

// Digitize, WaitDigitizeEOP and CheckDigitization codes; empty for code 14 of CheckDigitization (the bed-condition
// report speaks for it).
const char* DigitizeStatusText(int code, DigitizeStep step);
// A failure as the steps show it: "Error: " + text + ".".
CString StepErrorText(const char* text);
// Advance and StackSheet results other than 0.
const char* StackerStatusText(int code);
// GetPageMargins codes; 8 and unknown codes read "Default Condition Reached (code N)".
CString PageMarginsStatusText(int code);
// AcquireTM codes; unknown codes read "Default Condition Reached (code N)".
CString TimingMarkStatusText(int code);
