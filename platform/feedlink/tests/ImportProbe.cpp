// A caller of the link built like Trul and Barprobe: its import table must name the operations plainly.
#include "Feedlink.h"

int main()
{
    FLXBEDSTATUS status;
    FLXDATA* data = nullptr;
    FlxGetFLXDATA(&data, 0);
    return Digitize(0) + GetScannerBedStatus(&status) + FlxDetect7700x() + GetPageMargins(0, 0, 0, 0, 0, 0);
}
