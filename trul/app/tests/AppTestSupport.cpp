/*
 * Replaces the program's end handler with one that appends each requested exit code to a
 * file-level vector, restoring the saved handler when the recorder is destroyed; construction
 * clears the codes. Other helpers read and set check marks on the main window's menu, and read and
 * write the DQM switch under the same section and value names that start-up uses.
 */
#include "AppTestSupport.h"

#include "ProgramExit.h"
#include "SettingsMgr.h"
#include "afxwin.h"

namespace trul::testing {

namespace {
std::vector<int> g_codes;
EndProgramHandler g_previous = nullptr;
void Record(int code)
{
    g_codes.push_back(code);
}
}  // namespace

ExitRecorder::ExitRecorder()
{
    g_codes.clear();
    g_previous = SetEndProgramHandler(Record);
}

ExitRecorder::~ExitRecorder()
{
    SetEndProgramHandler(g_previous);
}

const std::vector<int>& ExitRecorder::Codes() const
{
    return g_codes;
}

int MenuCheck(UINT id)
{
    HMENU menu = ::GetMenu(AfxGetMainWnd()->m_hWnd);
    UINT state = ::GetMenuState(menu, id, MF_BYCOMMAND);
    // GetMenuState answers -1 for an id the menu lacks.
    if (state == static_cast<UINT>(-1)) return -1;
    return (state & MF_CHECKED) != 0 ? 1 : 0;
}

void SetMenuCheck(UINT id, bool checked)
{
    ::CheckMenuItem(::GetMenu(AfxGetMainWnd()->m_hWnd), id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool StoredDqmSwitch()
{
    CSettingsMgr settings(1, "Image Scanner\\DQM Limits", true);
    return settings.GetBool("EnableDQMDetection", true);
}

void StoreDqmSwitch(bool enabled)
{
    CSettingsMgr settings(1, "Image Scanner\\DQM Limits", false);
    settings.WriteBool("EnableDQMDetection", enabled);
}

}  // namespace trul::testing
