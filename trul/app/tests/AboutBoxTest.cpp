// The about box: template 100 with the program's icon, the version line and the notice line.
#include "AboutDlg.h"
#include "BoxRobot.h"
#include "TrulResource.h"
#include "TrulTestHarness.h"

#include <gtest/gtest.h>

using trul::testing::BoxRobot;
using trul::testing::ControlText;
using trul::testing::SeenBox;

TEST(AboutBox, ShowsTheVersionAndTheNoticeLine)
{
    ASSERT_NE(trul::testing::OpenTrulWindow(), nullptr);
    std::string version, notice;
    bool hasIcon = false;
    BoxRobot robot;
    // The robot answers the box while DoModal runs: it reads both static lines and the icon flag,
    // then closes the box with IDOK, which DoModal must return.
    robot.Then([&](HWND box, const SeenBox& seen) {
        version = ControlText(box, IDC_ABOUT_VERSION);
        notice = ControlText(box, IDC_ABOUT_NOTICE);
        hasIcon = seen.hasIcon;
        return IDOK;
    });
    CAboutDlg about;
    about.SetHelpId(0);
    EXPECT_EQ(about.DoModal(), IDOK);
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Last().caption, "About Trueline");
    EXPECT_EQ(version, "Trueline    Version 07.01000");
    // Compared with the constant itself, which must not be empty.
    EXPECT_EQ(notice, TRUL_NOTICE_TEXT);
    EXPECT_FALSE(notice.empty());
    EXPECT_TRUE(hasIcon);
    // The key names the box by its template number, 100.
    EXPECT_EQ(about.GetOptionsKey(), "Dialog box 100");
}
