// The kit's message box: buttons and icon from the Windows message-box type, the application's name as
// caption when none is given, a help id for its Help button and F1, an optional time-out, and with a unique
// id and the "do not ask again" style a check box whose ticked answer is kept in the application's profile.
#pragma once

#include "afxwin.h"

// Extended style: show the check box "Don't ask this &question again." (needs a unique id).
#define EXT_MB_DO_NOT_ASK_AGAIN 0x02000000

// Profile section of the kept answers and the control id of the check box.
#define EXT_MSGBOX_SECTION "ExtMsgBox"
#define EXT_MSGBOX_ID_CHECK 0x3F0
#define EXT_MSGBOX_ID_TEXT 0x3F1

// Shows the box and returns the button that closed it (IDOK, IDYES ...), or a kept answer without showing
// anything. timeoutSeconds 0: no time-out; after a time-out the default button answers. icon NULL: the
// icon of the type.
int ExtMsgBox(HWND parent, const char* text, const char* caption = nullptr, UINT type = MB_OK, UINT helpId = 0,
              const char* uniqueId = nullptr, UINT extStyle = 0, UINT timeoutSeconds = 0, HICON icon = nullptr);

// The profile entry of a kept answer: "msgbox-<unique id>-helpid-<help id>-chksum-<checksum>", where the
// checksum adds up each character's position (from 0) times its code.
CString ExtMsgBoxAnswerEntry(const char* uniqueId, UINT helpId, const char* text);
