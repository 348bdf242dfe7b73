// SKELETON: report placeholder until the report boxes are written.
#include "TrulView.h"

void CTrulView::ShowSheetStatsReport(const SheetStats&) {}
