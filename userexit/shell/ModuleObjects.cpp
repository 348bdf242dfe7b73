#include "ModuleObjects.h"

#include "DlgBarcodeStatus.h"
#include "RunState.h"

// One translation unit holds every static object with a constructor, so their order is the order here.
CFile g_fileTiff;
CString g_astrReceivedLabels[MAX_LABELS];
CDlgBarcodeStatus g_dlgBarcodeStatus(nullptr);
CUserexitApp theApp;
