// The barcode check through the scanning host: the set-up dialog, sheets good and bad, the status window after
// each sheet, the label file, a form without the label fields, stop on error and the summary.
#include "BarcodeRun.h"

#include "BoxReading.h"
#include "FeedlinkSim.h"

namespace barprobe_test {
namespace {

using trul::testing::SeenBox;

// Table 0 (positions 25 and 80) and table 1 (positions 30 and 75) in label order.
const std::vector<std::string> kTable0 = {"012345678905", "7012345678908",  "CODE 128A",
                                          "A012345B",     "25012345678925", "CODE 39"};
// For table-1 positions only the first four entries are checked; the last two are filler those
// positions ignore, as the four_labels case shows.
const std::vector<std::string> kTable1 = {"012345678905", "A012345B", "012345", "CODE 39", "unused 5", "unused 6"};

// Every text control of the error and summary dialog the tests inspect: 1009-1014 are the expected
// labels of rows 1-6, 1015-1020 the received ones, 1021-1026 the missing flags and 1057-1062 the
// out-of-order flags.
const std::vector<int> kErrorDialogIds = {1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019,
                                          1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031,
                                          1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043,
                                          1044, 1045, 1046, 1053, 1057, 1058, 1059, 1060, 1061, 1062};

// The check state and the enabled state share one map: the negative id serves as the second key,
// and no control has a negative id.
void ReadCheckBox(HWND box, Texts* texts)
{
    (*texts)[1047] = IsDlgButtonChecked(box, 1047) ? "checked" : "clear";
    (*texts)[-1047] = IsWindowEnabled(GetDlgItem(box, 1047)) ? "enabled" : "disabled";
}

TEST_F(BarcodeRun, EscOnTheSetUpGivesPosition25NoStopNoFile)
{
    Texts summary;
    std::vector<Texts> status;
    // Three dialogs in order: the set-up closed with Esc, the status window left open, then the
    // summary read and closed with OK.
    m_robot.Press(IDCANCEL).Leave().Then(Read(&summary, kErrorDialogIds, IDOK));
    const scanhost::RunSummary run = RunJob(LabelJob({kTable0}), [&](const scanhost::GateReport& r) {
        // Gate 1 captures the status window as just created, and gate 5 captures it after the only
        // sheet, giving the two entries checked below.
        if (r.gate == 1 || r.gate == 5) status.push_back(StatusTexts());
    });
    EXPECT_EQ(run.shellMajor, 6);
    EXPECT_EQ(run.sheetsFed, 1);
    EXPECT_FALSE(run.stopped);
    ASSERT_EQ(m_robot.Count(), 3u);
    EXPECT_EQ(m_robot.Seen()[1].caption, kStatusCaption);

    // The status window as created, then after the good sheet of six labels.
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0][1008], "Total Sheets Scanned = 0");
    EXPECT_EQ(status[0][1037], "Total Sheets in Error = 0");
    EXPECT_EQ(status[0][1046], "Total Percent of Labels Correct = 0");
    EXPECT_EQ(status[0][1042], "Total Percent of Sheets Correct = 0");
    // As created, this line has one space before "Wrapped"; after a sheet the window shows two
    // (checked further down). Both strings are pinned exactly.
    EXPECT_EQ(status[0][1050], " Total Sheets Wrapped Labels = 0");
    EXPECT_EQ(status[0][1032], "0");
    EXPECT_EQ(status[0][1039], "");
    EXPECT_EQ(status[0][1047], "clear");
    // With six good labels, every row shows 100.00 correct and 0 errors.
    for (int id : {1033, 1034, 1035, 1036, 1038, 1039}) EXPECT_EQ(status[1][id], "100.00") << id;
    for (int id = 1027; id <= 1032; ++id) EXPECT_EQ(status[1][id], "0") << id;
    EXPECT_EQ(status[1][1008], "Total Sheets Scanned = 1");
    EXPECT_EQ(status[1][1044], "Total Labels Scanned = 6");
    EXPECT_EQ(status[1][1045], "Total Labels In Error = 0");
    EXPECT_EQ(status[1][1046], "Total Percent of Labels Correct = 100.00");
    EXPECT_EQ(status[1][1042], "Total Percent of Sheets Correct = 100.00");
    EXPECT_EQ(status[1][1050], " Total Sheets  Wrapped Labels = 0");

