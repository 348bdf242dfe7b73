// The calibration checks against the simulated scanner's calibration sheets, with the message box a user sees.
#include <gtest/gtest.h>

#include <string>

#include "BoxRobot.h"
#include "CalibrationScanner.h"
#include "CalibrationSheetChecks.h"
#include "CalibrationState.h"
#include "Feedlink.h"
#include "MainFrame.h"
#include "ScannerState.h"
#include "TimingMarks.h"
#include "TrulTestHarness.h"

using trul::testing::BoxRobot;
using trul::testing::SeenBox;

namespace {

// Every test opens the program's main window first, because the failing checks compare the box
// owner with it. TearDown clears the scenario, so no fault lines carry over to the next test.
class CalibrationSheet : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(nullptr, trul::testing::OpenTrulWindow()); }
    void TearDown() override { trul::testing::UseScenario(""); }

    // Runs a check that must fail and returns the box it showed (answered with OK); also checks its form.
    SeenBox FailingCheck(int (*check)())
    {
        BoxRobot robot;
        HWND owner = nullptr;
        // The handler records the box's owner before answering OK, so the owner can be compared
        // with the main frame afterwards.
        robot.Then([&owner](HWND box, const SeenBox&) {
            owner = ::GetWindow(box, GW_OWNER);
            return IDOK;
        });
        EXPECT_EQ(0, check());
        EXPECT_EQ(1u, robot.Count());
        // With no box or with several, Last() would not be this check's single box, so an empty
        // SeenBox is returned instead.
        if (robot.Count() != 1) return SeenBox();
        EXPECT_EQ("Calibration Sheet Error!", robot.Last().caption);
        EXPECT_EQ((UINT)MB_ICONHAND, robot.Last().icon);
        EXPECT_EQ(trul::testing::TrulFrame()->GetSafeHwnd(), owner);
        return robot.Last();
    }

    // Runs a check that must pass without any box.
    void PassingCheck(int (*check)(), const char* what)
    {
        BoxRobot robot;
        EXPECT_EQ(1, check()) << what;
        // Prints the last box's text, if there is one, to show why the check failed.
        EXPECT_EQ(0u, robot.Count()) << what << ": " << (robot.Count() ? robot.Last().text : "");
    }
};

}  // namespace

TEST_F(CalibrationSheet, EveryFamilysSheetPassesBothElevenMarkChecks)
{
    struct Case {
        ScannerFamily family;
        int mode;
    };
    // Covers the two 7700x modes, the serial family in mode 3 and TWAIN in mode 2, each on the
    // same calibration sheet.
    for (const Case& c : {Case{ScannerFamily::Model7700x, 1}, Case{ScannerFamily::Model7700x, 2},
                          Case{ScannerFamily::Orbital, 3}, Case{ScannerFamily::Twain, 2}}) {
        StartCalibrationScanner(c.family, c.mode, "sheet calibration\n");
        const std::string what = "family " + std::to_string((int)c.family) + " mode " + std::to_string(c.mode);
        PassingCheck(CheckCalibTopMarks, what.c_str());
        PassingCheck(CheckCalibBottomMarks, what.c_str());
        EXPECT_EQ(11, g_nTopMarkCount);
        EXPECT_EQ(11, g_nBottomMarkCount);
        // The tables hold what the windows accepted.
        const IdentificationWindows top = IdentificationWindowsOf(0);
        // The values the checks copied into g_TimingMarkTables must fall inside the same windows
        // that MarksIdentified uses for that side.
        EXPECT_TRUE(top.firstRow.Holds(g_TimingMarkTables.topRows[0])) << what;
        EXPECT_TRUE(top.lastRow.Holds(g_TimingMarkTables.topRows[10])) << what;
        const IdentificationWindows bottom = IdentificationWindowsOf(1);
        EXPECT_TRUE(bottom.lastColumn.Holds(g_TimingMarkTables.bottomColumns[10])) << what;
        EXPECT_EQ(6, TimingMarkTolerance()) << what;  // restored
    }
}

TEST_F(CalibrationSheet, TheSameSheetInTheWrongModeFailsIdentification)
{
    // An Image-mode sheet read as if in OMR mode: its marks lie outside the OMR windows.
    StartCalibrationScanner(ScannerFamily::Model7700x, 2, "sheet calibration\n");
    // Only the mode global changes. The digitized image and the link stay in Image mode, so
    // IdentificationWindowsOf now picks the OMR windows.
    g_nScannerMode = 1;
    EXPECT_EQ("Top side identification error.", FailingCheck(CheckCalibTopMarks).text);
    EXPECT_EQ("Bottom side identification error.", FailingCheck(CheckCalibBottomMarks).text);
}

