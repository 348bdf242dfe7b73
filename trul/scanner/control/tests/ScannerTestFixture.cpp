/*
 * Gives every scanner test the program window, a reset scanner state with zeroed attention masks,
 * no pending bed check, zero thickness, a 200-read 50 ms flush wait and a new box robot.
 * UseScanner loads the simulator scenario and sets exactly one family flag. Calls and
 * ExpectErrorBox read back what the simulator and the robot recorded. TearDown fails the test on
 * any unexpected or unanswered box, then empties the scenario and resets the state again.
 */
#include "ScannerTestFixture.h"

#include "BedStatus.h"
#include "FeedlinkSim.h"
#include "ScannerControl.h"
#include "ScannerState.h"
#include "TrulTestHarness.h"
#include "TrulView.h"

#include <cstring>

void ScannerTest::SetUp()
{
    ASSERT_NE(trul::testing::OpenTrulWindow(), nullptr);
    ResetScannerState();
    std::memset(g_abBedStatusMask, 0, sizeof g_abBedStatusMask);
    g_bBedCheckPending = 0;
    g_nSheetThickness = 0;
    // 200 reads with a 50 ms pause bound the bed wait at 10 seconds. Tests that need many reads
    // set the pause to 0.
    g_flushBedWait = {200, 50};
    m_robot = std::make_unique<trul::testing::BoxRobot>();
}

void ScannerTest::TearDown()
{
    EXPECT_EQ(m_robot->Unexpected(), 0u) << "a box came that the test did not expect";
    EXPECT_EQ(m_robot->Pending(), 0u) << "a box the test expected did not come";
    m_robot.reset();
    trul::testing::UseScenario("");
    ResetScannerState();
}

void ScannerTest::UseScanner(TestFamily family, const std::string& moreScenario)
{
    // Any family other than the two named maps to "twain". The name heads the scenario on a line
    // of its own, before the caller's lines.
    const char* name = family == TestFamily::Wicker7700x ? "7700x"
                       : family == TestFamily::Orbital   ? "orbital"
                                                         : "twain";
    trul::testing::UseScenario(std::string("family ") + name + "\n" + moreScenario);
    g_b7700xFamily = family == TestFamily::Wicker7700x;
    g_bOrbitalFamily = family == TestFamily::Orbital;
    g_bTwainFamily = family == TestFamily::Twain;
}

int ScannerTest::Calls(const char* operation) const
{
    return FeedlinkSimCallCount(operation);
}

void ScannerTest::ExpectErrorBox(size_t index, const std::string& caption, const std::string& text)
{
    // The assertion stops before indexing past the boxes seen.
    ASSERT_LT(index, m_robot->Count());
    const trul::testing::SeenBox& box = m_robot->Seen()[index];
    EXPECT_EQ(box.caption, caption);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONHAND));
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].first, IDOK);
}

FLXBEDSTATUS BedStatusOf(std::initializer_list<std::pair<int, int>> bytes)
{
    FLXBEDSTATUS status = FLXBEDSTATUS();
    // Bytes not listed stay zero from the value-initialized record. A repeated index keeps its
    // last value, and each value is cut to eight bits.
    for (const auto& b : bytes) status.abStatus[b.first] = static_cast<uint8_t>(b.second);
    return status;
}
