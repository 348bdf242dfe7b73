// Helpers shared by the scanner layer: family tests, message-box owner, error box, bed-status read, serial set-up.
#include "ScannerLayer.h"

#include "ScannerState.h"
#include "afxwin.h"

bool Is7700xScanner()
{
    return g_b7700xFamily != 0;
}
// Only when the 7700x flag is clear, so a 7700x flag overrides an Orbital flag.
bool IsSerialOrbitalScanner()
{
    return !g_b7700xFamily && g_bOrbitalFamily;
}
// The fallback: true whenever neither other flag is set, including before detection;
// g_bTwainFamily itself is not read.
bool IsTwainScanner()
{
    return !g_b7700xFamily && !g_bOrbitalFamily;
}

HWND MainWindowHandle()
{
    CWnd* main = AfxGetMainWnd();
    // Null when there is no main window, so a message box then has no owner.
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

void ShowErrorBox(HWND owner, const char* text, const char* caption)
{
    ::MessageBoxA(owner, text, caption, MB_OK | MB_ICONERROR);
}

bool ReadBedStatusOrTell(HWND owner, FLXBEDSTATUS& status)
{
    // Cleared first, so after a failed read the caller holds zeroed bytes, not stale ones; a
    // non-zero answer from the read counts as success.
    status = FLXBEDSTATUS();
    if (GetScannerBedStatus(&status) != 0) return true;
    ShowErrorBox(owner, "Scanner Status Failure", "Scanner Error:");
    return false;
}

void ApplyOrbitalSerialSetup()
{
    if (g_pFlxData == nullptr) return;  // the link handed out no data block: nothing to edit
    uint32_t features = g_pFlxData->dwFeatures;
    // Each field is cleared with its clear mask before its new value is ORed in, so no earlier
    // bits in that field survive.
    features = (features & ~FLX_FEATURE_ORBITAL_CLEAR) | FLX_FEATURE_ORBITAL_SET;
    features |= FLX_FEATURE_UPDATE;
    features = (features & ~FLX_FEATURE_LOW_CLEAR) | FLX_FEATURE_LOW_SET;
    g_pFlxData->dwFeatures = features;
    // The first word is set only when the block exists; the feature edit above happens either way.
    if (g_pFlxData->pBufferInfo != nullptr) g_pFlxData->pBufferInfo->nSelectWord = -1;
    // The edited features are handed back to the link only by this call, so it comes after every
    // edit.
    FlxUpdateFeatures(g_pFlxData);
}

int SetOrbitalSerialLine()
{
    // The link's answer is passed through as it is; DetectOrbitalScanner treats -3 as drivers in
    // use, and SelectOrbitalMode treats 0 as success.
    return FlxCommSet(0, 2048, 7, 2, 79, 38400, 0);
}