    // Key 0 is the caption, and the summary dialog has none.
    EXPECT_EQ(summary[0], "");
    EXPECT_EQ(summary[1043], "B A R   C O D E   E R R O R   S U M M A R Y");
    EXPECT_EQ(summary[1040], "Last Label Expected");
    EXPECT_EQ(summary[1041], "Last Label Received");
    EXPECT_EQ(summary[1009], "012345678905");
    // Row 6 expected (1014) and received (1020) agree, so kTable0's last label matched.
    EXPECT_EQ(summary[1014], "CODE 39");
    EXPECT_EQ(summary[1020], "CODE 39");
    EXPECT_EQ(summary[1057], "No");
    EXPECT_EQ(summary[1021], "No");
    EXPECT_EQ(summary[1008], "Total Sheets Scanned = 1");
    EXPECT_EQ(summary[1053], " Total Sheets Wrapped Labels = 0");
    // Esc leaves saving off, so no label file is made.
    EXPECT_EQ(LabelFile(), "<missing>");
    EXPECT_EQ(StatusWindow(), nullptr) << "the status window is gone after the end gate";
}

TEST_F(BarcodeRun, ThePositionChoosesTheLabels)
{
    const struct {
        int position;
        const char* first;
        const char* fourth;
        const char* fifth;
    } cases[] = {{1, "012345678905", "CODE 39", "None"},       {2, "40123455", "Z9Y8X7W6V5", "None"},
                 {3, "CODE 39", "CODE 128A", "7012345678908"}, {4, "CODE 39", "012345678905", "None"},
                 {5, "012345678905", "CODE 39", "None"},       {6, "012345678905", "A012345B", "25012345678925"}};
    // Each case queues its own three answers and resets m_run at the end, so the next case loads
    // the library anew. With no sheets, the summary shows only the expected labels of the chosen
    // position; "None" in row 5 marks a position with four labels.
    for (const auto& c : cases) {
        Texts summary;
        m_robot.Then(AnswerSetUp(c.position, false, 0)).Leave().Then(Read(&summary, kErrorDialogIds, IDOK));
        RunJob(LabelJob({}));
        EXPECT_EQ(summary[1009], c.first) << "position " << c.position;
        EXPECT_EQ(summary[1012], c.fourth) << "position " << c.position;
        EXPECT_EQ(summary[1013], c.fifth) << "position " << c.position;
        EXPECT_EQ(summary[1044], "Total Labels Scanned = 0");
        m_run.reset();
    }
}

// One sheet fed at one position, and what the status window and the summary must show for it;
// empty strings are rows the position does not use.
struct SheetCase {
    const char* name;
    int position;
    std::vector<std::string> received;
    std::vector<std::string> errorCounts;  // rows 1-6 of the status window
    const char* sheetsInError;
    const char* wrapped;
    const char* labelsInError;
    std::vector<std::string> missing;  // the error dialog's flags, rows 1-6
    std::vector<std::string> outOfOrder;
};

class Sheets : public BarcodeRun, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(Sheets, AreCountedAndShown)
{
    const SheetCase& c = GetParam();
    Texts summary;
    std::vector<Texts> status;
    m_robot.Then(AnswerSetUp(c.position, false, 0)).Leave().Then(Read(&summary, kErrorDialogIds, IDOK));
    // A single sheet, so exactly one status reading is taken at gate 5.
    RunJob(LabelJob({c.received}), [&](const scanhost::GateReport& r) {
        if (r.gate == 5) status.push_back(StatusTexts());
    });
    ASSERT_EQ(status.size(), 1u);
    // Rows 1-6 of the error counts are controls 1027-1032.
    for (int n = 0; n < 6; ++n) EXPECT_EQ(status[0][1027 + n], c.errorCounts[n]) << c.name << " row " << n + 1;
    EXPECT_EQ(status[0][1037], std::string("Total Sheets in Error = ") + c.sheetsInError) << c.name;
    EXPECT_EQ(status[0][1050], std::string(" Total Sheets  Wrapped Labels = ") + c.wrapped) << c.name;
    EXPECT_EQ(status[0][1045], std::string("Total Labels In Error = ") + c.labelsInError) << c.name;
    for (int n = 0; n < 6; ++n) {
        // In the summary, missing flags are 1021-1026 and out-of-order flags are 1057-1062.
        EXPECT_EQ(summary[1021 + n], c.missing[n]) << c.name << " error flag row " << n + 1;
        EXPECT_EQ(summary[1057 + n], c.outOfOrder[n]) << c.name << " out of order row " << n + 1;
    }
}

