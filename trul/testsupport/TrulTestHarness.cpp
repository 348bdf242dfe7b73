/*
 * Supports in-process tests. A global gtest environment runs AfxWinInit once before any test.
 * UseScenario writes a scenario file, names it in an environment variable and reloads the
 * simulator. OpenTrulWindow builds the frame and view through a single-document template on the
 * first call and reuses them afterwards. CallLog splits the simulator's text log into one string
 * per line.
 */
#include "TrulTestHarness.h"

#include "Display.h"
#include "FeedlinkSim.h"
#include "MainFrame.h"
#include "PixelPeek.h"
#include "TrulDoc.h"
#include "TrulResource.h"
#include "TrulView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

CTrulTestApp theTestApp;

namespace {

class TrulTestEnvironment : public ::testing::Environment {
public:
    // MFC needs AfxWinInit, with the program's module handle, before any window or template can be
    // created.
    void SetUp() override { AfxWinInit(::GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL); }
};
// Registered during static initialisation so it runs before the first test; gtest takes ownership
// of the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TrulTestEnvironment);

}  // namespace

namespace trul::testing {

void UseScenario(const std::string& text)
{
    if (text.empty()) {
        ::SetEnvironmentVariableA(FEEDLINK_SCENARIO_VARIABLE, nullptr);
    } else {
        char folder[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, folder);
        char path[MAX_PATH] = {};
        // The process id in the name gives each test process its own file in the temp folder.
        std::snprintf(path, sizeof path, "%strul-test-%lu.scn", folder, ::GetCurrentProcessId());
        // The temporary stream is flushed and closed at the end of this statement, before the
        // simulator reloads and reads the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text << "\n";
        ::SetEnvironmentVariableA(FEEDLINK_SCENARIO_VARIABLE, path);
    }
    // The reload runs on both paths; any result other than 1 counts as a refused scenario.
    if (FeedlinkSimReload() != 1) {
        char error[512] = {};
        FeedlinkSimLastError(error, sizeof error);
        ADD_FAILURE() << "scenario refused: " << error;
    }
}

CTrulView* OpenTrulWindow()
{
    // A main window that is already a CMainFrame means the windows exist, so the active view is
    // returned instead of creating a second set.
    if (TrulFrame() != nullptr) return ActiveTrulView();
    InitDisplayDefaults();
    RegisterPixelPeekClass(AfxGetInstanceHandle());
    theTestApp.AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTrulDoc), RUNTIME_CLASS(CMainFrame),
                                                     RUNTIME_CLASS(CTrulView)));
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FileNew;
    // FileNew makes the template create the document, frame and view.
    if (!theTestApp.ProcessShellCommand(info)) {
        ADD_FAILURE() << "the document template did not create the frame and view";
        return nullptr;
    }
    AfxGetMainWnd()->SetWindowText("Trueline");
    // Pending creation and layout messages are processed before the view is handed to the test.
    PumpMessages();
    return ActiveTrulView();
}

CMainFrame* TrulFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

CTrulView* ActiveTrulView()
{
    CMainFrame* frame = TrulFrame();
    return frame == nullptr ? nullptr : dynamic_cast<CTrulView*>(frame->GetActiveView());
}

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

std::vector<std::string> CallLog()
{
    // The first call, with no buffer, gives the length. The second fills a buffer one byte larger
    // for the terminator, which resize then drops.
    const int length = FeedlinkSimCallLog(nullptr, 0);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    FeedlinkSimCallLog(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    std::vector<std::string> entries;
    size_t start = 0;
    // Each entry is the text before a newline; text after the last newline is not included.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        entries.push_back(text.substr(start, end - start));
    return entries;
}

}  // namespace trul::testing
