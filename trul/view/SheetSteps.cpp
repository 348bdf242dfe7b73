// SKELETON: sheet-step placeholders until the steps are written.
#include "TrulView.h"

int g_bBedCheckPending = 0;
int g_nSheetThickness = 0;

int CTrulView::PickAndDigitize(int) { return 12; }
int CTrulView::WaitEndOfPage(int) { return 0; }
int CTrulView::CheckDigitizedSheet(int, SheetEdges&, SheetStats&) { return 0; }
int CTrulView::AdvanceSheet(int) { return 0; }
int CTrulView::StackSheetTo(int) { return 0; }
int CTrulView::StackToOutput() { return 0; }
void CTrulView::EndRun(int) {}
void CTrulView::ReReadyScanner() {}
int CTrulView::GetPageMarginsText(int, SheetEdges&, CString&, int) { return 0; }
int CTrulView::AcquireTimingMarksText(int, CString&, int&, int&, int) { return 0; }
