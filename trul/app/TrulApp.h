// CTrulApp: start-up (single instance, scanner detection, selection and tuning, the unattended test) and
// shut-down (empty the bed, close the link).
#pragma once

#include "ProfiApp.h"

class CTrulApp : public CProfiApp {
public:
    CTrulApp();
    ~CTrulApp() override;
    BOOL InitInstance() override;
    int ExitInstance() override;

    afx_msg void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};

// The mutex test of one name: true when another program holds it (or it could not be created).
bool CreateNamedMutex(const char* name, bool global);
bool IsWindowsVersionAtLeast(unsigned major9x, unsigned minor9x, unsigned majorNT, unsigned minorNT,
                             unsigned servicePackNT);
