// Resource ids the application framework's classes use; the program's resource script includes
// resources/PleaseWait.rc for the wait dialog's template.
#pragma once

#define IDD_PLEASE_WAIT 131