const std::vector<std::string> kNo6 = {"No", "No", "No", "No", "No", "No"};

// In trimmed_and_case, surrounding spaces and a tab still match, but a lower-case letter makes row
// 4 an error. In rotated, the four labels shifted by two count as a wrapped sheet in error with no
// label errors, and rows 3 and 4 are flagged out of order. In every_label_missing, rows 5 and 6
// are ignored at position 1. The last case passes cleanly. The name lambda makes each case's name
// the test-name suffix.
INSTANTIATE_TEST_SUITE_P(
    BarcodeRun, Sheets,
    ::testing::Values(
        SheetCase{"trimmed_and_case",
                  0,
                  {"  012345678905 ", "\t7012345678908", "CODE 128A  ", "a012345B", "25012345678925", "CODE 39"},
                  {"0", "0", "0", "1", "0", "0"},
                  "1",
                  "0",
                  "1",
                  {"No", "No", "No", "Yes", "No", "No"},
                  kNo6},
        SheetCase{"rotated",
                  1,
                  {"012345", "CODE 39", "012345678905", "A012345B", "", ""},
                  {"0", "0", "0", "0", "", ""},
                  "1",
                  "1",
                  "0",
                  kNo6,
                  {"No", "No", "Yes", "Yes", "No", "No"}},
        SheetCase{"every_label_missing",
                  1,
                  {"1", "2", "3", "4", "012345678905", "A012345B"},
                  {"1", "1", "1", "1", "", ""},
                  "1",
                  "0",
                  "4",
                  {"Yes", "Yes", "Yes", "Yes", "No", "No"},
                  kNo6},
        SheetCase{
            "four_labels_ignore_fields_5_and_6", 5, kTable1, {"0", "0", "0", "0", "", ""}, "0", "0", "0", kNo6, kNo6}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

TEST_F(BarcodeRun, AFormWithoutLabel3StopsTheScan)
{
    Texts summary;
    // Save mode 1 opens the file, so the final check finds it empty rather than missing.
    m_robot.Then(AnswerSetUp(0, false, 1))
        .Leave()
        .Then([](HWND, const SeenBox& seen) {
            // The message about the missing fields comes after the status window and has one
            // button only.
            EXPECT_EQ(seen.text,
                      "The Test Barcode user exit included in this application requires\nsix fields named (in order) "
                      "LABEL1-LABEL6.\nThis application does not have fields with these names.\nScanning will now "
                      "terminate.");
            EXPECT_EQ(seen.buttons.size(), 1u);
            return IDOK;
        })
        .Then(Read(&summary, kErrorDialogIds, IDOK));
    std::vector<int> flags;
    const scanhost::RunSummary run =
        RunJob(LabelJob({kTable0, kTable0}, {"LABEL1", "LABEL2", "LABELX", "LABEL4", "LABEL5", "LABEL6"}),
               [&](const scanhost::GateReport& r) {
                   if (r.gate == 5) flags.push_back(r.flags);
               });
    EXPECT_TRUE(run.stopped);
    // Two sheets are queued, but the flag set at the first gate 5 makes the host stop feeding.
    EXPECT_EQ(run.sheetsFed, 1) << "the host stops at the flag";
    ASSERT_EQ(flags.size(), 1u);
    // Bit 0x8000 of the gate-5 flags is the one the host stops on.
    EXPECT_EQ(flags[0] & 0x8000, 0x8000);
    EXPECT_EQ(summary[1008], "Total Sheets Scanned = 1");
    // The sheet is counted as scanned but not judged: there are no sheet or label errors.
    EXPECT_EQ(summary[1037], "Total Sheets in Error = 0");
    EXPECT_EQ(summary[1045], "Total Labels In Error = 0");
    EXPECT_EQ(summary[1027], "0");
    EXPECT_EQ(LabelFile(), "") << "nothing written for the sheet";
}

TEST_F(BarcodeRun, AFourLabelPositionStillNeedsFieldsFiveAndSix)
{
    // Position 1 checks four labels, yet removing LABEL5 or LABEL6 alone still stops the scan with
    // the same message.
    for (const char* missing : {"LABEL5", "LABEL6"}) {
        std::vector<std::string> names = {"LABEL1", "LABEL2", "LABEL3", "LABEL4", "LABEL5", "LABEL6"};
        for (std::string& name : names) {
            if (name == missing) name = "LABELX";
        }
        Texts summary;
        std::vector<std::string> messages;
        m_robot.Then(AnswerSetUp(1, false, 1))
            .Leave()
            .Then([&](HWND, const SeenBox& seen) {
                messages.push_back(seen.text);
                return IDOK;
            })
            .Then(Read(&summary, kErrorDialogIds, IDOK));
        const scanhost::RunSummary run = RunJob(LabelJob({kTable1, kTable1}, names));
        EXPECT_TRUE(run.stopped) << missing;
        EXPECT_EQ(run.sheetsFed, 1) << missing;
        ASSERT_EQ(messages.size(), 1u) << missing;
        EXPECT_NE(messages[0].find("six fields named (in order) LABEL1-LABEL6"), std::string::npos) << missing;
        EXPECT_EQ(summary[1008], "Total Sheets Scanned = 1") << missing;
        EXPECT_EQ(summary[1037], "Total Sheets in Error = 0") << missing;
        EXPECT_EQ(LabelFile(), "") << missing << ": nothing written for the sheet";
        // Asserted before m_run.reset, so an unused answer cannot slip into the next iteration's
        // dialogs.
        ASSERT_EQ(m_robot.Pending(), 0u) << missing << ": the dialogs came as expected";
        m_run.reset();
    }
}

TEST_F(BarcodeRun, TheLabelFileIsNewOrAppended)
{
    // Position 1 writes four labels per sheet. The padding is trimmed, the empty third text
    // becomes an empty line, "five" and "six" are dropped, and a blank line ends each sheet.
    const std::vector<std::string> padded = {" 012345678905 ", "A012345B", "", "CODE 39", "five", "six"};
    Texts ignored;
    m_robot.Then(AnswerSetUp(1, false, 1)).Leave().Then(Read(&ignored, {}, IDOK));
    RunJob(LabelJob({padded, kTable1}));
    const std::string first =
        "012345678905\r\nA012345B\r\n\r\nCODE 39\r\n\r\n"
        "012345678905\r\nA012345B\r\n012345\r\nCODE 39\r\n\r\n";
    EXPECT_EQ(LabelFile(), first);

    // The run is reused without a reset, and mode 2 appends kTable0's six labels to the file the
    // first run left.
    m_robot.Then(AnswerSetUp(0, false, 2)).Leave().Then(Read(&ignored, {}, IDOK));
    RunJob(LabelJob({kTable0}));
    const std::string six =
        "012345678905\r\n7012345678908\r\nCODE 128A\r\nA012345B\r\n25012345678925\r\nCODE 39\r\n\r\n";
    EXPECT_EQ(LabelFile(), first + six) << "append keeps the earlier run";

    // Mode 1 truncates again, so only this run's sheet remains.
    m_robot.Then(AnswerSetUp(0, false, 1)).Leave().Then(Read(&ignored, {}, IDOK));
    RunJob(LabelJob({kTable0}));
    EXPECT_EQ(LabelFile(), six) << "delete and save starts the file empty";
}

TEST_F(BarcodeRun, AFileThatCannotBeOpenedIsReportedWithItsPath)
{
    SetRoot(m_root + "\\no\\such\\folder");
    Texts ignored;
    // The open error comes right after the set-up dialog and before the status window, which is
    // why its answer is queued before Leave.
    m_robot.Then(AnswerSetUp(0, false, 2))
        .Then([&](HWND, const SeenBox& seen) {
            EXPECT_EQ(seen.text, "Unable to Open Bar Code Data File " + m_root +
                                     "\\no\\such\\folder\\DIAGSBAR.DAT.\nBar Code data will not be saved.");
            return IDOK;
        })
        .Leave()
        .Then(Read(&ignored, {}, IDOK));
    const scanhost::RunSummary run = RunJob(LabelJob({kTable0}));
    // The failed open only disables saving; the sheet is still fed.
    EXPECT_EQ(run.sheetsFed, 1);
}

TEST_F(BarcodeRun, AFailedWriteIsReportedOnceAndNothingMoreIsWritten)
{
    SetRoot(FULL_DISK_ROOT);  // its DIAGSBAR.DAT is the full device: opening works, writing fails
    Texts ignored;
    m_robot.Then(AnswerSetUp(0, false, 1))
        .Leave()
        .Then([](HWND, const SeenBox& seen) {
            EXPECT_EQ(
                seen.text,
                "Error writing Barcode diagnostics file DIAGSBAR.DAT.\nAdditional Barcode data will not be saved.");
            return IDOK;
        })
        .Then(Read(&ignored, {}, IDOK));
    // All three sheets fail to write, yet only one message box appears.
    const scanhost::RunSummary run = RunJob(LabelJob({kTable0, kTable0, kTable0}));
    EXPECT_EQ(run.sheetsFed, 3);
    // Four dialogs: the set-up, the status window, the single write error and the summary.
    EXPECT_EQ(m_robot.Count(), 4u) << "one message for three sheets";
}

TEST_F(BarcodeRun, StopOnErrorHaltsUntilTheUserClearsIt)
{
    const std::vector<std::string> bad = {"012345678905", "nope", "012345", "CODE 39", "", ""};
    Texts first, second, summary;
    bool statusHidden = false;
    // Sheet order: bad (error dialog, Esc keeps the halt), bad (second dialog, stop on error
    // cleared, then OK), good, bad (no dialog). Row 2 is wrong on every bad sheet.
    m_robot.Then(AnswerSetUp(1, true, 0))
        .Leave()
        .Then(Read(&first, kErrorDialogIds, IDCANCEL,
                   [&](HWND box) {
                       ReadCheckBox(box, &first);
                       statusHidden = !IsWindowVisible(StatusWindow());
                   }))
        .Then(Read(&second, kErrorDialogIds, IDOK,
                   [&](HWND box) {
                       ReadCheckBox(box, &second);
                       trul::testing::SetCheckBox(box, 1047, false);
                   }))
        .Then(Read(&summary, kErrorDialogIds, IDOK, [&](HWND box) { ReadCheckBox(box, &summary); }));
    std::vector<Texts> status;
    RunJob(LabelJob({bad, bad, kTable1, bad}), [&](const scanhost::GateReport& r) {
        if (r.gate == 5) status.push_back(StatusTexts());
    });
    EXPECT_TRUE(statusHidden) << "the status window hides while the error dialog is up";
    EXPECT_EQ(first[1043], "B A R   C O D E   E R R O R");
    EXPECT_EQ(first[1040], "Label Expected");
    EXPECT_EQ(first[1041], "Label Received");
    EXPECT_EQ(first[1047], "checked");
    EXPECT_EQ(first[-1047], "enabled");
    EXPECT_EQ(first[1010], "A012345B");
    EXPECT_EQ(first[1016], "nope");
    EXPECT_EQ(first[1022], "Yes");
    // Row 2 is 0 of 1 correct, and the percent is padded to six characters, which gives the
    // leading space.
    EXPECT_EQ(first[1034], " 0.00");
    EXPECT_EQ(first[1013], "None");
    EXPECT_EQ(first[1019], "None");
    EXPECT_EQ(first[1031], "");
    EXPECT_EQ(first[1038], "");
    EXPECT_EQ(first[1008], "Total Sheets Scanned = 1");
    // Esc left stop on error set, so the second bad sheet halted again.
    EXPECT_EQ(second[1008], "Total Sheets Scanned = 2") << "Esc kept the halt";
    EXPECT_EQ(second[1034], " 0.00");
    EXPECT_EQ(second[1033], "100.00");
    ASSERT_EQ(status.size(), 4u);
    EXPECT_EQ(status[3][1037], "Total Sheets in Error = 3") << "the fourth sheet passed without a halt";
    EXPECT_EQ(status[3][1047], "clear");
    // One good sheet in four gives 25.00. Labels are 16 scanned (four per sheet) with 3 wrong, so
    // 13/16 = 81.25.
    EXPECT_EQ(status[3][1042], "Total Percent of Sheets Correct = 25.00");
    EXPECT_EQ(status[3][1046], "Total Percent of Labels Correct = 81.25");
    EXPECT_EQ(summary[1047], "clear");
    // At the summary the check box is both clear and disabled.
    EXPECT_EQ(summary[-1047], "disabled");
    // Row 2 was wrong on all three bad sheets, so its count is 3 and its percent is 1 of 4 =
    // 25.00.
    EXPECT_EQ(summary[1028], "3");
    EXPECT_EQ(summary[1034], "25.00");
}

TEST_F(BarcodeRun, ClearingStopOnErrorInTheStatusWindowLetsTheNextErrorPass)
{
    const std::vector<std::string> bad = {"012345678905", "A012345B", "x", "CODE 39", "", ""};
    Texts ignored;
    m_robot.Then(AnswerSetUp(1, true, 0)).Leave().Then(Read(&ignored, {}, IDOK));
    std::vector<Texts> status;
    RunJob(LabelJob({kTable1, bad}), [&](const scanhost::GateReport& r) {
        // Clearing the check box at gate 1, right after the status window appears, turns stop on
        // error off before any sheet is judged.
        if (r.gate == 1) {
            EXPECT_EQ(StatusTexts()[1047], "checked");
            trul::testing::SetCheckBox(StatusWindow(), 1047, false);
        }
        if (r.gate == 5) status.push_back(StatusTexts());
    });
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[1][1037], "Total Sheets in Error = 1");
    // The bad second sheet showed no error dialog.
    EXPECT_EQ(m_robot.Count(), 3u) << "set-up, status window and the summary only";
}

TEST_F(BarcodeRun, TheSummaryOfARunWithoutSheets)
{
    Texts summary;
    m_robot.Then(AnswerSetUp(1, true, 0)).Leave().Then(Read(&summary, kErrorDialogIds, IDOK, [&](HWND box) {
        ReadCheckBox(box, &summary);
    }));
    RunJob(LabelJob({}));
    EXPECT_EQ(summary[1008], "Total Sheets Scanned = 0");
    // With no sheets the summary shows 0.00, whereas the freshly created status window shows a
    // bare 0.
    EXPECT_EQ(summary[1042], "Total Percent of Sheets Correct = 0.00");
    EXPECT_EQ(summary[1046], "Total Percent of Labels Correct = 0.00");
    EXPECT_EQ(summary[1037], "Total Sheets in Error = 0");
    for (int id : {1033, 1034, 1035, 1036}) EXPECT_EQ(summary[id], "0.00") << id;
    EXPECT_EQ(summary[1038], "");
    EXPECT_EQ(summary[1013], "None");
    EXPECT_EQ(summary[1025], "No");
    // Stop on error was chosen at set-up, yet the summary's box is clear and disabled.
    EXPECT_EQ(summary[1047], "clear");
    EXPECT_EQ(summary[-1047], "disabled");
}

TEST_F(BarcodeRun, ASecondRunCountsOnlyItsOwnSheets)
{
    const std::vector<std::string> rotated = {"012345", "CODE 39", "012345678905", "A012345B", "", ""};
    Texts first, second;
    m_robot.Then(AnswerSetUp(1, false, 0)).Leave().Then(Read(&first, kErrorDialogIds, IDOK));
    // Both runs use the same loaded library because m_run is not reset; the second run's counts
    // must start again.
    RunJob(LabelJob({rotated, rotated}));
    m_robot.Then(AnswerSetUp(1, false, 0)).Leave().Then(Read(&second, kErrorDialogIds, IDOK));
    RunJob(LabelJob({kTable1}));
    EXPECT_EQ(first[1037], "Total Sheets in Error = 2");
    // Both rotated sheets count as wrapped.
    EXPECT_EQ(first[1053], " Total Sheets Wrapped Labels = 2");
    EXPECT_EQ(second[1008], "Total Sheets Scanned = 1");
    EXPECT_EQ(second[1037], "Total Sheets in Error = 0");
    EXPECT_EQ(second[1042], "Total Percent of Sheets Correct = 100.00");
    EXPECT_EQ(second[1053], " Total Sheets Wrapped Labels = 0");
}

TEST_F(BarcodeRun, ASecondRunAfterMissingLabelsStartsFromZero)
{
    // The first run leaves per-label errors behind: label 2 missing on two sheets, the others on one.
    const std::vector<std::string> none = {"1", "2", "3", "4", "", ""};
    const std::vector<std::string> noB = {"012345678905", "x", "012345", "CODE 39", "", ""};
    Texts first, second;
    m_robot.Then(AnswerSetUp(1, false, 0)).Leave().Then(Read(&first, kErrorDialogIds, IDOK));
    RunJob(LabelJob({none, noB, kTable1}));
    // Row 1 was missing once (sheet none) and row 2 twice (sheets none and noB).
    ASSERT_EQ(first[1027], "1");
    ASSERT_EQ(first[1028], "2");
    ASSERT_EQ(first[1008], "Total Sheets Scanned = 3");
    ASSERT_EQ(first[1037], "Total Sheets in Error = 2");
    // The last sheet was good: its flags are cleared although earlier sheets had labels missing.
    for (int id = 1021; id <= 1024; ++id) EXPECT_EQ(first[id], "No") << id;

    // The second run in the same loaded library: one sheet with label 3 missing.
    const std::vector<std::string> noC = {"012345678905", "A012345B", "y", "CODE 39", "", ""};
    std::vector<Texts> status;
    m_robot.Then(AnswerSetUp(1, false, 0)).Leave().Then(Read(&second, kErrorDialogIds, IDOK));
    // One sheet with row 3 wrong, in the reused library: the expected values are those of this
    // sheet alone.
    RunJob(LabelJob({noC}), [&](const scanhost::GateReport& r) {
        if (r.gate == 5) status.push_back(StatusTexts());
    });
    ASSERT_EQ(status.size(), 1u);
    const char* const errors[] = {"0", "0", "1", "0", "", ""};
    const int percentIds[] = {1033, 1034, 1035, 1036, 1038, 1039};
    const char* const percents[] = {"100.00", "100.00", " 0.00", "100.00", "", ""};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(status[0][1027 + n], errors[n]) << "row " << n + 1;
        EXPECT_EQ(status[0][percentIds[n]], percents[n]) << "row " << n + 1;
    }
    EXPECT_EQ(status[0][1008], "Total Sheets Scanned = 1");
    EXPECT_EQ(status[0][1037], "Total Sheets in Error = 1");
    EXPECT_EQ(status[0][1044], "Total Labels Scanned = 4");
    EXPECT_EQ(status[0][1045], "Total Labels In Error = 1");
    // With 4 labels and 1 wrong, 3/4 gives 75.00. The sheet is in error, so sheets correct is 0 of
    // 1, padded to " 0.00" after the equals sign.
    EXPECT_EQ(status[0][1046], "Total Percent of Labels Correct = 75.00");
    EXPECT_EQ(status[0][1042], "Total Percent of Sheets Correct =  0.00");
    EXPECT_EQ(second[1008], "Total Sheets Scanned = 1");
    EXPECT_EQ(second[1027], "0");
    EXPECT_EQ(second[1028], "0");
    EXPECT_EQ(second[1029], "1");
    EXPECT_EQ(second[1034], "100.00");
    EXPECT_EQ(second[1035], " 0.00");
    EXPECT_EQ(second[1045], "Total Labels In Error = 1");
    EXPECT_EQ(second[1021], "No");
    EXPECT_EQ(second[1022], "No");
    EXPECT_EQ(second[1023], "Yes");
}

