// Fixture of the scanner-layer tests: the program's frame with its status bar and menu, a fresh scanner state,
// a scenario for the simulated scanner and a box robot that answers and records every box.
#pragma once

#include "BoxRobot.h"
#include "Feedlink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

enum class TestFamily { Wicker7700x, Orbital, Twain };

class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the scenario (with "family ..." first) and sets the family flag, as the start-up would.
    void UseScanner(TestFamily family, const std::string& moreScenario = std::string());
    int Calls(const char* operation) const;

    // The boxes seen so far and what the robot still has to answer.
    trul::testing::BoxRobot& Robot() { return *m_robot; }
    // Expects the box to be a plain error box with OK, with this caption and text.
    void ExpectErrorBox(size_t index, const std::string& caption, const std::string& text);

    std::unique_ptr<trul::testing::BoxRobot> m_robot;
};

// The bed status record with the bytes given (byte index, value).
FLXBEDSTATUS BedStatusOf(std::initializer_list<std::pair<int, int>> bytes);
