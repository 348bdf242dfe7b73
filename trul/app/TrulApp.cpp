// CTrulApp: start-up and shut-down.
#include "TrulApp.h"

#include "AboutDlg.h"
#include "AppFrameworkIds.h"
#include "BedStatus.h"
#include "Display.h"
#include "Feedlink.h"
#include "MainFrame.h"
#include "PixelPeek.h"
#include "ProfiDialog.h"
#include "ProgramExit.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "SettingsMgr.h"
#include "TrulDoc.h"
#include "TrulResource.h"
#include "TrulView.h"
#include "afxres.h"

#include <cstdio>
#include <cstring>

const char TRUL_BUSY_WINDOW_CLASS[] = "TWPLUS_WinClass";
const char TRUL_BUSY_MUTEX_1[] = "TWII is Running";
const char TRUL_BUSY_MUTEX_2[] = "Tallyware Plus is running";
// Read by LoadDqmSwitch and written by CMainFrame::SelectDQMNo and SelectDQMYes.
const char TRUL_DQM_SECTION[] = "Image Scanner\\DQM Limits";
const char TRUL_DQM_VALUE[] = "EnableDQMDetection";

namespace {

// Shown without an icon when ScannerDriversInUse answers busy, before any scanner is probed.
const char kDriversInUse[] =
    "Trueline is unable to initialize the scanner because\nthe scanner drivers are already in use.  Check if one of\n"
    "these programs is running:  Tallyware Plus, Image Tallyware,\nBedwalker, Ferrowind, Lumenfix\nor Trueline.";
const char kNoScanner[] = "Scanner Selection Error: No scanner was available";
const char kOrbitalNotSelected[] = "The Vantix Orbital 2/4 scanner could not be selected.";
const char kNoWickerSelection[] =
    "Select Scanner Error: The scanner cannot be selected with or\nwithout a Wicker board.  Check the serial "
    "interface\nconnections and try again.";
// Opened only as a presence test by Select7700xAtStartUp and closed at once.
const char kWickerDevice[] = "\\\\.\\WICKER";

// Null without a main window, its window or a menu; RemoveItems and CheckMainMenuItem then do
// nothing.
HMENU MainMenu()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr && main->m_hWnd != nullptr ? ::GetMenu(main->m_hWnd) : nullptr;
}

void RemoveItems(const UINT* ids, size_t count)
{
    HMENU menu = MainMenu();
    if (menu == nullptr) return;
    // Removing an id the menu lacks has no effect; the bar is redrawn once after all removals.
    for (size_t i = 0; i < count; ++i) ::RemoveMenu(menu, ids[i], MF_BYCOMMAND);
    ::DrawMenuBar(AfxGetMainWnd()->m_hWnd);
}

// A kit box with the error icon.
void ErrorBox(const char* text)
{
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

// One tuning step's failure: the scanner is shut down, the message shown, the program ended.
void TuningFailed(const char* text)
{
    // The scanner is shut down before the box, so it is already closed while the user reads the
    // message.
    ShutDownScanner();
    ErrorBox(text);
    EndProgram(1);
}

void PostExitCommand()
{
    CWnd* main = AfxGetMainWnd();
    // Posted, not sent, so the exit runs from the message loop after InitInstance has returned.
    if (main != nullptr && main->m_hWnd != nullptr) ::PostMessageA(main->m_hWnd, WM_COMMAND, ID_APP_EXIT, 0);
}

}  // namespace

