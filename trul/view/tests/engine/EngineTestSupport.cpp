/*
 * Implements the engine-test fixture and the readers the tests use to see what happened. SetUp
 * opens the program's window and resets the scanner globals. Use7700x or UseOrbital then loads a
 * simulated scenario, opens and configures that scanner the way its selection would, and clears
 * the call log last, so a test's log starts at its own first call. ExpectBoxes turns seen and
 * expected boxes into one-line descriptions, so a mismatch prints both whole sequences. Only,
 * CountOf and CountOp filter the call log by operation, the text before the first parenthesis.
 */
#include "EngineTestSupport.h"

#include "BedStatus.h"

#include "FeedlinkSim.h"
#include "ScannerState.h"
#include "TrulTestHarness.h"

#include <cstring>

extern int g_bBedCheckPending;
extern int g_nSheetThickness;

namespace trul::testing {

namespace {

std::string IconName(UINT icon)
{
    switch (icon) {
    case MB_ICONHAND: return "error";
    case MB_ICONQUESTION: return "question";
    case MB_ICONEXCLAMATION: return "warning";
    case MB_ICONASTERISK: return "information";
    default: return "none";
    }
}

// Both sides of ExpectBoxes go through this one format, so comparing the two vectors compares
// caption, text, icon name and button ids, in order.
std::string Describe(const std::string& caption, const std::string& text, UINT icon, const std::vector<int>& ids)
{
    std::string out = "[" + caption + "] \"" + text + "\" icon " + IconName(icon) + " buttons";
    for (int id : ids) out += " " + std::to_string(id);
    return out;
}

}  // namespace

void ExpectBoxes(const BoxRobot& robot, const std::vector<ExpectedBox>& expected)
{
    std::vector<std::string> seen, wanted;
    for (const SeenBox& box : robot.Seen()) {
        std::vector<int> ids;
        // The robot keeps each button as a pair; only its first member, the id, is compared,
        // because ExpectedBox holds ids only.
        for (const auto& button : box.buttons) ids.push_back(button.first);
        seen.push_back(Describe(box.caption, box.text, box.icon, ids));
    }
    for (const ExpectedBox& box : expected) wanted.push_back(Describe(box.caption, box.text, box.icon, box.buttons));
    EXPECT_EQ(seen, wanted);
    EXPECT_EQ(robot.Unexpected(), 0u);
    EXPECT_EQ(robot.Pending(), 0u);
}

std::string OperationOf(const std::string& entry)
{
    // For an entry without '(' find gives npos and substr(0, npos) keeps the whole entry, so a
    // bare name is its own operation.
    return entry.substr(0, entry.find('('));
}

std::vector<std::string> Only(const std::vector<std::string>& log, std::initializer_list<const char*> operations)
{
    std::vector<std::string> out;
    for (const std::string& entry : log)
        for (const char* op : operations)
            if (OperationOf(entry) == op) {
                out.push_back(entry);
                // Stops at the first matching name, so a name listed twice still adds the entry
                // only once.
                break;
            }
    return out;
}

size_t CountOf(const std::vector<std::string>& log, const std::string& entry)
{
    size_t n = 0;
    for (const std::string& e : log) n += e == entry ? 1 : 0;
    return n;
}

size_t CountOp(const std::vector<std::string>& log, const char* operation)
{
    return Only(log, {operation}).size();
}

void EngineTest::SetUp()
{
    view = OpenTrulWindow();
    ASSERT_NE(view, nullptr);
    ResetScannerState();
    // Cleared here as well, so no pending bed check, sheet thickness or bed-status mask carries
    // over from the previous test.
    g_bBedCheckPending = 0;
    g_nSheetThickness = 0;
    memset(g_abBedStatusMask, 0, sizeof g_abBedStatusMask);
    view->m_nSheetsFed = 0;
}

void EngineTest::TearDown()
{
    // Handles window messages still queued from the test before the scenario is reset to empty.
    PumpMessages();
    UseScenario("");
}

void EngineTest::Use7700x(const std::string& scenario, int mode)
{
    UseScenario("family 7700x\n" + scenario);
    g_b7700xFamily = 1;
    InitBedStatusMasks();  // as the selection leaves them
    FLXOPENDESC descriptor = FLX_OPEN_7700X;
    ASSERT_EQ(FlxOpen(&descriptor, &g_pFlxData), 0);
    // Mode 1 selects 19 and any other mode 13, the same FlxModeSet calls the run tests expect for
    // OMR and Image passes.
    ASSERT_EQ(FlxModeSet(0, mode == 1 ? 19 : 13, 28, 0, 0), 0);
    g_nScannerMode = mode;
    g_pImageBuffer1 = g_pFlxData->pBufferInfo->pImage1;
    g_pImageBuffer2 = g_pFlxData->pBufferInfo->pImage2;
    g_pAuxBuffer = g_pFlxData->pBufferInfo->pAux;
    g_nBufferWidth = GetScannerMetrics(3);
    g_nBufferHeight = GetScannerMetrics(4);
    g_nSpectrum = FLX_SPECTRUM_RED;
    // Cleared last, so none of the opening and mode calls above show up in the test's log.
    FeedlinkSimClearCallLog();
}

void EngineTest::UseOrbital(const std::string& scenario)
{
    UseScenario("family orbital\n" + scenario);
    g_bOrbitalFamily = 1;
    InitBedStatusMasks();
    g_nScannerMode = SCANNER_MODE_ORBITAL;
    FlxGetFLXDATA(&g_pFlxData, 1);
    ASSERT_NE(g_pFlxData, nullptr);
    // Applied both before and after SelectScanner, so the serial feature bits and the select word
    // of -1 are in place during the selection and again after it.
    auto serialSetUp = [] {
        g_pFlxData->dwFeatures = (g_pFlxData->dwFeatures & ~(FLX_FEATURE_ORBITAL_CLEAR | FLX_FEATURE_LOW_CLEAR)) |
                                 FLX_FEATURE_ORBITAL_SET | FLX_FEATURE_LOW_SET | FLX_FEATURE_UPDATE;
        g_pFlxData->pBufferInfo->nSelectWord = -1;
        FlxUpdateFeatures(g_pFlxData);
    };
    serialSetUp();
    ASSERT_EQ(SelectScanner(5, &g_pImageBuffer1, &g_pImageBuffer2, &g_pAuxBuffer), 0);
    serialSetUp();
    ASSERT_EQ(FlxCommSet(0, 2048, 7, 2, 79, 38400, 0), 0);
    ASSERT_EQ(FlxIsScanner(0), 0);
    g_nBufferWidth = GetScannerMetrics(3);
    g_nBufferHeight = GetScannerMetrics(4);
    g_nSpectrum = FLX_SPECTRUM_RED;
    FeedlinkSimClearCallLog();
}

}  // namespace trul::testing
