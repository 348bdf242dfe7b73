/*
 * Helpers and a fixture that drive Barprobe.dll through scanhost in a test. SetUp resets the
 * feedlink simulation and gives each test its own temporary folder with no label file. It also
 * saves the registry's RootDirectory value and points it at that folder. LoadJob and RunJob parse
 * a job and create the ScanRun once per fixture. TearDown drops the run, checks that the robot saw
 * exactly the queued dialogs, and puts the registry value back.
 */
#include "BarcodeRun.h"

#include "BarprobeResource.h"
#include "BoxReading.h"
#include "FeedlinkSim.h"

#include <fstream>
#include <iterator>

namespace barprobe_test {

const char* const kStatusCaption = "B A R   C O D E   S T A T U S";

namespace {

const char kRootKey[] = "Software\\Corvanta";
const char kRootValue[] = "RootDirectory";

const int kStatusIds[] = {1008, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035,
                          1036, 1037, 1038, 1039, 1042, 1044, 1045, 1046, 1050};

}  // namespace

std::string LabelJob(const std::vector<std::vector<std::string>>& sheets, std::vector<std::string> fieldNames)
{
    // The header field takes bytes 0-39 and field i starts at 40 + 100·i, so LABEL3 (i = 2) covers
    // 240-339.
    std::string job = "form Barcode Sheet\nfield 0 40 A VXR Header\n";
    for (size_t i = 0; i < fieldNames.size(); ++i)
        job += "field " + std::to_string(40 + 100 * i) + " 100 A " + fieldNames[i] + "\n";
    for (const auto& sheet : sheets) {
        job += "sheet\n";
        // A sheet line is written only for indices both lists have: a sheet of two texts sets only
        // the first two fields, and texts beyond the field names are dropped.
        for (size_t i = 0; i < sheet.size() && i < fieldNames.size(); ++i) job += fieldNames[i] + "=" + sheet[i] + "\n";
    }
    return job;
}

trul::testing::BoxRobot::Action AnswerSetUp(int position, bool stopOnError, int saveMode)
{
    return [=](HWND box, const trul::testing::SeenBox& seen) {
        EXPECT_EQ(seen.caption, "Bar Code Diagnostic");
        if (position >= 0) {
            // Radio buttons 1000-1006 are set so only 1000 + position is checked; position 3
            // checks 1003 and clears the rest.
            for (int id = 1000; id <= 1006; ++id)
                SendDlgItemMessageA(box, id, BM_SETCHECK, id == 1000 + position ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        trul::testing::SetCheckBox(box, 1007, stopOnError);
        if (saveMode >= 0) {
            // Save modes map to 1054-1056; the tests use 1 to start the label file anew and 2 to
            // append to it.
            for (int id = 1054; id <= 1056; ++id)
                SendDlgItemMessageA(box, id, BM_SETCHECK, id == 1054 + saveMode ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        return IDOK;
    };
}

trul::testing::BoxRobot::Action Read(Texts* texts, const std::vector<int>& ids, int button,
                                     std::function<void(HWND)> also)
{
    // Only the pointer is captured, so the Texts map must outlive the run. Key 0 holds the
    // caption, and also() runs after the reads, before the button is returned.
    return [=](HWND box, const trul::testing::SeenBox& seen) {
        (*texts)[0] = seen.caption;
        for (int id : ids) (*texts)[id] = trul::testing::ControlText(box, id);
        if (also) also(box);
        return button;
    };
}

HWND StatusWindow()
{
    // The status window of this process (another test program may show one at the same time).
    HWND window = nullptr;
    // Each FindWindowExA call resumes after the previous match, so every top-level dialog with
    // this caption is tried until one belongs to this process.
    while ((window = FindWindowExA(nullptr, window, "#32770", kStatusCaption)) != nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId()) return window;
    }
    return nullptr;
}

Texts StatusTexts()
{
    Texts texts;
    HWND status = StatusWindow();
    if (status == nullptr) return texts;
    for (int id : kStatusIds) texts[id] = trul::testing::ControlText(status, id);
    texts[1047] = IsDlgButtonChecked(status, 1047) ? "checked" : "clear";
    return texts;
}

void BarcodeRun::SetUp()
{
    FeedlinkSimReload();
    FlxGetFLXDATA(&m_link, 0);
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    m_root = std::string(temp) + "barprobe-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    CreateDirectoryA(m_root.c_str(), nullptr);
    // A label file left by an earlier run would make LabelFile report stale bytes instead of
    // "<missing>".
    DeleteFileA((m_root + "\\DIAGSBAR.DAT").c_str());

    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, kRootKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    char saved[MAX_PATH] = "";
    DWORD size = sizeof(saved);
    // Whether the value existed decides in TearDown between restoring it and deleting it.
    m_hadRoot =
        RegQueryValueExA(key, kRootValue, nullptr, nullptr, reinterpret_cast<BYTE*>(saved), &size) == ERROR_SUCCESS;
    m_savedRoot = saved;
    RegCloseKey(key);
    SetRoot(m_root);
}

void BarcodeRun::SetRoot(const std::string& folder)
{
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, kRootKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    RegSetValueExA(key, kRootValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(key);
}

void BarcodeRun::TearDown()
{
    m_run.reset();
    // Unexpected counts dialogs no queued answer matched; Pending counts queued answers that were
    // never used.
    EXPECT_EQ(m_robot.Unexpected(), 0u) << "a dialog the test did not expect";
    EXPECT_EQ(m_robot.Pending(), 0u) << "a dialog the test expected did not come";
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, kRootKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (m_hadRoot)
        RegSetValueExA(key, kRootValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(m_savedRoot.c_str()),
                       static_cast<DWORD>(m_savedRoot.size() + 1));
    else
        RegDeleteValueA(key, kRootValue);
    RegCloseKey(key);
}

void BarcodeRun::LoadJob(const std::string& jobText)
{
    std::string error;
    EXPECT_TRUE(scanhost::ParseJob(jobText, &m_job, &error)) << error;
    // Only the first call builds the run and loads the library; later calls reuse it, and tests
    // that run several jobs in one library depend on that. A test that needs a fresh load resets
    // m_run first.
    if (m_run == nullptr) {
        m_run.reset(new scanhost::ScanRun(m_job, m_link));
        EXPECT_TRUE(m_run->Load(BARPROBE_DLL, &error)) << error;
    }
}

scanhost::RunSummary BarcodeRun::RunJob(const std::string& jobText,
                                        std::function<void(const scanhost::GateReport&)> afterGate)
{
    LoadJob(jobText);
    return m_run->Run(afterGate);
}

std::string BarcodeRun::LabelFile() const
{
    // Binary mode keeps the "\r\n" line ends that the tests compare byte for byte.
    std::ifstream file(m_root + "\\DIAGSBAR.DAT", std::ios::binary);
    if (!file) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace barprobe_test
