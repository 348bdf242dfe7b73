// CTrulApp: start-up (single instance, scanner detection, selection and tuning, the unattended test) and
// shut-down (empty the bed, close the link).
#pragma once

#include "ProfiApp.h"

class CTrulApp : public CProfiApp {
public:
    CTrulApp();
    ~CTrulApp() override;
    BOOL InitInstance() override;
    int ExitInstance() override;

    afx_msg void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};

// The mutex test of one name: true when another program holds it (or it could not be created).
bool CreateNamedMutex(const char* name, bool global);
bool IsWindowsVersionAtLeast(unsigned major9x, unsigned minor9x, unsigned majorNT, unsigned minorNT,
                             unsigned servicePackNT);
// The same comparison on a version record already read.
bool IsVersionInfoAtLeast(const OSVERSIONINFOA& info, unsigned major9x, unsigned minor9x, unsigned majorNT,
                          unsigned minorNT, unsigned servicePackNT);

// Single-instance names shared with the suite's other scanning programs.
extern const char TRUL_BUSY_WINDOW_CLASS[];  // "TWPLUS_WinClass"
extern const char TRUL_BUSY_MUTEX_1[];       // "TWII is Running"
extern const char TRUL_BUSY_MUTEX_2[];       // "Tallyware Plus is running"

// The DQM switch in the common settings store: its section and value.
extern const char TRUL_DQM_SECTION[];  // "Image Scanner\\DQM Limits"
extern const char TRUL_DQM_VALUE[];    // "EnableDQMDetection"

// Check mark on or off for one item of the main window's menu, by command id; nothing without a menu.
void CheckMainMenuItem(UINT id, bool checked);

// True when another program of the suite holds the scanner: its window class exists or one of the two mutexes
// is held elsewhere. Tested in that order, stopping at the first busy answer.
bool ScannerDriversInUse();

// The first plain command-line argument: "complete", "red" or "ir" (any case) make the run unattended; "red"
// switches the infrared passes off and "ir" the red ones. Any other word changes nothing. True when unattended.
bool ApplyCommandLineWord(const char* word);

// Steps of the start-up, in their order.
// The DQM switch as the settings store holds it (default on), with its check marks.
void LoadDqmSwitch();
// The serial Orbital selection, with the one retry after the image had to be enabled; false: not selected
// (the caller shows the message).
bool SelectOrbitalAtStartUp();
// The Orbital family's menu: the OMR and Image items go, "Orbital 2/4 Dual Head" is checked.
void ShowOrbitalMenu();
// The other families' menu: the two Orbital items go.
void RemoveOrbitalItems();
// The 7700x selection: OMR mode when the "\\.\WICKER" device opens, else Image mode; false after the
// selection's or this step's message.
bool Select7700xAtStartUp();
// The tuning steps of every family; a failure shuts the scanner down, shows its message and ends the program
// (false).
bool TuneScanner();

// Sets the link's feature-update bit and hands the feature word to the link.
void RequestLinkFeatureUpdate();

// The shut-down's bed check: flush, then read the bed status until the bed is clear (serial Orbital: once), an
// abnormal end of page was shown EXIT_ABNORMAL_EOP_BOX_LIMIT times or the poll limit is reached, then delete
// the display image and shut the scanner down. False when a status read failed (nothing is shut down then).
bool EmptyBedAndShutDown();
// Reads of the bed status at exit before the scanner is shut down with the bed still not clear.
enum { EXIT_BED_POLL_LIMIT = 500, EXIT_BED_POLL_PAUSE_MS = 10 };
// Abnormal-end-of-page boxes at exit: after the last one the scanner is shut down with the bed as it is.
enum { EXIT_ABNORMAL_EOP_BOX_LIMIT = 3 };
