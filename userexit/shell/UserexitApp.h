// CUserexitApp: the library's application object, constructed with no application name.
#pragma once

#include "afxwin.h"

class CUserexitApp : public CWinApp {
public:
    CUserexitApp();
    ~CUserexitApp() override;
};
