// The start-up's own small operations: the Windows version test, the named mutexes, the single-instance test
// and the command-line words.
#include "ScannerState.h"
#include "TrulApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

OSVERSIONINFOA Version(DWORD platform, DWORD major, DWORD minor, const char* servicePack)
{
    OSVERSIONINFOA info;
    std::memset(&info, 0, sizeof info);
    info.dwOSVersionInfoSize = sizeof info;
    info.dwPlatformId = platform;
    info.dwMajorVersion = major;
    info.dwMinorVersion = minor;
    std::strncpy(info.szCSDVersion, servicePack, sizeof info.szCSDVersion - 1);
    return info;
}

struct VersionCase {
    DWORD platform, major, minor;
    const char* servicePack;
    bool atLeast;  // against 9x 4.10, NT 5.1 service pack 2
};

TEST(WindowsVersion, ComparesTheRecordOfEachPlatform)
{
    const VersionCase cases[] = {
        {VER_PLATFORM_WIN32_WINDOWS, 4, 10, "", true},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 9, "", false},
        {VER_PLATFORM_WIN32_WINDOWS, 5, 0, "", true},
        {VER_PLATFORM_WIN32_WINDOWS, 3, 99, "", false},
        {VER_PLATFORM_WIN32_NT, 6, 0, "", true},
        {VER_PLATFORM_WIN32_NT, 4, 99, "", false},
        {VER_PLATFORM_WIN32_NT, 5, 2, "", true},
        {VER_PLATFORM_WIN32_NT, 5, 0, "Service Pack 4", false},
        {VER_PLATFORM_WIN32_NT, 5, 1, "Service Pack 2", true},
        {VER_PLATFORM_WIN32_NT, 5, 1, "Service Pack 1", false},
        {VER_PLATFORM_WIN32_NT, 5, 1, "", false},
        {VER_PLATFORM_WIN32_NT, 5, 1, "Beta", false},
        {VER_PLATFORM_WIN32s, 9, 9, "", false},
    };
    for (const VersionCase& c : cases) {
        OSVERSIONINFOA info = Version(c.platform, c.major, c.minor, c.servicePack);
        EXPECT_EQ(IsVersionInfoAtLeast(info, 4, 10, 5, 1, 2), c.atLeast)
            << c.platform << " " << c.major << "." << c.minor << " '" << c.servicePack << "'";
    }
}

TEST(WindowsVersion, AServicePackTextFillingItsFieldIsReadOnlyWithinIt)
{
    OSVERSIONINFOA info = Version(VER_PLATFORM_WIN32_NT, 5, 1, "");
    std::memset(info.szCSDVersion, 'x', sizeof info.szCSDVersion);  // no terminator
    EXPECT_TRUE(IsVersionInfoAtLeast(info, 0, 0, 5, 1, 0));
    EXPECT_FALSE(IsVersionInfoAtLeast(info, 0, 0, 5, 1, 1));
}

TEST(WindowsVersion, ThisSystemCountsAsWindows2000OrLater)
{
    EXPECT_TRUE(IsWindowsVersionAtLeast(9, 0, 5, 0, 0));
}

TEST(NamedMutex, AGlobalNameCarriesThePrefixAndIsBusyWhenHeldElsewhere)
{
    HANDLE other = ::CreateMutexA(nullptr, FALSE, "Global\\trul-test-held");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(CreateNamedMutex("trul-test-held", true));
    ::CloseHandle(other);
}

TEST(NamedMutex, AFreeNameIsTakenAndKept)
{
    EXPECT_FALSE(CreateNamedMutex("trul-test-free", true));
    // The first call keeps its mutex open: the name is now busy for everybody, this process included.
    HANDLE again = ::CreateMutexA(nullptr, FALSE, "Global\\trul-test-free");
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ::CloseHandle(again);
    EXPECT_TRUE(CreateNamedMutex("trul-test-free", true));
}

TEST(NamedMutex, ALongNameIsCutToItsBuffer)
{
    std::string name(600, 'm');
    EXPECT_FALSE(CreateNamedMutex(name.c_str(), false));
    HANDLE cut = ::CreateMutexA(nullptr, FALSE, std::string(255, 'm').c_str());
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ::CloseHandle(cut);
}

// The single-instance test runs last in this program: once it answered "not busy" the process holds both
// mutexes. A window of the suite's class is tested first.
TEST(SingleInstance, ASuiteWindowOrAHeldMutexMakesTheScannerBusy)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = TRUL_BUSY_WINDOW_CLASS;
    ASSERT_NE(::RegisterClassA(&windowClass), 0);
    HWND window = ::CreateWindowA(TRUL_BUSY_WINDOW_CLASS, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ScannerDriversInUse());
    ::DestroyWindow(window);
    // The window was found first: neither mutex was taken.
    HANDLE first = ::CreateMutexA(nullptr, FALSE, "Global\\TWII is Running");
    EXPECT_NE(::GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Held by "another program" (this handle): busy, and the second mutex is not tried.
    EXPECT_TRUE(ScannerDriversInUse());
    HANDLE second = ::CreateMutexA(nullptr, FALSE, "Global\\Tallyware Plus is running");
    EXPECT_NE(::GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ::CloseHandle(second);
    ::CloseHandle(first);
    // Nothing held: free, and both names are now held by this process.
    EXPECT_FALSE(ScannerDriversInUse());
    EXPECT_TRUE(CreateNamedMutex(TRUL_BUSY_MUTEX_1, true));
    EXPECT_TRUE(CreateNamedMutex(TRUL_BUSY_MUTEX_2, true));
}

struct WordCase {
    const char* word;
    bool unattended;
    int red, infrared;
};

TEST(CommandLine, TheFirstWordChoosesTheUnattendedRunAndItsPasses)
{
    const WordCase cases[] = {
        {"complete", true, 1, 1}, {"COMPLETE", true, 1, 1}, {"Complete", true, 1, 1},    {"red", true, 1, 0},
        {"RED", true, 1, 0},      {"Red", true, 1, 0},      {"ir", true, 0, 1},          {"Ir", true, 0, 1},
        {"IR", true, 0, 1},       {"", false, 1, 1},        {"completely", false, 1, 1}, {"infrared", false, 1, 1},
        {"re", false, 1, 1},
    };
    for (const WordCase& c : cases) {
        ResetScannerState();
        EXPECT_EQ(ApplyCommandLineWord(c.word), c.unattended) << c.word;
        EXPECT_EQ(g_bAutoRun, c.unattended ? 1 : 0) << c.word;
        EXPECT_EQ(g_bRedPassEnabled, c.red) << c.word;
        EXPECT_EQ(g_bIRPassEnabled, c.infrared) << c.word;
    }
    ResetScannerState();
    EXPECT_FALSE(ApplyCommandLineWord(nullptr));
    EXPECT_EQ(g_bAutoRun, 0);
}

}  // namespace
