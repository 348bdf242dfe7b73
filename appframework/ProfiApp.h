// CProfiApp: the application base of the program. It installs the kit's theme, sends the program's
// message boxes through the kit's message box, and opens the suite's web help in the default browser.
#pragma once

#include "afxwin.h"

class CProfiApp : public CWinApp {
    DECLARE_DYNAMIC(CProfiApp)
public:
    CProfiApp();
    ~CProfiApp() override;

    // The kit's theme and popup-menu options; a non-empty profile also sets up that command profile.
    void SetupKitTheme(bool styled, CString profile);
    // The program that opens "http" links.
    BOOL GetDefaultBrowser(CString& path);
    void SetHelpComponent(CString mainModuleName);
    // Opens the help page of the current help id (the data argument is not used).
    void ShowHelp(CWnd* owner, DWORD_PTR data, UINT command);

    int DoMessageBox(const char* prompt, UINT type, UINT helpId) override;
    void HtmlHelp(DWORD_PTR data, UINT command = 0x000F) override;
    void WinHelpInternal(DWORD_PTR data, UINT command = HELP_CONTEXT) override;

    static int ShowMessage(const CString& text, int messageId, UINT type, bool useUniqueId);
    static int ShowMessage(const CString& text, int messageId, UINT type);
    static int ShowMessage(const char* text, int messageId, UINT type);
    static int ShowResourceMessage(UINT stringId, UINT type);
    static int ShowFormattedResourceMessage(UINT stringId, UINT type, ...);

    // The parameter text ShowHelp gives the browser, for a help id, component, help file and command.
    static CString FormatHelpParameter(const CString& host, int helpId, const char* component, const char* helpFile,
                                       UINT command);

    DECLARE_MESSAGE_MAP()
};
