// The UI kit: themes, command profiles, popup-menu options, message box, dialogs and controls.
#pragma once

#include "CmdManager.h"
#include "KitControls.h"
#include "MemoryDC.h"
#include "MsgBox.h"
#include "PaintManager.h"
#include "PopupMenuOptions.h"
#include "ResizableDialog.h"
