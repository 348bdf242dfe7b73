// trul-runner: starts Trul.exe, prints each of its message boxes as it appears and answers it as a user would:
// with the box's default button (what pressing Enter does), but No to a question it has already answered once
// (the statistics report asks for its other page each time). It ends with Trul's exit code. With --screenshot it also
// saves a PNG of Trul's window when the test result is shown, after showing image buffer 1 (the last sheet read) at 20%
// through the Zoom and Display menu commands.
//
//   TrulRunner.exe [--screenshot FILE.png] [--timeout SECONDS] TRUL.EXE [ARGUMENTS...]
#include "WindowRobot.h"

#include <windows.h>
#include <wincodec.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// These are command ids sent to Trul's frame as WM_COMMAND, so they must match the ids of Trul's
// own menu.
const UINT kShowBuffer1 = 32774;  // "Display Image Buffer &1"
const UINT kZoom20 = 32780;       // "20%": the whole sheet in the window

// No screenshot is taken unless a path is given, and the wait is 600 seconds by default.
// commandLine is Trul's path and arguments joined and quoted by ParseOptions.
struct Options {
    std::string screenshot;
    DWORD timeoutSeconds = 600;
    std::string commandLine;
};

// A word is returned unchanged unless it is empty or holds a space, tab or quote. Otherwise it is
// wrapped in quotes, with each quote escaped by a backslash. For example, a b becomes "a b", say"x
// becomes "say\"x", and an empty word becomes "".
std::string Quote(const char* argument)
{
    std::string text = argument;
    if (!text.empty() && text.find_first_of(" \t\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Leading words that start with -- are options, and each one takes the next word as its value. An
// option without a value, an unknown option, or no word left for Trul's path gives false. For
// example, --timeout 30 Trul.exe red gives a timeout of 30 and the command line Trul.exe red. A
// timeout strtoul cannot read becomes 0.
bool ParseOptions(int argc, char** argv, Options& options)
{
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
        std::string name = argv[i];
        if (i + 1 >= argc) return false;
        if (name == "--screenshot") options.screenshot = argv[++i];
        else if (name == "--timeout")
            options.timeoutSeconds = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10));
        else
            return false;
    }
    if (i >= argc) return false;
    for (; i < argc; ++i) {
        if (!options.commandLine.empty()) options.commandLine += ' ';
        options.commandLine += Quote(argv[i]);
    }
    return true;
}

// The visible top-level window of the process titled "Trueline" (the main frame).
struct FrameSearch {
    DWORD processId;
    HWND frame;
};

// This is the EnumWindows callback. Returning FALSE stops the enumeration at the first match.
// Titles are read into 64 characters, but the comparison needs exactly "Trueline".
BOOL CALLBACK FindFrame(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<FrameSearch*>(data);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    char title[64] = {};
    ::GetWindowTextA(window, title, sizeof title);
    if (processId == search->processId && ::IsWindowVisible(window) && lstrcmpA(title, "Trueline") == 0) {
        search->frame = window;
        return FALSE;
    }
    return TRUE;
}

// The result is nullptr when no window of the process matches.
HWND FindTrulFrame(DWORD processId)
{
    FrameSearch search{processId, nullptr};
    ::EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&search));
    return search.frame;
}

// The first call measures the length including the terminator, and the second fills the string.
// The terminator stays inside the wstring, which is harmless because only c_str() is used. On
// failure the result is a single null character.
std::wstring Wide(const std::string& text)
{
    int length = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], length);
    return wide;
}

// Saves a bitmap as a PNG file through the Windows Imaging Component.
bool SavePng(HBITMAP bitmap, const std::string& path)
{
    // The result becomes true only when every step below succeeds, including both Commit calls.
    bool saved = false;
    IWICImagingFactory* factory = nullptr;
    IWICBitmap* source = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    // The && chain stops at the first failing step. The objects it has created so far are still
    // released below.
    if (SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                     reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, &source)) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromFilename(Wide(path).c_str(), GENERIC_WRITE)) &&
        SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
        SUCCEEDED(frame->WriteSource(source, nullptr)) && SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit())) {
        saved = true;
    }
    // The objects are released in the reverse order of their creation, whether or not the chain
    // succeeded.
    if (frame) frame->Release();
    if (encoder) encoder->Release();
    if (stream) stream->Release();
    if (source) source->Release();
    if (factory) factory->Release();
    return saved;
}

// Copies the screen area of the window (with whatever lies on top of it, such as the result box) into a PNG.
bool CaptureWindow(HWND window, const std::string& path)
{
    RECT rect;
    if (!::GetWindowRect(window, &rect)) return false;
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // A window with no area, such as one that is minimized or hidden, gives false before any GDI
    // object is made.
    if (width <= 0 || height <= 0) return false;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    // The bitmap is selected out again before SavePng, so the memory DC no longer holds it when
    // WIC reads it.
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::SelectObject(memory, old);
    bool saved = SavePng(bitmap, path);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return saved;
}

