// The fixture of the sheet-step and test-engine tests: the program's window, a fresh scanner state, a simulated
// scanner chosen by scenario, and readers for what the user saw (message boxes) and what the scanner was asked
// (the simulated link's call log).
#pragma once

#include "BoxRobot.h"
#include "TrulTestHarness.h"
#include "TrulView.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace trul::testing {

// One message box as the user should see it.
struct ExpectedBox {
    std::string caption;
    std::string text;
    UINT icon;                 // MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION or 0
    std::vector<int> buttons;  // button ids, in the box's order
};

// Every box the robot saw, in order, against the expected ones (and nothing unanswered).
void ExpectBoxes(const BoxRobot& robot, const std::vector<ExpectedBox>& expected);

// The entries of the log whose operation is one of the names.
std::vector<std::string> Only(const std::vector<std::string>& log, std::initializer_list<const char*> operations);
// The operation name of a log entry.
std::string OperationOf(const std::string& entry);
// Entries equal to the text.
size_t CountOf(const std::vector<std::string>& log, const std::string& entry);
// Entries of the operation, whatever their arguments.
size_t CountOp(const std::vector<std::string>& log, const char* operation);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The scanner of the scenario, brought into a mode as its selection would leave it: the 7700x in OMR (1) or
    // Image (2) mode, the serial Orbital in its own mode 3. The call log starts empty afterwards.
    void Use7700x(const std::string& scenario, int mode = 2);
    void UseOrbital(const std::string& scenario);

    CTrulView* view = nullptr;
};

}  // namespace trul::testing
