// Support of the bed-status tests: a fresh family and report state, the status bar's panes and a status record.
#pragma once

#include "BedStatus.h"
#include "BoxRobot.h"
#include "ScannerState.h"
#include "TrulTestHarness.h"
#include "TrulView.h"

#include "afxext.h"
#include "afxwin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

// SetFamily maps this onto the program's three separate family flags.
enum class Family { Wicker7700x, Orbital, Twain };

inline void SetFamily(Family family)
{
    // All three flags are assigned, so switching families also clears the flag of the family set
    // before.
    g_b7700xFamily = family == Family::Wicker7700x;
    g_bOrbitalFamily = family == Family::Orbital;
    g_bTwainFamily = family == Family::Twain;
}

inline const char* ScenarioFamily(Family family)
{
    // The name written on a scenario's "family" line; any value other than the first two gives
    // "twain".
    return family == Family::Wicker7700x ? "7700x" : family == Family::Orbital ? "orbital" : "twain";
}

inline CStatusBar* MainStatusBarForTest()
{
    // Searches all the main window's descendants for the status bar ID; the result is null if none
    // is found or the window found is not a CStatusBar.
    return DYNAMIC_DOWNCAST(CStatusBar, AfxGetMainWnd()->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE));
}

inline std::string Pane(int index)
{
    CStatusBar* bar = MainStatusBarForTest();
    // A missing bar yields a marker text, so a pane comparison fails with a readable value.
    return bar != nullptr ? std::string(bar->GetPaneText(index).GetString()) : std::string("<no status bar>");
}

inline FLXBEDSTATUS StatusOf(std::initializer_list<std::pair<int, int>> bytes)
{
    // Value-initialised, so every byte not listed is 0; pairs are (index, value), a repeated index
    // keeps its last value, and values are cut to 8 bits.
    FLXBEDSTATUS status = FLXBEDSTATUS();
    for (const auto& b : bytes) status.abStatus[b.first] = static_cast<uint8_t>(b.second);
    return status;
}

class BedStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT here stops the test before it runs if no program window opens.
        ASSERT_NE(trul::testing::OpenTrulWindow(), nullptr);
        ResetScannerState();
        std::memset(g_abBedStatusMask, 0, sizeof g_abBedStatusMask);
        // Each test starts with no pending bed check, thickness 0, zeroed masks and empty panes 0
        // and 1.
        g_bBedCheckPending = 0;
        g_nSheetThickness = 0;
        MainStatusBarForTest()->SetPaneText(0, "");
        MainStatusBarForTest()->SetPaneText(1, "");
        // Each test gets a fresh robot, and TearDown checks its counts of unexpected and
        // still-pending boxes.
        robot = std::make_unique<trul::testing::BoxRobot>();
    }
    void TearDown() override
    {
        EXPECT_EQ(robot->Unexpected(), 0u) << "a box came that the test did not expect";
        EXPECT_EQ(robot->Pending(), 0u) << "a box the test expected did not come";
        robot.reset();
        // The scenario is cleared so the next test does not inherit this test's family or faults.
        trul::testing::UseScenario("");
        ResetScannerState();
    }
    // The scanner of the family, whose bed status reads have these faults (one "fault" line each).
    void UseScanner(Family family, const std::string& faults = std::string())
    {
        SetFamily(family);
        // For example, UseScanner(Family::Orbital, faults) builds "family orbital\n" followed by
        // the caller's fault lines unchanged.
        trul::testing::UseScenario(std::string("family ") + ScenarioFamily(family) + "\n" + faults);
    }

    std::unique_ptr<trul::testing::BoxRobot> robot;
};
