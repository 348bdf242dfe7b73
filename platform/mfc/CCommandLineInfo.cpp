/*
 * Turns command-line arguments, one at a time, into the fields of CCommandLineInfo.
 */
#include "CCommandLineInfo.h"

// Flags select the shell command or the embedding mode, matched without regard to case, and
// unknown flags are ignored. The first plain argument is the file name and turns FileNew into
// FileOpen. Later plain arguments fill printer, driver and port in that order, but only after /pt;
// any others are dropped. Example: "/pt a.doc P1 D1 Port1" gives FilePrintTo with all four fields
// set.
void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last)
{
    if (param == nullptr) return;
    if (flag) {
        CString name = param;
        if (name.CompareNoCase("pt") == 0) m_nShellCommand = FilePrintTo;
        else if (name.CompareNoCase("p") == 0)
            m_nShellCommand = FilePrint;
        else if (name.CompareNoCase("dde") == 0)
            m_nShellCommand = FileDDE;
        else if (name.CompareNoCase("Embedding") == 0 || name.CompareNoCase("Automation") == 0) {
            // Embedding and Automation exclude each other; either one suppresses the splash
            // screen.
            m_bRunEmbedded = name.CompareNoCase("Embedding") == 0;
            m_bRunAutomated = !m_bRunEmbedded;
            m_bShowSplash = FALSE;
        } else if (name.CompareNoCase("Register") == 0 || name.CompareNoCase("Regserver") == 0) {
            m_nShellCommand = AppRegister;
        } else if (name.CompareNoCase("Unregister") == 0 || name.CompareNoCase("Unregserver") == 0) {
            m_nShellCommand = AppUnregister;
        }
    } else if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
        if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
    } else if (m_nShellCommand == FilePrintTo) {
        if (m_strPrinterName.IsEmpty()) m_strPrinterName = param;
        else if (m_strDriverName.IsEmpty())
            m_strDriverName = param;
        else if (m_strPortName.IsEmpty())
            m_strPortName = param;
    }
    (void)last;
}
