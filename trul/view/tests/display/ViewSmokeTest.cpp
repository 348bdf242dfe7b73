/*
 * Opens the program's window through the test harness and checks that the frame, the view and the
 * view's window all exist.
 */
#include "MainFrame.h"
#include "TrulTestHarness.h"
#include "TrulView.h"

#include <gtest/gtest.h>

TEST(TrulWindow, TheTemplateCreatesFrameAndView)
{
    CTrulView* view = trul::testing::OpenTrulWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(trul::testing::TrulFrame(), nullptr);
    EXPECT_TRUE(::IsWindow(view->GetSafeHwnd()));
}
