#include "LabelFile.h"

#include "RunState.h"
#include "SuiteFolders.h"

#include "afxwin.h"

#include <stdio.h>

void OpenLabelFile()
{
    const CString path = GetRootDirectory("DIAGSBAR.DAT");
    g_pLabelFile = nullptr;
    const char* mode = g_nSaveMode == SAVE_APPEND ? "a" : "w";
    if (path.IsEmpty() || fopen_s(&g_pLabelFile, path, mode) != 0 || g_pLabelFile == nullptr) {
        g_pLabelFile = nullptr;
        CString message;
        message.Format("Unable to Open Bar Code Data File %s.\nBar Code data will not be saved.", path.GetString());
        AfxMessageBox(message, MB_OK);
        g_nSaveMode = SAVE_NONE;
    }
}

void WriteSheetLabels()
{
    if (g_pLabelFile == nullptr) return;  // no file open: nothing is saved
    bool failed = false;
    for (int n = 0; n < g_nLabelCount && !failed; ++n) {
        failed = fprintf(g_pLabelFile, "%s\n", g_astrReceivedLabels[n].GetString()) < 0;
    }
    // The buffered stream reports a full disk only when it writes out; flushing per sheet makes the failure
    // surface with the sheet that caused it.
    if (!failed) failed = fprintf(g_pLabelFile, "\n") < 0 || fflush(g_pLabelFile) != 0;
    if (!failed) return;
    AfxMessageBox("Error writing Barcode diagnostics file DIAGSBAR.DAT.\nAdditional Barcode data will not be saved.",
                  MB_OK);
    fclose(g_pLabelFile);
    g_nSaveMode = SAVE_NONE;
    g_pLabelFile = nullptr;
}

void CloseLabelFile()
{
    if (g_pLabelFile != nullptr) fclose(g_pLabelFile);
    g_pLabelFile = nullptr;
    g_nSaveMode = SAVE_NONE;
}
