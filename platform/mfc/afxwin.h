// The class library's windows: application, frames, views, documents, dialogs, controls and GDI.
#pragma once

#include "afx.h"
#include "afxres.h"

#include "CCmdTarget.h"
#include "CCommandLineInfo.h"
#include "CDialog.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "Controls.h"
#include "DataExchange.h"
#include "Gdi.h"
#include "Geometry.h"
#include "Menu.h"
