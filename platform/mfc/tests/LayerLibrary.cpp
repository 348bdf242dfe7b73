// A library on the layer: its exported functions switch to its own module state, so its dialog and its
// strings come from its own resources.
#include "afxwin.h"
#include "LayerTestIds.h"

namespace {

class CLayerLibraryApp : public CWinApp {
public:
    CLayerLibraryApp() : CWinApp("Layer Library") {}
    BOOL InitInstance() override
    {
        m_bStarted = TRUE;
        return TRUE;
    }
    BOOL m_bStarted = FALSE;
};

CLayerLibraryApp theLibraryApp;

}  // namespace

extern "C" __declspec(dllexport) int ShowLibraryDialog()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CDialog dialog(IDD_SHARED);
    return static_cast<int>(dialog.DoModal());
}

extern "C" __declspec(dllexport) int LibraryString(char* buffer, int size)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CString text;
    if (!text.LoadString(IDS_PLAIN) || size <= 0) return 0;
    lstrcpynA(buffer, text, size);
    return 1;
}

extern "C" __declspec(dllexport) int LibraryAppStarted()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWinApp* app = AfxGetApp();
    return app == &theLibraryApp && theLibraryApp.m_bStarted && lstrcmpA(app->m_pszAppName, "Layer Library") == 0;
}
