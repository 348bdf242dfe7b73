// Runs one scanner step in a process of its own against the scenario named by FEEDLINK_SCENARIO, with the TWAIN
// family: "ensure" runs EnsureScannerReady, "report" the bed-condition report with the family's masks and a
// pending check. Each box is answered with OK and printed as "box|caption|text|icon|buttons" before it closes;
// when the step returns, "returned|<result>" is printed and the exit code is 0.
#include "BedStatus.h"
#include "BoxRobot.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "TrulView.h"

#include "afxwin.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n, as printed
    AfxWinInit(::GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
    g_bTwainFamily = 1;
    trul::testing::BoxRobot robot;
    robot.Then([](HWND, const trul::testing::SeenBox& seen) {
        std::printf("box|%s|%s|%u|%u\n", seen.caption.c_str(), seen.text.c_str(), seen.icon,
                    static_cast<unsigned>(seen.buttons.size()));
        std::fflush(stdout);
        return IDOK;
    });
    int result = -1;
    if (std::strcmp(argv[1], "ensure") == 0) {
        result = EnsureScannerReady() ? 1 : 0;
    } else if (std::strcmp(argv[1], "report") == 0) {
        InitBedStatusMasks();
        g_bBedCheckPending = 1;
        result = ReportBedConditions(0);
    } else {
        return 2;
    }
    std::printf("returned|%d\n", result);
    std::fflush(stdout);
    return 0;
}