TEST_F(CalibrationSheet, TwelveMarksWithOneShortAreFilteredToEleven)
{
    StartCalibrationScanner(ScannerFamily::Twain, 2, "sheet calibration marks=12 short=12\n");
    PassingCheck(CheckCalibTopMarks, "top");
    PassingCheck(CheckCalibBottomMarks, "bottom");
    // Twelve marks came in, and the filter left eleven on each side.
    EXPECT_EQ(11, g_nTopMarkCount);
    EXPECT_EQ(11, g_nBottomMarkCount);

    // With the short mark fifth, eleven remain too, but the last of them lies past mark 11's window.
    StartCalibrationScanner(ScannerFamily::Twain, 2, "sheet calibration marks=12 short=5\n");
    EXPECT_EQ("Top side identification error.", FailingCheck(CheckCalibTopMarks).text);
    // The count is right, so this failure comes from the identification windows and not from the
    // count.
    EXPECT_EQ(11, g_nTopMarkCount);

    // Unfiltered, twelve marks are one too many.
    StartCalibrationScanner(ScannerFamily::Model7700x, 2, "sheet calibration marks=12\n");
    // The whole text is compared, including the space before the first \r\n and the blank line
    // after the title.
    EXPECT_EQ(
        "Bottom side timing mark count error. \r\n\r\nExpected timing mark count = 11\r\nActual timing mark "
        "count = 12",
        FailingCheck(CheckCalibBottomMarks).text);
}

TEST_F(CalibrationSheet, SkewOfSixFailsFivePasses)
{
    StartCalibrationScanner(ScannerFamily::Orbital, 3, "sheet calibration skew=6\n");
    // Skew 6 fails on both sides, and the check stops before the tables are filled.
    EXPECT_EQ("Top side timing mark skew error.", FailingCheck(CheckCalibTopMarks).text);
    EXPECT_EQ("Bottom side timing mark skew error.", FailingCheck(CheckCalibBottomMarks).text);
    EXPECT_EQ(0, g_TimingMarkTables.topRows[0]);  // nothing copied

    StartCalibrationScanner(ScannerFamily::Orbital, 3, "sheet calibration skew=5\n");
    PassingCheck(CheckCalibTopMarks, "top");
    PassingCheck(CheckCalibBottomMarks, "bottom");
    // Together with the case above, 5 passes and 6 fails. The top's mark 11 lies 5 columns right
    // of mark 1, and the bottom's lies 5 columns left.
    EXPECT_EQ(g_TimingMarkTables.topColumns[0] + 5, g_TimingMarkTables.topColumns[10]);
    EXPECT_EQ(g_TimingMarkTables.bottomColumns[0] - 5, g_TimingMarkTables.bottomColumns[10]);
}

TEST_F(CalibrationSheet, ThirtyFiveMarksCountedUnfilteredOnTopFilteredBelow)
{
    // On the same sheet with one short mark, the top 35-mark check keeps all 35 and the bottom one
    // drops a mark.
    StartCalibrationScanner(ScannerFamily::Model7700x, 2, "sheet calibration marks=35 short=20\n");
    PassingCheck(CheckTopMarks35, "top");
    EXPECT_EQ(35, g_nTopMarkCount);
    // Slot 34 is set, so all 35 top positions were copied.
    EXPECT_NE(0, g_TimingMarkTables.topRows[34]);
    EXPECT_EQ(
        "Bottom side timing mark count error. \r\n\r\nExpected timing mark count = 35\r\nActual timing mark "
        "count = 34",
        FailingCheck(CheckBottomMarks35).text);
    EXPECT_EQ(34, g_nBottomMarkCount);

    StartCalibrationScanner(ScannerFamily::Model7700x, 2, "sheet calibration marks=35\n");
    PassingCheck(CheckBottomMarks35, "bottom");
    EXPECT_EQ(35, g_nBottomMarkCount);
    // The eleven-mark checks refuse the same sheet by its count.
    EXPECT_EQ(
        "Top side timing mark count error. \r\n\r\nExpected timing mark count = 11\r\nActual timing mark count = 35",
        FailingCheck(CheckCalibTopMarks).text);
}

TEST_F(CalibrationSheet, LinkFailuresAreReportedAndTheSavedToleranceComesBack)
{
    struct Case {
        const char* fault;
        int (*check)();
        const char* text;
    };
    // Each case gives a scenario fault line, the check it breaks and the message that check must
    // show.
    const Case cases[] = {
        {"fault AcquireTM call 1 code 5", CheckCalibTopMarks, "Top side timing mark acquisition failure."},
        {"fault AcquireTM call 1 status 0 code 11", CheckBottomMarks35, "Bottom side timing mark acquisition failure."},
        {"fault GetTMPositions call 1 result 0", CheckCalibBottomMarks, "Bottom side timing mark position error."},
        {"fault GetTMPositions call 1 result 0", CheckTopMarks35, "Top side timing mark position error."},
    };
    for (const Case& c : cases) {
        StartCalibrationScanner(ScannerFamily::Model7700x, 2, std::string("sheet calibration\n") + c.fault + "\n");
        // The tolerance is set to 3 after the start, so a restore to any other value fails the
        // expectation below.
        ASSERT_EQ(0, FlxSetTuneParams(0, FLX_TUNE_TM_TOLERANCE, 3));
        EXPECT_EQ(c.text, FailingCheck(c.check).text) << c.fault;
        EXPECT_EQ(3, TimingMarkTolerance()) << c.fault;
    }
    // A passing check puts the saved value back too.
    StartCalibrationScanner(ScannerFamily::Model7700x, 2, "sheet calibration\n");
    // A passing check must also put back the 3 set here.
    ASSERT_EQ(0, FlxSetTuneParams(0, FLX_TUNE_TM_TOLERANCE, 3));
    PassingCheck(CheckCalibTopMarks, "top");
    EXPECT_EQ(3, TimingMarkTolerance());
}
