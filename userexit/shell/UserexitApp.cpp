/*
 * Defines the application object's constructor, which gives CWinApp a null name, and its empty
 * destructor.
 */
#include "UserexitApp.h"

CUserexitApp::CUserexitApp() : CWinApp(nullptr) {}

CUserexitApp::~CUserexitApp() {}
