// The beep flag: armed by the first call, a beep on each later one, disarmed again (with the TWAIN flush record).
#include <gtest/gtest.h>

#include "BeepFlag.h"
#include "CalibrationState.h"
#include "ScannerState.h"
#include "SheetBuffer.h"

TEST(BeepFlag, ArmThenBeepUntilDisarmed)
{
    SheetBuffers state(1);
    EXPECT_EQ(0, BeepIfArmed());
    EXPECT_EQ(0, g_fakeLink.beeps);
    EXPECT_EQ(1, ArmOrBeep());
    EXPECT_EQ(0, g_fakeLink.beeps);
    EXPECT_EQ(0, ArmOrBeep());
    EXPECT_EQ(1, g_fakeLink.beeps);
    EXPECT_EQ(1, BeepIfArmed());
    EXPECT_EQ(2, g_fakeLink.beeps);
    EXPECT_EQ(0, DisarmBeep());
    EXPECT_EQ(0, g_bBeepArmed);
    EXPECT_EQ(1, ArmOrBeep());
    EXPECT_EQ(2, g_fakeLink.beeps);
}

TEST(BeepFlag, DisarmClearsTheTwainFlushRecordOnlyForTwain)
{
    for (Family family : {Family::Model7700x, Family::Orbital, Family::Twain}) {
        SheetBuffers state(1);
        SetFamily(family);
        g_bTwainFlushDone = 1;
        g_bBeepArmed = 1;
        EXPECT_EQ(0, DisarmBeep());
        EXPECT_EQ(0, g_bBeepArmed);
        EXPECT_EQ(family == Family::Twain ? 0 : 1, g_bTwainFlushDone) << (int)family;
    }
}
