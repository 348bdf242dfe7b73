// CTrulApp: start-up and shut-down.
#include "TrulApp.h"

#include "TrulResource.h"

BEGIN_MESSAGE_MAP(CTrulApp, CProfiApp)
    ON_COMMAND(ID_APP_ABOUT, &CTrulApp::OnAppAbout)
END_MESSAGE_MAP()

CTrulApp::CTrulApp() {}
CTrulApp::~CTrulApp() {}

// SKELETON: placeholders until the start-up and shut-down are written.
BOOL CTrulApp::InitInstance() { return FALSE; }
int CTrulApp::ExitInstance() { return CProfiApp::ExitInstance(); }
void CTrulApp::OnAppAbout() {}
bool CreateNamedMutex(const char*, bool) { return false; }
bool IsWindowsVersionAtLeast(unsigned, unsigned, unsigned, unsigned, unsigned) { return true; }
