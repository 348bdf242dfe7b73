#include "ScannerState.h"

#include <gtest/gtest.h>

// A fresh process: both pass switches at 1, everything else 0 or null. The test reads the state before any
// other test of this program touches it, then checks that ResetScannerState restores the same picture.
static void ExpectProcessStartState()
{
    EXPECT_EQ(1, g_bRedPassEnabled);
    EXPECT_EQ(1, g_bIRPassEnabled);
    EXPECT_EQ(0, g_b7700xFamily);
    EXPECT_EQ(0, g_bOrbitalFamily);
    EXPECT_EQ(0, g_bTwainFamily);
    EXPECT_EQ(0, g_nScannerMode);
    EXPECT_EQ(0, g_bSingleHead);
    EXPECT_EQ(0, g_nHeadMode);
    EXPECT_EQ(0, g_nSpectrum);
    EXPECT_EQ(0, g_bDQMEnabled);
    EXPECT_EQ(0, g_bAutoRun);
    EXPECT_EQ(nullptr, g_pFlxData);
    EXPECT_EQ(nullptr, g_pImageBuffer1);
    EXPECT_EQ(nullptr, g_pImageBuffer2);
    EXPECT_EQ(nullptr, g_pAuxBuffer);
    EXPECT_EQ(0, g_nBufferWidth);
    EXPECT_EQ(0, g_nBufferHeight);
    EXPECT_EQ(0, g_nCurrentBuffer);
    EXPECT_EQ(0, g_nPendingBuffer);
    EXPECT_EQ(0, g_anSheetRows[0]);
    EXPECT_EQ(0, g_anSheetRows[1]);
    EXPECT_EQ(0, g_bRovexImageEnabled);
    EXPECT_EQ(0, g_bTwainFlushDone);
    for (const FLXTMPOS& p : g_aTMPositions) {
        EXPECT_EQ(0, p.nRow);
        EXPECT_EQ(0, p.nColumn);
    }
}

TEST(ScannerState, FreshProcessAndResetGiveTheInitialValues)
{
    ExpectProcessStartState();

    unsigned char pixel = 0;
    g_bOrbitalFamily = 1;
    g_nScannerMode = 3;
    g_bSingleHead = 1;
    g_nHeadMode = 2;
    g_bRedPassEnabled = 0;
    g_nSpectrum = 16;
    g_pImageBuffer1 = &pixel;
    g_anSheetRows[1] = 2450;
    g_aTMPositions[100].nColumn = 7;
    ResetScannerState();
    ExpectProcessStartState();
}
