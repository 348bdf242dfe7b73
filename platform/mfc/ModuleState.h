// Module state: which module's instance, resources and application object the class library uses now.
// Each module (program or library) that links this layer has its own static state; a library switches to
// its own state for the length of a call with AFX_MANAGE_STATE, so that its dialogs and strings come from
// its own resources.
#pragma once

#include <windows.h>

class CWinApp;
class CWnd;

struct AFX_MODULE_STATE {
    CWinApp* m_pCurrentWinApp = nullptr;
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    const char* m_lpszCurrentAppName = nullptr;
};

// The state in effect on this thread: the one a guard installed, else this module's own.
AFX_MODULE_STATE* AfxGetModuleState();
// This module's own state, with its instance and resource handles.
AFX_MODULE_STATE* AfxGetStaticModuleState();
AFX_MODULE_STATE* AfxGetAppModuleState();
// Installs a state for this thread and returns the previous one (NULL: this module's own).
AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);

// Makes a module state current for a scope; the previous one comes back when the scope ends, also when
// an exception leaves it.
class AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevState;
};
typedef AFX_MAINTAIN_STATE2 AFX_MAINTAIN_STATE;

#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE2 _ctlState(state);

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
CWinApp* AfxGetApp();
const char* AfxGetAppName();
CWnd* AfxGetMainWnd();

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
