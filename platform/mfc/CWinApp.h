// CWinThread and CWinApp: the program's one application object, its message loop with idle processing,
// its profile (INI file or registry), help routing and message boxes.
#pragma once

#include "CWnd.h"
#include "ModuleState.h"

#include <vector>

class CDocTemplate;
class CCommandLineInfo;
class CPrintDialog;

enum AFX_HELP_TYPE { afxWinHelp = 0, afxHTMLHelp = 1 };

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();

    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnIdle(LONG count);
    virtual int ExitInstance();
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    BOOL PumpMessage();

    CWnd* m_pMainWnd;
    CWnd* m_pActiveWnd;
    DWORD m_nThreadID;
    HANDLE m_hThread;
    MSG m_msgCur;
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    int ExitInstance() override;
    int Run() override;
    BOOL OnIdle(LONG count) override;

    // Message boxes: AfxMessageBox comes here.
    virtual int DoMessageBox(const char* prompt, UINT type, UINT promptId);

    // Help.
    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
    virtual void WinHelpInternal(DWORD_PTR data, UINT command = HELP_CONTEXT);
    virtual void HtmlHelp(DWORD_PTR data, UINT command = 0x000F);
    afx_msg void OnHelp();
    afx_msg void OnHelpIndex();
    afx_msg void OnHelpFinder();

    // Profile: the registry under HKCU\Software\<registry key>\<profile name> once SetRegistryKey was called,
    // else the INI file m_pszProfileName.
    void SetRegistryKey(const char* registryKey);
    void SetRegistryKey(UINT registryKeyId);
    void LoadStdProfileSettings(UINT maxMRU = 4);
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    virtual void AddToRecentFileList(const char* pathName);
    const std::vector<CString>& GetRecentFiles() const { return m_recentFiles; }

    // Documents and the shell command of the command line.
    void AddDocTemplate(CDocTemplate* templ);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnAppExit();
    afx_msg void OnFilePrintSetup();
    void CloseAllDocuments(BOOL endSession);

    // Printing: the printer chosen for the program.
    virtual int DoPrintDialog(CPrintDialog* dialog);
    BOOL GetPrinterDeviceDefaults(PRINTDLGA* pd);

    HICON LoadIcon(UINT id) const;
    HICON LoadStandardIcon(LPCSTR name) const { return ::LoadIcon(nullptr, name); }
    HCURSOR LoadStandardCursor(LPCSTR name) const { return ::LoadCursor(nullptr, name); }

    // Set by the framework's start-up from the module and the command line.
    void SetCurrentHandles();

    const char* m_pszAppName;
    HINSTANCE m_hInstance;
    LPSTR m_lpCmdLine;
    int m_nCmdShow;
    const char* m_pszExeName;
    const char* m_pszHelpFilePath;
    const char* m_pszProfileName;
    const char* m_pszRegistryKey;
    AFX_HELP_TYPE m_eHelpType;
    BOOL m_bHelpMode;
    DWORD m_dwPromptContext;

protected:
    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;

private:
    HKEY OpenSectionKey(const char* section, bool create);
    std::vector<CDocTemplate*> m_templates;
    std::vector<CString> m_recentFiles;
    UINT m_nMaxMRU;
    bool m_bRecentChanged;
    CString m_strAppName, m_strExeName, m_strHelpFilePath, m_strProfileName, m_strRegistryKey;

    DECLARE_MESSAGE_MAP()
};

// The framework's start-up: module handles, the application's names and the command line.
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
// The framework's WinMain: InitApplication, InitInstance, the message loop and ExitInstance.
int AfxWinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
CWinThread* AfxGetThread();