TEST_F(BarcodeRun, ASheetAfterTheEndWritesNothing)
{
    Texts ignored;
    m_robot.Then(AnswerSetUp(1, false, 1)).Leave().Then(Read(&ignored, {}, IDOK));
    RunJob(LabelJob({kTable1}));
    const std::string written = LabelFile();
    ASSERT_EQ(written, "012345678905\r\nA012345B\r\n012345\r\nCODE 39\r\n\r\n");
    // The host sends one more sheet without a new start: the run's file is closed and stays as it was.
    m_run->CallOneGate(5, 1);
    EXPECT_EQ(LabelFile(), written);
    // Only the set-up, the status window and the summary appear.
    EXPECT_EQ(m_robot.Count(), 3u) << "no message about the file";
}

TEST_F(BarcodeRun, ASecondStartClosesTheFirstStartsFile)
{
    LoadJob(LabelJob({kTable1}));
    Texts summary;
    // Each start shows its own set-up and status window, so two pairs are queued: the first start
    // chooses mode 1 and the second mode 2.
    m_robot.Then(AnswerSetUp(1, false, 1))
        .Leave()
        .Then(AnswerSetUp(1, false, 2))
        .Leave()
        .Then(Read(&summary, kErrorDialogIds, IDOK));
    m_run->CallOneGate(1);
    m_run->CallOneGate(1);  // a start without an end before it
    m_run->CallOneGate(5, 1);
    // Gate 99 brings the summary and removes the status window, as the checks below show.
    m_run->CallOneGate(99);
    EXPECT_EQ(summary[1008], "Total Sheets Scanned = 1");
    // Only the one sheet fed after the second start is in the file.
    EXPECT_EQ(LabelFile(), "012345678905\r\nA012345B\r\n012345\r\nCODE 39\r\n\r\n");
    EXPECT_EQ(StatusWindow(), nullptr);
    // No handle of the file is left open: it can be deleted.
    EXPECT_TRUE(DeleteFileA((m_root + "\\DIAGSBAR.DAT").c_str())) << GetLastError();
}

