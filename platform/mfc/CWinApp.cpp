/*
 * Runs the application: the thread's message loop with idle processing, startup through
 * AfxWinMain, and the services CWinApp adds on top (message boxes, help, profile settings, the
 * recent-file list and document templates). AfxWinMain calls AfxWinInit, which records the
 * instance and derives the exe, title, help and profile names, then calls InitApplication,
 * InitInstance and Run. Once SetRegistryKey has been called, profile calls go to HKEY_CURRENT_USER
 * under Software\key\profile\section; before that they go to the INI file named by
 * m_pszProfileName. The recent-file list lives in memory and is written back in ExitInstance only
 * when it has changed.
 */
#include "CWinApp.h"

#include "CCommandLineInfo.h"
#include "CDocTemplate.h"
#include "CPrintDialog.h"

#include <shlwapi.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinThread::CWinThread()
    : m_pMainWnd(nullptr), m_pActiveWnd(nullptr), m_nThreadID(::GetCurrentThreadId()), m_hThread(nullptr), m_msgCur()
{
}

BOOL CWinThread::InitInstance()
{
    // A thread object that does not override this reports failure.
    return FALSE;
}

int CWinThread::ExitInstance()
{
    // The exit code is the wParam of the last message read, which after WM_QUIT is the code passed
    // to PostQuitMessage.
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinThread::PreTranslateMessage(MSG* msg)
{
    // Each permanent window from the target up to its top-level window may take the message first
    // (frames translate their accelerators, dialogs their keyboard navigation).
    for (HWND wnd = msg->hwnd; wnd != nullptr; wnd = ::GetParent(wnd)) {
        if (CWnd* object = CWnd::FromHandlePermanent(wnd)) {
            if (object->PreTranslateMessage(msg)) return TRUE;
        }
        // The walk stops after the first window without WS_CHILD, which is the top-level one.
        if (!(::GetWindowLongPtrA(wnd, GWL_STYLE) & WS_CHILD)) break;
    }
    // A message aimed outside the main window and its children still gets the main window's
    // translation, but only while the main window is active.
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr && msg->hwnd != m_pMainWnd->m_hWnd &&
        !::IsChild(m_pMainWnd->m_hWnd, msg->hwnd) && ::GetActiveWindow() == m_pMainWnd->m_hWnd) {
        return m_pMainWnd->PreTranslateMessage(msg);
    }
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG count)
{
    // Idle pass 0 updates command UI and pass 1 frees the temporary maps. Returning TRUE asks for
    // another pass, so only pass 0 (or a negative count) asks for more.
    if (count <= 0) {
        // Command-UI of the main window and its bars.
        if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr && ::IsWindowVisible(m_pMainWnd->m_hWnd)) {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        }
    } else if (count == 1) {
        AfxDeleteTempMaps();
    }
    return count < 1;
}

