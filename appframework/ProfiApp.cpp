/*
 * Gathers the application-wide services: the kit's theme and popup menus, message boxes through
 * ExtMsgBox, and web help. A message box gets an icon chosen from its buttons when it has none, a
 * caption from the main module name, the general library's current help id and, on request, a
 * do-not-ask-again id. Help runs in a fixed order. FormatHelpParameter first builds the quoted
 * page address from the host, help id and component or help file. GetDefaultBrowser then finds the
 * program for "http", and ShellExecute starts it in the tools folder. A missing browser or a
 * failed start ends in a stop-icon box.
 */
#include "ProfiApp.h"

#include "HelpHost.h"
#include "Kit.h"
#include "TwxGen.h"

#include <cstdarg>
#include <cstdio>
#include <new>
#include <shlwapi.h>
#include <vector>

IMPLEMENT_DYNAMIC(CProfiApp, CWinApp)

BEGIN_MESSAGE_MAP(CProfiApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CProfiApp::CProfiApp() : CWinApp(nullptr)
{
    m_eHelpType = afxHTMLHelp;
}

CProfiApp::~CProfiApp() = default;

void CProfiApp::SetupKitTheme(bool styled, CString profile)
{
    if (!profile.IsEmpty()) g_CmdManager->ProfileSetup(profile);
    if (styled) {
        bool loaded = false;
        try {
            // The state saved under the registry key and profile is tried first; a failed load or
            // an exception falls back to CExtPaintManagerStudio2005.
            loaded = g_PaintManager.PaintManagerStateLoad(m_pszRegistryKey, m_pszProfileName, m_pszProfileName, false);
        } catch (CException* e) {
            e->Delete();
        }
        if (!loaded) g_PaintManager.InstallPaintManager(new CExtPaintManagerStudio2005);
    } else {
        g_PaintManager.InstallPaintManager(new CExtPaintManagerXP);
    }
    CExtPopupMenuWnd::g_bMenuWithShadows = styled;
    CExtPopupMenuWnd::g_bMenuHighlightRarely = styled;
    CExtPopupMenuWnd::g_bMenuShowTips = styled;
    CExtPopupMenuWnd::g_bMenuExpandAnimation = styled;
    CExtPopupMenuWnd::g_nDefaultAnimationType =
        styled ? CExtPopupMenuWnd::animationRollAndStretch : CExtPopupMenuWnd::animationNone;
    CExtPopupMenuWnd::g_bAlwaysFullMenus = true;
    CExtPopupMenuWnd::g_bKeepInsideWorkArea = true;
}

BOOL CProfiApp::GetDefaultBrowser(CString& path)
{
    char buffer[260] = {};
    DWORD size = 260;
    // The size is in characters and equals the buffer's; on S_OK the last character is forced to
    // the terminator anyway.
    HRESULT result = ::AssocQueryStringA(0, ASSOCSTR_EXECUTABLE, "http", "open", buffer, &size);
    if (result == S_OK) {
        buffer[sizeof(buffer) - 1] = '\0';
        path = buffer;
        return TRUE;
    }
    // Only E_POINTER shows a box; every other failure returns FALSE silently, and path keeps its
    // old text.
    if (result == E_POINTER) AfxMessageBox("PTr Error", MB_OK, 0);
    return FALSE;
}

int CProfiApp::DoMessageBox(const char* prompt, UINT type, UINT helpId)
{
    // The active window is preferred as owner; without one, the main window's last active popup is
    // used.
    HWND parent = ::GetActiveWindow();
    if (parent == nullptr && m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
        parent = ::GetLastActivePopup(m_pMainWnd->m_hWnd);
    return ExtMsgBox(parent, prompt, "", type, helpId, nullptr, 0, 0, nullptr);
}

int CProfiApp::ShowMessage(const CString& text, int messageId, UINT type, bool useUniqueId)
{
    // An icon is added only when the type has no icon bits (0xF0). MB_OK and MB_OKCANCEL get the
    // exclamation, MB_YESNO and MB_YESNOCANCEL the question; for example, MB_YESNO (4) becomes
    // 0x24. Other button sets stay without an icon.
    if ((type & 0xF0) == 0) {
        switch (type & 0x0F) {
        case MB_OK:
        case MB_OKCANCEL: type |= MB_ICONEXCLAMATION; break;
        case MB_YESNOCANCEL:
        case MB_YESNO: type |= MB_ICONQUESTION; break;
        default: break;
        }
    }
    CString caption;
    const char* moduleName = GenGetMainAppModuleName();
    if (moduleName != nullptr) caption.Format("%s", moduleName);
    else
        caption = AfxGetAppName();
    CWnd* mainWnd = AfxGetMainWnd();
    HWND parent = mainWnd != nullptr ? mainWnd->m_hWnd : nullptr;
    int helpId = GenGetHelpId();
    CString uniqueId;
    UINT extStyle = 0;
    if (useUniqueId) {
        // For messageId 42 this gives "Dialog 42", passed together with EXT_MB_DO_NOT_ASK_AGAIN.
        uniqueId.Format("Dialog %i", messageId);
        extStyle = EXT_MB_DO_NOT_ASK_AGAIN;
    }
    return ExtMsgBox(parent, text, caption, type, static_cast<UINT>(helpId),
                     useUniqueId ? uniqueId.GetString() : nullptr, extStyle, 0, nullptr);
}

int CProfiApp::ShowMessage(const CString& text, int messageId, UINT type)
{
    return ShowMessage(text, messageId, type, false);
}

int CProfiApp::ShowMessage(const char* text, int messageId, UINT type)
{
    return ShowMessage(CString(text), messageId, type, false);
}

namespace {

int ShowMissingString(UINT stringId, UINT type)
{
    CString text;
    text.Format(
        "Program error: cannot display the proper dialog because the string %i could not be loaded from "
        "the resource",
        static_cast<int>(stringId));
    // The fixed id 99999 marks these error texts.
    return CProfiApp::ShowMessage(text, 99999, type, false);
}

}  // namespace

int CProfiApp::ShowResourceMessage(UINT stringId, UINT type)
{
    CString text;
    if (!text.LoadString(stringId)) return ShowMissingString(stringId, type);
    return ShowMessage(text, static_cast<int>(stringId), type, false);
}

int CProfiApp::ShowFormattedResourceMessage(UINT stringId, UINT type, ...)
{
    CString format;
    if (!format.LoadString(stringId)) return ShowMissingString(stringId, type);
    CString result;
    bool formatted = false;
    va_list args;
    va_start(args, type);
    try {
        va_list measure;
        // The measuring call uses up its own copy of the list, so args is still unread for the
        // real formatting below.
        va_copy(measure, args);
        // The C runtime's own measuring and formatting: a text it cannot convert (a wide text outside the
        // code page) is reported as a failure rather than shown cut short.
        int length = _vscprintf(format, measure);
        va_end(measure);
        if (length >= 0) {
            // One byte beyond the measured length holds the terminator; any result whose length
            // differs from the measurement counts as a failure.
            std::vector<char> buffer(static_cast<size_t>(length) + 1);
            if (vsprintf_s(buffer.data(), buffer.size(), format, args) == length) {
                result = buffer.data();
                formatted = true;
            }
        }
    } catch (...) {
        formatted = false;
    }
    va_end(args);
    if (!formatted) {
        CString text;
        text.Format(
            "Program error: cannot display the proper dialog because the string %i could not properly "
            "formatted.",
            static_cast<int>(stringId));
        return ShowMessage(text, 99999, type, false);
    }
    return ShowMessage(result, static_cast<int>(stringId), type, false);
}

CString CProfiApp::FormatHelpParameter(const CString& host, int helpId, const char* component, const char* helpFile,
                                       UINT command)
{
    // The bare file name of the component, else of the program's help file.
    char name[MAX_PATH] = {};
    // An empty or null component falls back to the help file path; with both missing, the bare
    // name is empty.
    const char* source = (component != nullptr && *component != '\0') ? component : helpFile;
    lstrcpynA(name, source != nullptr ? source : "", MAX_PATH);
    ::PathRemoveExtensionA(name);
    // For "C:\Help Files\Scan Setup.chm" this yields "Scan Setup"; its blank disappears below.
    CString bare = ::PathFindFileNameA(name);

    CString base = host + "\\Tallyware Plus\\Help\\v8\\";
    CString text;
    switch (command) {
    case 0:   // HH_DISPLAY_TOPIC
    case 15:  // HH_HELP_CONTEXT
        text.Format("\"%s%s\\main_CSH.htm#%i\"", base.GetString(), bare.GetString(), helpId);
        break;
    case 2:  // HH_DISPLAY_INDEX
        text.Format("\"%s%s\\main_CSH.htm#102|Main_Window.htm|Index\"", base.GetString(), bare.GetString());
        break;
    case 3:  // HH_DISPLAY_SEARCH
        text.Format("\"%s%s\\main_CSH.htm?Search\"", base.GetString(), bare.GetString());
        break;
    default:  // HH_DISPLAY_TOC and every other command
        text.Format("\"%s%s\\main_CSH.htm\"", base.GetString(), bare.GetString());
        break;
    }
    // Every blank in the whole text goes, the fixed path part included; the host, being a plain
    // name, has none.
    text.Remove(' ');
    return text;
}

void CProfiApp::ShowHelp(CWnd* owner, DWORD_PTR, UINT command)
{
    char component[260] = {};
    int helpId = GenGetHelpId_Component(component, 260);
    // The terminator is forced in case the general library filled all 260 characters.
    component[259] = '\0';
    CString parameters = FormatHelpParameter(GetHelpHostName(), helpId, component, m_pszHelpFilePath, command);

    CString browser;
    if (!GetDefaultBrowser(browser)) {
        ShowMessage("The default browser could not be found", 0, MB_ICONSTOP);
        return;
    }
    char toolsDir[MAX_PATH] = {};
    GenGetToolsDir(toolsDir);
    toolsDir[MAX_PATH - 1] = '\0';
    HINSTANCE started = ::ShellExecuteA(owner != nullptr ? owner->m_hWnd : nullptr, "open", browser, parameters,
                                        toolsDir, SW_SHOWNORMAL);
    // ShellExecute reports success with a value above 32.
    if (reinterpret_cast<INT_PTR>(started) <= 32)
        ShowMessage("Could not open web browser to access help system", 0, MB_ICONSTOP);
}

void CProfiApp::WinHelpInternal(DWORD_PTR data, UINT)
{
    CWnd* mainWnd = AfxGetMainWnd();
    if (mainWnd == nullptr) AfxThrowInvalidArgException();
    m_bHelpMode = FALSE;
    mainWnd->PostMessage(WM_KICKIDLE, 0, 0);
    // The command is not passed on, so every WinHelp request opens the topic page of the current
    // help id.
    HtmlHelp(data, 0);
}

void CProfiApp::HtmlHelp(DWORD_PTR data, UINT command)
{
    ShowHelp(nullptr, data, command);
}

void CProfiApp::SetHelpComponent(CString mainModuleName)
{
    char buffer[260] = {};
    // The general library gets the help file path as the component. An empty module name falls
    // back to the application's name and then to a fixed name.
    GenSetHelpId_Component(m_pszHelpFilePath, 0, buffer, 260);
    if (mainModuleName.IsEmpty()) mainModuleName = AfxGetAppName();
    GenSetMainAppModuleName(mainModuleName.IsEmpty() ? "Tallyware Plus" : mainModuleName.GetString());
}