TEST_F(BarcodeRun, GateTwoSetsTheThickness)
{
    Texts ignored;
    // Esc on the set-up and a job with no sheets: the single extra FlxThickSet call is the one
    // made during this run.
    m_robot.Press(IDCANCEL).Leave().Then(Read(&ignored, {}, IDOK));
    const int before = FeedlinkSimCallCount("FlxThickSet");
    RunJob(LabelJob({}));
    EXPECT_EQ(FeedlinkSimCallCount("FlxThickSet"), before + 1);
}

}  // namespace
}  // namespace barprobe_test

namespace barprobe_test {
namespace {

TEST_F(BarcodeRun, CancellingThePrintDialogPrintsNothing)
{
    // The print dialog of this machine (which has no printer: the system says so first, then shows the
    // dialog) is cancelled; the handler then prints nothing and the summary stays until its OK.
    std::vector<SeenBox> printBoxes;
    // Answers both boxes on the print path: IDCANCEL where the box has a Cancel button, OK
    // otherwise.
    const auto cancel = [&](HWND box, const SeenBox& seen) {
        printBoxes.push_back(seen);
        return GetDlgItem(box, IDCANCEL) != nullptr ? IDCANCEL : IDOK;
    };
    // Set-up by Esc and the status window left open, then the summary: button 1048 is pressed
    // before the summary's OK is returned.
    m_robot.Press(IDCANCEL)
        .Leave()
        .Then([](HWND box, const SeenBox&) {
            trul::testing::PressButton(box, 1048);  // "Print Bar Code Status", then OK
            return IDOK;
        })
        .Then(cancel)
        .Then(cancel);
    const scanhost::RunSummary run = RunJob(LabelJob({kTable0}));
    EXPECT_EQ(run.sheetsFed, 1);
    // The first box is the system's note that no printer exists; the second is the Print dialog.
    ASSERT_EQ(printBoxes.size(), 2u);
    EXPECT_EQ(printBoxes[1].caption, "Print");
    // No Print dialog is left open after the run.
    EXPECT_EQ(FindWindowA("#32770", "Print"), nullptr);
}

}  // namespace
}  // namespace barprobe_test