BOOL CWinThread::PumpMessage()
{
    // GetMessage returns 0 for WM_QUIT, and the FALSE it turns into ends Run.
    if (!::GetMessageA(&m_msgCur, nullptr, 0, 0)) return FALSE;
    // WM_KICKIDLE only wakes the loop into idle processing and is never dispatched.
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

int CWinThread::Run()
{
    bool idle = true;
    LONG idleCount = 0;
    for (;;) {
        // While the queue is empty, idle passes run with a growing count until OnIdle returns
        // FALSE.
        while (idle && !::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++)) idle = false;
        }
        do {
            // Messages are pumped until the queue is empty. WM_QUIT is the only way out, returning
            // ExitInstance's result.
            if (!PumpMessage()) return ExitInstance();
            // Messages that change the screen bring back idle processing.
            if (m_msgCur.message != WM_PAINT && m_msgCur.message != WM_TIMER && m_msgCur.message != 0x0118) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

CWinThread* AfxGetThread()
{
    // The application object also serves as the thread object.
    return AfxGetApp();
}

CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    // Only the thread recorded in the application sees its main window. Any other thread gets
    // NULL.
    if (app == nullptr || app->m_nThreadID != ::GetCurrentThreadId()) return nullptr;
    return app->GetMainWnd();
}

CWinApp::CWinApp(const char* appName)
    : m_pszAppName(nullptr),
      m_hInstance(nullptr),
      m_lpCmdLine(nullptr),
      m_nCmdShow(SW_SHOWNORMAL),
      m_pszExeName(nullptr),
      m_pszHelpFilePath(nullptr),
      m_pszProfileName(nullptr),
      m_pszRegistryKey(nullptr),
      m_eHelpType(afxWinHelp),
      m_bHelpMode(FALSE),
      m_dwPromptContext(0),
      m_hDevMode(nullptr),
      m_hDevNames(nullptr),
      m_nMaxMRU(0),
      m_bRecentChanged(false)
{
    if (appName != nullptr) {
        m_strAppName = appName;
        // The char pointer aims at this object's own string. That is why every later change to
        // m_strAppName below also refreshes m_pszAppName.
        m_pszAppName = m_strAppName;
    }
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // Makes this object the module's current application. The destructor clears this only if it
    // still is.
    state->m_pCurrentWinApp = this;
    state->m_lpszCurrentAppName = m_pszAppName;
}

CWinApp::~CWinApp()
{
    // The application owns every template added through AddDocTemplate.
    for (CDocTemplate* templ : m_templates) delete templ;
    m_templates.clear();
    if (m_hDevMode != nullptr) ::GlobalFree(m_hDevMode);
    if (m_hDevNames != nullptr) ::GlobalFree(m_hDevNames);
    AFX_MODULE_STATE* state = AfxGetStaticModuleState();
    if (state->m_pCurrentWinApp == this) {
        state->m_pCurrentWinApp = nullptr;
        state->m_lpszCurrentAppName = nullptr;
    }
}

void CWinApp::SetCurrentHandles()
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    m_hInstance = state->m_hCurrentInstanceHandle;

    char modulePath[MAX_PATH] = {};
    DWORD length = ::GetModuleFileNameA(m_hInstance, modulePath, MAX_PATH);
    // On failure or truncation, the path counts as empty, and the names below are derived from
    // empty text.
    if (length == 0 || length >= MAX_PATH) modulePath[0] = '\0';

    if (m_pszExeName == nullptr) {
        CString name = ::PathFindFileNameA(modulePath);
        int dot = name.ReverseFind('.');
        // Drops the extension. Example: "C:\App\Tool.exe" gives "Tool".
        if (dot >= 0) name = name.Left(dot);
        m_strExeName = name;
        m_pszExeName = m_strExeName;
    }
    if (m_pszAppName == nullptr) {
        CString title;
        // The title resource wins when it exists and is non-empty. Otherwise the application name
        // is the exe name.
        if (title.LoadString(AFX_IDS_APP_TITLE) && !title.IsEmpty()) m_strAppName = title;
        else
            m_strAppName = m_pszExeName;
        m_pszAppName = m_strAppName;
    }
    state->m_lpszCurrentAppName = m_pszAppName;

    if (m_pszHelpFilePath == nullptr) {
        // The help file sits next to the program, named after it.
        CString path = modulePath;
        int dot = path.ReverseFind('.');
        int slash = path.ReverseFind('\\');
        // Only a dot after the last backslash counts as an extension, so a dot in a folder name is
        // kept. Example: "C:\v1.2\Tool" stays whole before ".HLP" is added.
        if (dot > slash) path = path.Left(dot);
        path += m_eHelpType == afxHTMLHelp ? ".CHM" : ".HLP";
        m_strHelpFilePath = path;
        m_pszHelpFilePath = m_strHelpFilePath;
    }
    if (m_pszProfileName == nullptr) {
        // A bare file name with no folder.
        m_strProfileName = CString(m_pszExeName) + ".INI";
        m_pszProfileName = m_strProfileName;
    }
}

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int cmdShow)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // A NULL instance leaves the module's handles as they were.
    if (instance != nullptr) {
        state->m_hCurrentInstanceHandle = instance;
        state->m_hCurrentResourceHandle = instance;
    }
    CWinApp* app = AfxGetApp();
    if (app != nullptr) {
        app->m_lpCmdLine = cmdLine;
        app->m_nCmdShow = cmdShow;
        // The thread id is taken again here, so the thread that runs AfxWinInit is the one that
        // AfxGetMainWnd answers.
        app->m_nThreadID = ::GetCurrentThreadId();
        app->SetCurrentHandles();
    }
    return TRUE;
}

int AfxWinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow)
{
    int result = -1;
    CWinApp* app = AfxGetApp();
    // Each startup failure returns -1, except a failing InitInstance, which destroys any main
    // window it made and returns ExitInstance's code.
    if (!AfxWinInit(instance, prevInstance, cmdLine, cmdShow) || app == nullptr) return result;
    if (!app->InitApplication()) return result;
    if (!app->InitInstance()) {
        if (app->m_pMainWnd != nullptr && app->m_pMainWnd->m_hWnd != nullptr) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    if (m_pMainWnd == nullptr) {
        // Without a main window nothing would end the loop.
        ::PostQuitMessage(0);
    }
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG count)
{
    return CWinThread::OnIdle(count);
}

int CWinApp::ExitInstance()
{
    if (m_bRecentChanged) {
        // Writes every slot up to m_nMaxMRU. Slots past the end of the list get NULL, which
        // deletes any stale entry.
        for (UINT i = 0; i < m_nMaxMRU; ++i) {
            CString entry;
            entry.Format("File%u", i + 1);
            WriteProfileString("Recent File List", entry,
                               i < m_recentFiles.size() ? m_recentFiles[i].GetString() : nullptr);
        }
    }
    return static_cast<int>(m_msgCur.wParam);
}

int CWinApp::DoMessageBox(const char* prompt, UINT type, UINT)
{
    // The box belongs to the active window, else to the main window's last popup.
    HWND owner = ::GetActiveWindow();
    if (owner == nullptr && m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
        owner = ::GetLastActivePopup(m_pMainWnd->m_hWnd);
    // A caller who gives no icon gets one chosen by the button set: an exclamation mark for OK and
    // OK/Cancel, a question mark for Yes/No and Yes/No/Cancel. Other sets stay without an icon.
    if ((type & MB_ICONMASK) == 0) {
        switch (type & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL: type |= MB_ICONEXCLAMATION; break;
        case MB_YESNO:
        case MB_YESNOCANCEL: type |= MB_ICONQUESTION; break;
        default: break;
        }
    }
    return ::MessageBoxA(owner, prompt, m_pszAppName != nullptr ? m_pszAppName : "", type);
}

int AfxMessageBox(const char* text, UINT type, UINT helpId)
{
    CWinApp* app = AfxGetApp();
    if (app != nullptr) return app->DoMessageBox(text, type, helpId);
    // Without an application, the active window owns the box and AfxGetAppName gives its title.
    return ::MessageBoxA(::GetActiveWindow(), text, AfxGetAppName(), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    CString text;
    // A missing resource still shows a box, with the id as its text. Example: prompt 42 shows
    // "Message 42".
    if (!text.LoadString(promptId)) text.Format("Message %u", promptId);
    // A help id of -1 means the prompt id is used as the help id.
    if (helpId == static_cast<UINT>(-1)) helpId = promptId;
    return AfxMessageBox(text, type, helpId);
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command)
{
    WinHelpInternal(data, command);
}

void CWinApp::WinHelpInternal(DWORD_PTR data, UINT command)
{
    CWnd* mainWnd = AfxGetMainWnd();
    // Having no main window on this thread is an error, since the help call needs an owner window.
    if (mainWnd == nullptr) AfxThrowInvalidArgException();
    m_bHelpMode = FALSE;
    // The posted WM_KICKIDLE wakes the message loop, which brings back idle processing.
    mainWnd->PostMessage(WM_KICKIDLE);
    if (m_eHelpType == afxHTMLHelp) {
        HtmlHelp(data, command);
        return;
    }
    ::WinHelpA(mainWnd->m_hWnd, m_pszHelpFilePath, command, data);
}

void CWinApp::HtmlHelp(DWORD_PTR, UINT)
{
    // No help viewer is part of this layer; programs override this to show their help.
}

void CWinApp::OnHelp()
{
    // The active window answers WM_COMMANDHELP first (a dialog shows its own page); else the application's
    // help of the current context.
    HWND active = ::GetActiveWindow();
    if (active != nullptr && ::SendMessageA(active, WM_COMMANDHELP, 0, static_cast<LPARAM>(m_dwPromptContext))) return;
    // The main window is asked only when it is not the active window that was already asked.
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr && active != m_pMainWnd->m_hWnd &&
        m_pMainWnd->SendMessage(WM_COMMANDHELP, 0, static_cast<LPARAM>(m_dwPromptContext)))
        return;
    // A context id of 0 opens the contents page instead of a single topic.
    WinHelpInternal(m_dwPromptContext, m_dwPromptContext != 0 ? HELP_CONTEXT : HELP_CONTENTS);
}

void CWinApp::OnHelpIndex()
{
    WinHelpInternal(0, HELP_INDEX);
}

void CWinApp::OnHelpFinder()
{
    WinHelpInternal(0, HELP_FINDER);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::SetRegistryKey(const char* registryKey)
{
    m_strRegistryKey = registryKey != nullptr ? registryKey : "";
    m_pszRegistryKey = m_strRegistryKey;
    // With a registry key set, the profile name becomes the application name, which forms the
    // middle part of the key path.
    m_strProfileName = m_pszAppName != nullptr ? m_pszAppName : "";
    m_pszProfileName = m_strProfileName;
}

void CWinApp::SetRegistryKey(UINT registryKeyId)
{
    CString key;
    key.LoadString(registryKeyId);
    // A missing resource leaves key empty, and profile storage still switches to the registry.
    SetRegistryKey(key);
}

HKEY CWinApp::OpenSectionKey(const char* section, bool create)
{
    CString path;
    // Example: key "Co", profile "Tool" and section "Settings" give Software\Co\Tool\Settings.
    path.Format("Software\\%s\\%s\\%s", m_pszRegistryKey, m_pszProfileName != nullptr ? m_pszProfileName : "", section);
    HKEY key = nullptr;
    LONG result = create ? ::RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                             KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
                         : ::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
    // The caller must close any non-NULL key returned.
    return result == ERROR_SUCCESS ? key : nullptr;
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue)
{
    if (section == nullptr || entry == nullptr) return static_cast<UINT>(defaultValue);
    if (m_pszRegistryKey != nullptr) {
        HKEY key = OpenSectionKey(section, false);
        if (key == nullptr) return static_cast<UINT>(defaultValue);
        DWORD value = 0, type = 0, size = sizeof(value);
        LONG result = ::RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
        ::RegCloseKey(key);
        // A value of another type or size counts as missing and yields the default.
        if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(value))
            return static_cast<UINT>(defaultValue);
        return value;
    }
    return ::GetPrivateProfileIntA(section, entry, defaultValue, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    if (section == nullptr || entry == nullptr) return FALSE;
    if (m_pszRegistryKey != nullptr) {
        HKEY key = OpenSectionKey(section, true);
        if (key == nullptr) return FALSE;
        DWORD data = static_cast<DWORD>(value);
        LONG result = ::RegSetValueExA(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data));
        ::RegCloseKey(key);
        return result == ERROR_SUCCESS;
    }
    // Room for any int in decimal: at most 11 characters with the sign, plus the NUL.
    char text[16];
    wsprintfA(text, "%d", value);
    return ::WritePrivateProfileStringA(section, entry, text, m_pszProfileName);
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue)
{
    if (defaultValue == nullptr) defaultValue = "";
    if (section == nullptr || entry == nullptr) return defaultValue;
    if (m_pszRegistryKey != nullptr) {
        HKEY key = OpenSectionKey(section, false);
        if (key == nullptr) return defaultValue;
        // The first query only measures the value.
        DWORD type = 0, size = 0;
        CString value = defaultValue;
        // A value that is not REG_SZ leaves value at the default.
        if (::RegQueryValueExA(key, entry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
            char* buffer = value.GetBuffer(static_cast<int>(size) + 1);
            DWORD got = size;
            if (::RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &got) ==
                ERROR_SUCCESS) {
                // The stored text may lack a NUL, so one is forced at got, or at the buffer's last
                // byte if got is larger.
                buffer[got < size + 1 ? got : size] = '\0';
                value.ReleaseBuffer();
            } else {
                // Drops the failed buffer contents before the default is put back.
                value.ReleaseBuffer(0);
                value = defaultValue;
            }
        }
        ::RegCloseKey(key);
        return value;
    }
    char buffer[4096];
    ::GetPrivateProfileStringA(section, entry, defaultValue, buffer, sizeof(buffer), m_pszProfileName);
    return buffer;
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    if (section == nullptr) return FALSE;
    if (m_pszRegistryKey != nullptr) {
        // A NULL entry deletes the whole section key.
        if (entry == nullptr) {
            CString path;
            path.Format("Software\\%s\\%s\\%s", m_pszRegistryKey, m_pszProfileName, section);
            return ::RegDeleteKeyA(HKEY_CURRENT_USER, path) == ERROR_SUCCESS;
        }
        HKEY key = OpenSectionKey(section, true);
        if (key == nullptr) return FALSE;
        // A NULL value deletes the entry. The stored size counts the terminator.
        LONG result = value == nullptr ? ::RegDeleteValueA(key, entry)
                                       : ::RegSetValueExA(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                                          static_cast<DWORD>(lstrlenA(value) + 1));
        ::RegCloseKey(key);
        return result == ERROR_SUCCESS;
    }
    return ::WritePrivateProfileStringA(section, entry, value, m_pszProfileName);
}

void CWinApp::LoadStdProfileSettings(UINT maxMRU)
{
    // At most 16 entries are kept, whatever the caller asks for.
    m_nMaxMRU = maxMRU > 16 ? 16 : maxMRU;
    m_recentFiles.clear();
    for (UINT i = 0; i < m_nMaxMRU; ++i) {
        CString entry;
        entry.Format("File%u", i + 1);
        CString path = GetProfileString("Recent File List", entry);
        // Empty slots are skipped, so the list closes up. Example: with only File1 and File3 set,
        // the list has two entries.
        if (!path.IsEmpty()) m_recentFiles.push_back(path);
    }
}

void CWinApp::AddToRecentFileList(const char* pathName)
{
    if (m_nMaxMRU == 0 || pathName == nullptr || *pathName == '\0') return;
    for (auto it = m_recentFiles.begin(); it != m_recentFiles.end(); ++it) {
        // The match ignores case, so an existing path in another case moves to the front instead
        // of appearing twice.
        if (it->CompareNoCase(pathName) == 0) {
            m_recentFiles.erase(it);
            break;
        }
    }
    m_recentFiles.insert(m_recentFiles.begin(), CString(pathName));
    // The oldest entries beyond m_nMaxMRU drop off the end.
    if (m_recentFiles.size() > m_nMaxMRU) m_recentFiles.resize(m_nMaxMRU);
    m_bRecentChanged = true;
}

void CWinApp::AddDocTemplate(CDocTemplate* templ)
{
    if (templ != nullptr) m_templates.push_back(templ);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    // NULL stands for an empty list; otherwise the walk starts at position 1, which is index 0.
    return m_templates.empty() ? nullptr : AfxIndexToPosition(0);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    size_t index = AfxPositionToIndex(pos);
    // A stale or NULL position ends the walk with NULL instead of reading out of range.
    if (index >= m_templates.size()) {
        pos = nullptr;
        return nullptr;
    }
    // pos becomes NULL after the last template, which ends a loop that runs while pos is non-NULL.
    pos = index + 1 < m_templates.size() ? AfxIndexToPosition(index + 1) : nullptr;
    return m_templates[index];
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    // Skips argv[0], the program itself. Each later parameter is passed once, with its flag and
    // last marks.
    for (int i = 1; i < __argc; ++i) {
        const char* param = __argv[i];
        BOOL flag = FALSE;
        BOOL last = (i == __argc - 1);
        // A leading - or / marks a flag and is stripped. Example: "/p" reaches ParseParam as "p"
        // with flag TRUE.
        if (param[0] == '-' || param[0] == '/') {
            flag = TRUE;
            ++param;
        }
        info.ParseParam(param, flag, last);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // A handler for ID_FILE_NEW in the command chain is used first. Success means that a main
        // window now exists.
        if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr)) OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        for (CDocTemplate* templ : m_templates) {
            // Templates are tried in the order they were added, and the first that opens the file
            // wins.
            if (templ->OpenDocumentFile(info.m_strFileName) != nullptr) return TRUE;
        }
        return FALSE;
    case CCommandLineInfo::FileNothing: return TRUE;
    default:
        // Printing from the command line, DDE and registration are not part of this layer.
        return FALSE;
    }
}

void CWinApp::OnFileNew()
{
    // Only the first template creates the new document.
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    char path[MAX_PATH] = {};
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    ofn.lpstrFile = path;
    ofn.nMaxFile = MAX_PATH;
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!::GetOpenFileNameA(&ofn)) return;
    for (CDocTemplate* templ : m_templates) {
        // A cancelled dialog opens nothing. A file that no template opens is ignored without any
        // message.
        if (templ->OpenDocumentFile(path) != nullptr) return;
    }
}

void CWinApp::CloseAllDocuments(BOOL endSession)
{
    for (CDocTemplate* templ : m_templates) templ->CloseAllDocuments(endSession);
}

HICON CWinApp::LoadIcon(UINT id) const
{
    // Icons come from the current resource module, the same module LoadString reads from.
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id));
}
