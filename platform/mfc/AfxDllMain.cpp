// A library's entry point: its module state gets the library's handles, and its application object (if it
// has one) runs InitInstance when the library is loaded and ExitInstance when it is unloaded.
#include "CWinApp.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        AfxWinInit(instance, nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        CWinApp* app = AfxGetApp();
        if (app != nullptr && !app->InitInstance()) {
            app->ExitInstance();
            return FALSE;
        }
    } else if (reason == DLL_PROCESS_DETACH) {
        CWinApp* app = AfxGetApp();
        if (app != nullptr) app->ExitInstance();
        AfxDeleteTempMaps();
    }
    return TRUE;
}