void CheckMainMenuItem(UINT id, bool checked)
{
    if (HMENU menu = MainMenu()) ::CheckMenuItem(menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool SelectOrbitalAtStartUp()
{
    // Example: a first refusal that leaves g_nScannerMode at SCANNER_MODE_ROVEX_PASSING gets one
    // more selection, and success then also needs RovexImageDisable(0) to return nonzero; any
    // other refusal returns false at once.
    if (SelectScannerMode(SCANNER_MODE_ORBITAL)) return true;
    if (g_nScannerMode != SCANNER_MODE_ROVEX_PASSING) return false;
    if (!SelectScannerMode(SCANNER_MODE_ORBITAL)) return false;
    return RovexImageDisable(0) != 0;
}

bool Select7700xAtStartUp()
{
    // Exclusive open (share mode 0): a device that is absent or already held fails to open, and
    // the Image selection is tried instead.
    HANDLE device = ::CreateFileA(kWickerDevice, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (device != INVALID_HANDLE_VALUE) {
        ::CloseHandle(device);
        // With the device present, a refused OMR selection returns false without this step's
        // message.
        return SelectScannerMode(SCANNER_MODE_OMR);
    }
    if (SelectScannerMode(SCANNER_MODE_IMAGE)) return true;
    ErrorBox(kNoWickerSelection);
    return false;
}

bool TuneScanner()
{
    // Stops at the first refusal; the later steps are then not sent.
    if (FlxSetTuneParams(0, 8, 90) != 0) {
        TuningFailed("Timing Mark Threshold Error: Unable To Set Timing Mark Threshold = 90");
        return false;
    }
    if (FlxSetTuneParams(0, 7, 6) != 0) {
        TuningFailed("Software Interface Error: TM Tolerance out of range");
        return false;
    }
    // Spectrum 32 is recorded before the selection; the red check mark is set only after it
    // succeeded.
    g_nSpectrum = 32;
    if (SelectSpectra(32) == 0) {
        TuningFailed("Color Selection Error:Unable To Make Color Selection");
        return false;
    }
    CheckMainMenuItem(ID_COLOUR_RED, true);
    CheckMainMenuItem(ID_COLOUR_IR, false);
    if (FlxSetTuneParams(0, 52, 0) != 0) {
        TuningFailed("Timing Mark Type Selection Error:Unable to Select .166 Spacing");
        return false;
    }
    // The Orbital family skips the pre-pick step; for the others a nonzero result is a refusal.
    if (!g_bOrbitalFamily && SetPrePickMode(0) != 0) {
        TuningFailed("Scanner Error: Unable to Turn PrePick On");
        return false;
    }
    return true;
}

void LoadDqmSwitch()
{
    // Example: with no stored value GetBool returns the default true, so DQM is on and ID_DQM_YES
    // is checked.
    CSettingsMgr settings(1, TRUL_DQM_SECTION, true);
    bool enabled = settings.GetBool(TRUL_DQM_VALUE, true);
    g_bDQMEnabled = enabled ? 1 : 0;
    CheckMainMenuItem(ID_DQM_YES, enabled);
    CheckMainMenuItem(ID_DQM_NO, !enabled);
}

void ShowOrbitalMenu()
{
    // The test and mode items are removed for the Orbital family; the dual-head item is checked as
    // the starting head.
    static const UINT kNotOrbital[] = {ID_RUN_OMR_TEST, ID_RUN_IMAGE_TEST, ID_MODE_IMAGE, ID_MODE_OMR};
    RemoveItems(kNotOrbital, sizeof kNotOrbital / sizeof kNotOrbital[0]);
    CheckMainMenuItem(ID_ORBITAL_DUAL_HEAD, true);
    CheckMainMenuItem(ID_ORBITAL_SINGLE_HEAD, false);
    ::DrawMenuBar(AfxGetMainWnd()->m_hWnd);
}

void RemoveOrbitalItems()
{
    static const UINT kOrbitalOnly[] = {ID_ORBITAL_SINGLE_HEAD, ID_ORBITAL_DUAL_HEAD};
    RemoveItems(kOrbitalOnly, sizeof kOrbitalOnly / sizeof kOrbitalOnly[0]);
}

BEGIN_MESSAGE_MAP(CTrulApp, CProfiApp)
    ON_COMMAND(ID_APP_ABOUT, &CTrulApp::OnAppAbout)
END_MESSAGE_MAP()

CTrulApp::CTrulApp() {}
CTrulApp::~CTrulApp() {}

// Each platform is compared with its own thresholds; a platform other than 9x or NT gives false.
bool IsVersionInfoAtLeast(const OSVERSIONINFOA& info, unsigned major9x, unsigned minor9x, unsigned majorNT,
                          unsigned minorNT, unsigned servicePackNT)
{
    if (info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
        if (info.dwMajorVersion > major9x) return true;
        // Example: thresholds 9.0 against a 9x record of 4.10 give false, since 4 < 9.
        return info.dwMajorVersion == major9x && info.dwMinorVersion >= minor9x;
    }
    if (info.dwPlatformId != VER_PLATFORM_WIN32_NT) return false;
    if (info.dwMajorVersion > majorNT) return true;
    if (info.dwMajorVersion < majorNT) return false;
    if (info.dwMinorVersion > minorNT) return true;
    // The service pack counts only when major and minor equal the NT thresholds exactly.
    if (info.dwMinorVersion < minorNT) return false;
    // The service-pack text may fill its field: read it only within the field.
    char text[sizeof info.szCSDVersion + 1] = {};
    std::memcpy(text, info.szCSDVersion, sizeof info.szCSDVersion);
    unsigned servicePack = 0;
    // Empty text, or text not in the form "Service Pack N", counts as pack 0. Example: "Service
    // Pack 3" against a threshold of 2 gives true; a threshold of 0 is met by any text.
    if (text[0] != '\0' && std::sscanf(text, "Service Pack %u", &servicePack) != 1) servicePack = 0;
    return servicePack >= servicePackNT;
}

bool IsWindowsVersionAtLeast(unsigned major9x, unsigned minor9x, unsigned majorNT, unsigned minorNT,
                             unsigned servicePackNT)
{
    OSVERSIONINFOA info;
    // The record is zeroed and its size field set, as GetVersionExA requires; a failed call
    // answers false.
    std::memset(&info, 0, sizeof info);
    info.dwOSVersionInfoSize = sizeof info;
    if (!::GetVersionExA(&info)) return false;
    return IsVersionInfoAtLeast(info, major9x, minor9x, majorNT, minorNT, servicePackNT);
}

bool CreateNamedMutex(const char* name, bool global)
{
    char fullName[256] = {};
    if (name == nullptr) name = "";
    if (global && IsWindowsVersionAtLeast(9, 0, 5, 0, 0)) std::snprintf(fullName, sizeof fullName, "Global\\%s", name);
    else
        std::snprintf(fullName, sizeof fullName, "%s", name);
    HANDLE mutex = ::CreateMutexA(nullptr, FALSE, fullName);
    // A creation failure answers busy, just as an existing mutex does.
    if (mutex == nullptr) return true;
    // The handle to the other program's mutex is closed: this process does not keep it.
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return true;
    }
    // Kept open until the process ends: the other programs of the suite test for it.
    return false;
}

bool ScannerDriversInUse()
{
    char className[256] = {};
    std::snprintf(className, sizeof className, "%s", TRUL_BUSY_WINDOW_CLASS);
    // A window of that class answers busy at once, and neither mutex is created then.
    if (::FindWindowA(className, nullptr) != nullptr) return true;
    if (CreateNamedMutex(TRUL_BUSY_MUTEX_1, true)) return true;
    // The second mutex is created only when the first was free.
    return CreateNamedMutex(TRUL_BUSY_MUTEX_2, true);
}

bool ApplyCommandLineWord(const char* word)
{
    // Matching is case-insensitive and whole-word; the two pass flags are only cleared here, never
    // set.
    if (word == nullptr) return false;
    if (_stricmp(word, "complete") == 0) {
        g_bAutoRun = 1;
    } else if (_stricmp(word, "red") == 0) {
        g_bAutoRun = 1;
        g_bIRPassEnabled = 0;
    } else if (_stricmp(word, "ir") == 0) {
        g_bAutoRun = 1;
        g_bRedPassEnabled = 0;
    } else {
        return false;
    }
    return true;
}

// Only FLX_FEATURE_UPDATE is added; the other feature bits go to the link as they were. Without
// link data nothing is sent.
void RequestLinkFeatureUpdate()
{
    FLXDATA* data = nullptr;
    FlxGetFLXDATA(&data, 0);
    if (data == nullptr) return;
    data->dwFeatures |= FLX_FEATURE_UPDATE;
    FlxUpdateFeatures(data);
}

BOOL CTrulApp::InitInstance()
{
    // The feature update is requested before the single-instance test, so it is sent even when
    // start-up then stops.
    SetupKitTheme(false, CString());
    RequestLinkFeatureUpdate();

    if (ScannerDriversInUse()) {
        AfxMessageBox(kDriversInUse, MB_OK);
        EndProgram(1);
        return FALSE;
    }

    LoadStdProfileSettings(4);
    InitDisplayDefaults();
    RegisterPixelPeekClass(m_hInstance);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTrulDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CTrulView)));

    // The first plain argument chooses an unattended run; the program never opens a document file.
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // An empty argument matches no word and leaves the run interactive.
    ApplyCommandLineWord(commandLine.m_strFileName);
    commandLine.m_strFileName.Empty();
    commandLine.m_nShellCommand = CCommandLineInfo::FileNew;
    // FileNew makes the single-document template create the document, frame and view, so
    // m_pMainWnd is set from here on.
    if (!ProcessShellCommand(commandLine)) return FALSE;
    m_pMainWnd->SetWindowText("Trueline");

    CDlgPleaseWait wait(nullptr);
    wait.SetHelpId(0);
    // Modeless: it stays up while the families are probed and is destroyed after a successful
    // detection.
    wait.Create(IDD_PLEASE_WAIT, m_pMainWnd);

    // Exactly one family flag ends up set; the probes run 7700x, Orbital, TWAIN and stop at the
    // first one found.
    g_b7700xFamily = g_bOrbitalFamily = g_bTwainFamily = 0;
    if (FlxDetect7700x() != -3) {
        g_b7700xFamily = 1;
    } else if (DetectOrbitalScanner() == 0) {
        g_bOrbitalFamily = 1;
    } else if (OpenTwainScanner() == 0) {
        g_bTwainFamily = 1;
    } else {
        ErrorBox(kNoScanner);
        EndProgram(1);
        return FALSE;
    }
    if (wait.m_hWnd != nullptr) wait.DestroyWindow();

    // The TWAIN family never loads the DQM switch, as the frame's DQM commands ignore it too.
    if (g_b7700xFamily || g_bOrbitalFamily) LoadDqmSwitch();

    if (g_bOrbitalFamily) {
        if (!SelectOrbitalAtStartUp()) {
            ErrorBox(kOrbitalNotSelected);
            EndProgram(1);
            return FALSE;
        }
        // The menu is changed only after the selection succeeded.
        ShowOrbitalMenu();
    } else {
        RemoveOrbitalItems();
        // The TWAIN family is brought into Image mode like a 7700x scanner without a Wicker board; the
        // selection shows its own message when it fails.
        bool selected = g_b7700xFamily ? Select7700xAtStartUp() : SelectScannerMode(SCANNER_MODE_IMAGE);
        if (!selected) {
            EndProgram(1);
            return FALSE;
        }
    }

    // TuneScanner has already shown its message and ended the program on failure.
    if (!TuneScanner()) return FALSE;

    ReportBedConditions(0);
    // A scanner that is not ready still leaves the program running for the user; only an
    // unattended run is told to exit.
    if (!EnsureScannerReady()) {
        if (g_bAutoRun) PostExitCommand();
        return TRUE;
    }
    // The same for a bed that cannot be flushed, after its own box.
    if (!FlushScannerBed()) {
        ErrorBox("Scanner Error: There is an Error Condition on the Scanner Bed");
        if (g_bAutoRun) PostExitCommand();
        return TRUE;
    }
    if (g_bAutoRun) {
        // The complete test runs here, before the message loop; the exit waits in the queue until it runs.
        ::SendMessageA(m_pMainWnd->m_hWnd, WM_COMMAND, ID_RUN_COMPLETE_TEST, 0);
        PostExitCommand();
    }
    return TRUE;
}

