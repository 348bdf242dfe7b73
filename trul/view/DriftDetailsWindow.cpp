// The general library's drift-details window. Kept apart from the scanner link's header: both libraries declare
// the 12-byte drift record under the same name and with the same layout.
#include "TwxGen.h"

static_assert(sizeof(recDriftDetails) == 12, "a drift record is three 32-bit ints");

void ShowDriftDetailsWindow(void* details, int count, int a, int b, int c, int d)
{
    GenShowDQMDriftDetails(static_cast<recDriftDetails*>(details), count, a, b, c, d);
}
