// SKELETON: test-engine placeholders until the engine is written.
#include "TrulView.h"

void CTrulView::OnRunCompleteTest() {}
void CTrulView::OnRunImageTest() {}
void CTrulView::OnRunOmrTest() {}
void CTrulView::OnRunIrOnlyTest() {}
void CTrulView::OnRunRedOnlyTest() {}
void CTrulView::OnDisplayImage() {}
int CTrulView::RunOmrPasses(SheetStats&, SheetStats&) { return 0; }
int CTrulView::RunImagePasses(SheetStats&, SheetStats&) { return 0; }
int CTrulView::RunSheetLoop(int, SheetStats&, SheetStats&, LineDistRange&) { return 0; }
int CTrulView::ProcessSheet(int, SheetEdges&, SheetStats&) { return 12; }
