// A program on the layer, run by the tests: the framework's WinMain constructs nothing but this static
// application object, runs InitInstance, the message loop and ExitInstance, whose result is the exit code.
// The exit code tells the test what the program found (40 + failures found, 60 for the failed start-up).
#include "afxwin.h"
#include "afxext.h"
#include "LayerTestIds.h"

#include <cstring>

namespace {

class CFixtureDoc : public CDocument {
    DECLARE_DYNCREATE(CFixtureDoc)
};
IMPLEMENT_DYNCREATE(CFixtureDoc, CDocument)

class CFixtureView : public CView {
    DECLARE_DYNCREATE(CFixtureView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CFixtureView, CView)

int g_order = 0;  // 1 after the constructor, 2 in InitInstance, 3 in ExitInstance

class CFixtureApp : public CWinApp {
public:
    CFixtureApp()
    {
        m_eHelpType = afxHTMLHelp;
        g_order = 1;
    }
    BOOL InitInstance() override
    {
        if (g_order == 1) g_order = 2;
        CCommandLineInfo info;
        ParseCommandLine(info);
        if (info.m_strFileName == "fail") return FALSE;
        m_failures = 0;
        if (std::strcmp(m_pszExeName, "mfc_app_fixture") != 0) ++m_failures;
        CString help = m_pszHelpFilePath;
        if (help.Right(20).CompareNoCase("\\mfc_app_fixture.CHM") != 0) ++m_failures;
        if (std::strcmp(m_pszAppName, "Layer Test") != 0) ++m_failures;
        AddDocTemplate(new CSingleDocTemplate(IDR_LAYER, RUNTIME_CLASS(CFixtureDoc), RUNTIME_CLASS(CFrameWnd),
                                              RUNTIME_CLASS(CFixtureView)));
        info.m_strFileName.Empty();
        info.m_nShellCommand = CCommandLineInfo::FileNew;
        if (!ProcessShellCommand(info)) return FALSE;
        if (AfxGetMainWnd() == nullptr || !AfxGetMainWnd()->IsWindowVisible()) ++m_failures;
        m_pMainWnd->PostMessage(WM_COMMAND, ID_APP_EXIT);
        return TRUE;
    }
    int ExitInstance() override
    {
        int base = CWinApp::ExitInstance();
        if (g_order != 2) ++m_failures;
        g_order = 3;
        return (m_failures < 0 ? 60 : 40 + m_failures) + base;
    }
    int m_failures = -1;
};

CFixtureApp theFixtureApp;

}  // namespace
