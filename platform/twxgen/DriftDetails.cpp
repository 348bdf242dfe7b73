// The drift-details window: a modal dialog with the four aggregates and one line per drift record.
#include "TwxGen.h"

#include <cstdio>

namespace {

// Control ids that the dialog gives its aggregates line and its records list; the tests find the
// list by 102.
const int kAggregatesId = 101;
const int kRecordsId = 102;

// Handed to the dialog through WM_INITDIALOG's lParam. The count is already cut to
// 0..TWXGEN_MAX_DRIFT_RECORDS, and it is 0 whenever records is null.
struct DriftView {
    const recDriftDetails* records;
    int count;
    int aggregates[4];
};

// Creates a visible child of the dialog in the dialog's own module and gives it the standard GUI
// font without redrawing.
HWND AddControl(HWND dialog, const char* cls, const char* text, DWORD style, int x, int y, int cx, int cy, int id)
{
    HWND control = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, dialog,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)), nullptr);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return control;
}

INT_PTR CALLBACK DriftProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const DriftView* view = reinterpret_cast<const DriftView*>(lParam);
        SetWindowTextA(dialog, "DQM Drift Details");
        // One 128-byte buffer serves every line; snprintf cuts a longer text instead of
        // overrunning it.
        char line[128];
        std::snprintf(line, sizeof(line), "Aggregates: %d   %d   %d   %d", view->aggregates[0], view->aggregates[1],
                      view->aggregates[2], view->aggregates[3]);
        AddControl(dialog, "STATIC", line, SS_LEFT, 10, 10, 390, 16, kAggregatesId);
        HWND list = AddControl(dialog, "LISTBOX", "", WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | WS_TABSTOP, 10,
                               32, 390, 280, kRecordsId);
        for (int i = 0; i < view->count; ++i) {
            const recDriftDetails& record = view->records[i];
            // Lines are numbered from 1: record 0 with sample 0, front 100 and back 200 becomes "
            // 1   sample 0   front 100   back 200".
            std::snprintf(line, sizeof(line), "%3d   sample %d   front %d   back %d", i + 1, record.nSample,
                          record.nFrontLevel, record.nBackLevel);
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        }
        HWND ok = AddControl(dialog, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 165, 322, 80, 24, IDOK);
        // Sets the final size in pixels and keeps the position the window already has.
        SetWindowPos(dialog, nullptr, 0, 0, 420, 390, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetFocus(ok);
        // FALSE because focus is already on OK; TRUE would let the dialog manager move focus to
        // the first tab stop.
        return FALSE;
    }
    case WM_COMMAND:
        // OK and Cancel (Escape or the close box) both end the modal loop, with that id as the
        // result.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

// Finds the module that holds DriftProc without adding a reference, so the dialog belongs to this
// library rather than to the program.
HMODULE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&DriftProc), &module);
    return module;
}

}  // namespace

extern "C" void GenShowDQMDriftDetails(recDriftDetails* details, int count, int a, int b, int c, int d)
{
    // The view lives on this stack frame for the whole dialog, since DialogBoxIndirectParamA
    // returns only after EndDialog.
    DriftView view{details, details != nullptr && count > 0 ? count : 0, {a, b, c, d}};
    if (view.count > TWXGEN_MAX_DRIFT_RECORDS) view.count = TWXGEN_MAX_DRIFT_RECORDS;
    // An empty template: the window builds its controls itself.
    struct {
        // No controls; the three zero words mean no menu, the standard dialog class and an empty
        // title.
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } empty{};
    empty.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    empty.header.cx = 280;
    empty.header.cy = 240;
    HWND owner = GetActiveWindow();
    // The owner is whatever window is active on this thread, and there may be none; the owner
    // stays disabled while the box is up.
    DialogBoxIndirectParamA(ThisModule(), &empty.header, owner, DriftProc, reinterpret_cast<LPARAM>(&view));
}