bool EmptyBedAndShutDown()
{
    // The image is disabled only when the Orbital family has link data.
    if (g_bOrbitalFamily && g_pFlxData != nullptr) RovexImageDisable(0);
    // A failed flush only warns; the status polling still runs.
    if (Flush(0) != 0) ErrorBox("Scanner Hardware Malfunction:The scanner bed could not be flushed");
    // A bed that never reports clear would hold the program open for ever: after the poll limit the scanner is
    // shut down with the bed as it is. A user who cannot clear an abnormal end of page answers its box a few
    // times only: after the last of them the scanner is shut down with the bed as it is, too.
    int abnormalBoxes = 0;
    for (int read = 1;; ++read) {
        FLXBEDSTATUS status;
        std::memset(&status, 0, sizeof status);
        if (GetScannerBedStatus(&status) == 0) {
            ErrorBox("Scanner Error: Scanner Status Failure");
            return false;
        }
        // The abnormal end of page is read from a different status byte per family; the bed-clear
        // bit is the same for both.
        bool abnormalEnd = g_bOrbitalFamily ? (status.abStatus[5] & 0x08) != 0 : (status.abStatus[2] & 0xC0) == 0xC0;
        if (abnormalEnd) {
            ErrorBox("Scanner Error: Scanner Abnormal EOP\n\nClear Any Sheets Off The Scanner Bed\n\n");
            ++abnormalBoxes;
        }
        bool bedClear = (status.abStatus[5] & 0x04) != 0;
        // Example: a 7700x bed that never clears is read 500 times with 10 ms pauses, about five
        // seconds plus the reads; the Orbital family always stops after the first read.
        if (bedClear || g_bOrbitalFamily || read >= EXIT_BED_POLL_LIMIT) break;
        if (abnormalBoxes >= EXIT_ABNORMAL_EOP_BOX_LIMIT) break;
        // After an abnormal-end box the next read follows without a pause.
        if (!abnormalEnd) ::Sleep(EXIT_BED_POLL_PAUSE_MS);
    }
    DeleteDisplayDib();
    ShutDownScanner();
    return true;
}

int CTrulApp::ExitInstance()
{
    // A failed status read skips the base ExitInstance and returns exit code 0, leaving the
    // scanner as it is.
    if (!EmptyBedAndShutDown()) return 0;
    return CProfiApp::ExitInstance();
}

void CTrulApp::OnAppAbout()
{
    CAboutDlg about;
    about.SetHelpId(0);
    about.DoModal();
}
