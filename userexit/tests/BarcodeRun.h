// Runs of Barprobe.dll through the scanning host in this process, with the in-process robot answering the
// dialogs: the set-up dialog's choices, the status window's texts after each sheet, the error dialogs.
#pragma once

#include "BoxRobot.h"
#include "ScanRun.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace barprobe_test {

extern const char* const kStatusCaption;

// The texts of one dialog, by control id.
using Texts = std::map<int, std::string>;

// The six label fields of 100 characters after a 40-byte header, and the sheets' texts (one vector of up to
// six texts per sheet). fieldNames replaces the names (a form without "LABEL3").
std::string LabelJob(const std::vector<std::vector<std::string>>& sheets,
                     std::vector<std::string> fieldNames = {"LABEL1", "LABEL2", "LABEL3", "LABEL4", "LABEL5",
                                                            "LABEL6"});

// The set-up dialog answered with a position index, stop on error and save mode (-1: leave as it is).
trul::testing::BoxRobot::Action AnswerSetUp(int position, bool stopOnError, int saveMode);
// Reads a dialog's texts of the listed ids into *texts and presses a button.
trul::testing::BoxRobot::Action Read(Texts* texts, const std::vector<int>& ids, int button,
                                     std::function<void(HWND)> also = nullptr);

// The texts of the status window now (empty when it does not exist).
Texts StatusTexts();
HWND StatusWindow();

class BarcodeRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the library (once per test) and runs the job; afterSheet is called after every gate-5 call.
    scanhost::RunSummary RunJob(const std::string& jobText,
                                std::function<void(const scanhost::GateReport&)> afterGate = nullptr);
    // Takes the job and loads the library (once per test) without running it, for gates called one by one
    // (m_run->CallOneGate).
    void LoadJob(const std::string& jobText);
    // The label file's bytes, or "<missing>".
    std::string LabelFile() const;
    void SetRoot(const std::string& folder);

    trul::testing::BoxRobot m_robot;
    std::string m_root;
    std::string m_savedRoot;
    bool m_hadRoot = false;
    scanhost::Job m_job;
    std::unique_ptr<scanhost::ScanRun> m_run;
    FLXDATA* m_link = nullptr;
};

}  // namespace barprobe_test