// Each line of text is printed behind "    | ". For example, "a\nb" prints two lines, and a
// trailing newline prints a last empty line.
void PrintIndented(const std::string& text)
{
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::printf("    | %s\n",
                    text.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str());
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Result boxes are recognized only by these two captions.
bool IsResultBox(const trul::testing::SeenBox& seen)
{
    return seen.caption == "Trueline Test Results:" || seen.caption == "Trueline Test Failure:";
}

// This is shared by reference with every answer handler. boxes counts the boxes that were printed
// (the wait box is not counted), result keeps the text of the latest result box, and
// questionsAnswered holds the text of each box with a No button seen so far.
struct RunState {
    DWORD processId = 0;
    const Options* options = nullptr;
    int boxes = 0;
    std::string result;
    bool screenshotTaken = false;
    std::set<std::string> questionsAnswered;
};

int AnswerBox(RunState& state, HWND box, const trul::testing::SeenBox& seen)
{
    // The start-up's wait box has no button; Trul closes it itself.
    if (seen.caption == "Please Wait...") return 0;
    ++state.boxes;
    std::printf("[box %d] %s%s\n", state.boxes, seen.caption.empty() ? "(no caption)" : seen.caption.c_str(),
                seen.hasIcon ? "" : "  (no icon)");
    PrintIndented(seen.text);
    // DM_GETDEFID puts the default button's id in the low word.
    int button = static_cast<int>(LOWORD(::SendMessageA(box, DM_GETDEFID, 0, 0)));
    std::string buttonText;
    for (const auto& b : seen.buttons) {
        if (b.first == button) buttonText = b.second;
    }
    // When the default id is not one of the seen buttons, the first button is pressed instead.
    if (buttonText.empty() && !seen.buttons.empty()) {
        button = seen.buttons.front().first;
        buttonText = seen.buttons.front().second;
    }
    for (const auto& b : seen.buttons) {
        // insert only fails when the same text was already seen with a No button. So the first
        // time a question appears it gets its default, and every later time it gets No. Question
        // text seen for the first time is recorded here.
        if (b.first == IDNO && !state.questionsAnswered.insert(seen.text).second) {
            button = IDNO;
            buttonText = b.second;
        }
    }
    if (IsResultBox(seen)) {
        state.result = seen.text;
        if (!state.options->screenshot.empty() && !state.screenshotTaken) {
            HWND frame = FindTrulFrame(state.processId);
            DWORD_PTR ignored = 0;
            // Zoom comes first, then buffer 1. Each SendMessageTimeout waits up to 30 seconds
            // until the frame has handled the command, so the capture shows the result. If either
            // call fails, screenshotTaken stays false and the next result box tries again.
            if (frame != nullptr &&
                ::SendMessageTimeoutA(frame, WM_COMMAND, kZoom20, 0, SMTO_NORMAL, 30000, &ignored) &&
                ::SendMessageTimeoutA(frame, WM_COMMAND, kShowBuffer1, 0, SMTO_NORMAL, 30000, &ignored)) {
                // The box goes to the frame's lower right corner, off the sheet.
                RECT frameRect{}, boxRect{};
                ::GetWindowRect(frame, &frameRect);
                ::GetWindowRect(box, &boxRect);
                ::SetWindowPos(box, nullptr, frameRect.right - (boxRect.right - boxRect.left) - 24,
                               frameRect.bottom - (boxRect.bottom - boxRect.top) - 48, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                ::RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                ::RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                ::Sleep(500);  // let the X server show what was drawn
                state.screenshotTaken = CaptureWindow(frame, state.options->screenshot);
            }
            std::printf("    (screenshot of Trul's window with image buffer 1 %s)\n",
                        state.screenshotTaken ? "saved" : "could not be saved");
        }
    }
    // Accelerator markers are removed for printing, so &Yes prints as Yes.
    std::string shown = buttonText;
    for (size_t at; (at = shown.find('&')) != std::string::npos;) shown.erase(at, 1);
    std::printf("    -> %s\n", shown.empty() ? "(closed)" : shown.c_str());
    std::fflush(stdout);
    // A box without any button found is answered with IDCANCEL.
    return button != 0 ? button : IDCANCEL;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    // Code 2 is used for a usage error or a failed start. Otherwise the runner returns Trul's own
    // code.
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: TrulRunner.exe [--screenshot FILE.png] [--timeout SECONDS] TRUL.EXE [ARGS...]\n");
        return 2;
    }
    ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessA may write into its command-line buffer, so a writable copy is passed.
    std::string commandLine = options.commandLine;
    if (!::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "trul-runner: cannot start %s (error %lu)\n", options.commandLine.c_str(),
                     ::GetLastError());
        return 2;
    }

    RunState state;
    state.processId = process.dwProcessId;
    state.options = &options;
    trul::testing::WindowRobot robot(process.dwProcessId);
    // 10000 answers are queued on the robot, and each one handles a box through AnswerBox with the
    // same RunState.
    for (int i = 0; i < 10000; ++i)
        robot.Then([&state](HWND box, const trul::testing::SeenBox& seen) { return AnswerBox(state, box, seen); });
    robot.Start();

    // The timeout is given in seconds, so 600 seconds becomes a wait of 600000 ms.
    DWORD waited = ::WaitForSingleObject(process.hProcess, options.timeoutSeconds * 1000);
    // On timeout Trul is terminated with code 124, and the runner waits until it has ended, so the
    // exit code read below is 124.
    if (waited != WAIT_OBJECT_0) {
        std::printf("trul-runner: Trul did not end within %lu seconds; stopping it\n", options.timeoutSeconds);
        ::TerminateProcess(process.hProcess, 124);
        ::WaitForSingleObject(process.hProcess, INFINITE);
    }
    // The robot is stopped only after the process has ended, so no box still open is left
    // unanswered while Trul runs.
    robot.Stop();
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);

    // This is printed only if a result box was seen. It shows the text of the last one.
    if (!state.result.empty()) std::printf("Result: %s\n", state.result.c_str());
    std::printf("Trul ended with exit code %lu\n", exitCode);
    std::fflush(stdout);
    ::CoUninitialize();
    return static_cast<int>(exitCode);
}
