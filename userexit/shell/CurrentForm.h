// The current form, its record layout and its current page, as the host's records give them at every gate
// but GATE_START and GATE_END.
#pragma once

#include "HostRecords.h"

FORM_DEF* CurrentForm();
RECORD_LAYOUT* CurrentLayout();
PAGE_DEF* CurrentPage();
