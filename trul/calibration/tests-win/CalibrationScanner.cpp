/*
 * Opens the simulated scanner for one family the way the program opens it. It copies the link data
 * and both image buffers into the program's globals and digitizes one sheet. The scenario is
 * loaded and the program state is reset before opening, so each test starts from the same point.
 * TimingMarkTolerance reads back the tolerance tune parameter for tests that check it afterwards.
 */
#include "CalibrationScanner.h"

#include <gtest/gtest.h>

#include "CalibrationState.h"
#include "Feedlink.h"
#include "ScannerState.h"
#include "TrulTestHarness.h"

namespace {

void SerialSetup(FLXDATA* data)
{
    // Each feature group has its clear mask removed and its set mask added, and the update bit
    // asks FlxUpdateFeatures to apply them.
    data->dwFeatures = (data->dwFeatures & ~FLX_FEATURE_ORBITAL_CLEAR) | FLX_FEATURE_ORBITAL_SET;
    data->dwFeatures |= FLX_FEATURE_UPDATE;
    data->dwFeatures = (data->dwFeatures & ~FLX_FEATURE_LOW_CLEAR) | FLX_FEATURE_LOW_SET;
    data->pBufferInfo->nSelectWord = -1;
    FlxUpdateFeatures(data);
}

const char* FamilyWord(ScannerFamily family)
{
    switch (family) {
    case ScannerFamily::Model7700x: return "7700x";
    case ScannerFamily::Orbital: return "orbital";
    case ScannerFamily::Twain: return "twain";
    }
    // Reached only for a value outside the three listed; the scenario then gets an empty family
    // word.
    return "";
}

}  // namespace

void StartCalibrationScanner(ScannerFamily family, int mode, const std::string& scenario)
{
    // The family line is placed ahead of the caller's own scenario text.
    trul::testing::UseScenario(std::string("family ") + FamilyWord(family) + "\n" + scenario);
    ResetScannerState();
    ResetCalibrationState();
    FLXDATA* data = nullptr;
    unsigned char* image1 = nullptr;
    unsigned char* image2 = nullptr;
    switch (family) {
    case ScannerFamily::Model7700x: {
        const FLXOPENDESC descriptor = FLX_OPEN_7700X;
        ASSERT_EQ(0, FlxOpen(&descriptor, &data));
        ASSERT_EQ(0, mode == 1 ? FlxModeSet(0, 19, 28, 0, 0) : FlxModeSet(0, 13, 28, 0, 0));
        image1 = data->pBufferInfo->pImage1;
        image2 = data->pBufferInfo->pImage2;
        g_b7700xFamily = 1;
        break;
    }
    case ScannerFamily::Orbital: {
        FlxGetFLXDATA(&data, 1);
        SerialSetup(data);
        void* aux = nullptr;
        ASSERT_EQ(0, SelectScanner(5, &image1, &image2, &aux));
        // The same feature setup is applied again once the scanner has been selected.
        SerialSetup(data);
        ASSERT_EQ(0, FlxCommSet(0, 2048, 7, 2, 79, 38400, 0));
        ASSERT_EQ(0, FlxIsScanner(0));
        g_bOrbitalFamily = 1;
        break;
    }
    case ScannerFamily::Twain: {
        int opened = -1;
        // Tries subfamily indexes 0, 1, … until one opens. A result that is not above 0 ends the
        // test. A subfamily that is not detected is skipped. The low four bits of the subfamily go
        // into bits 4–7 of the descriptor; for example, subfamily 3 adds 0x30.
        for (int i = 0; opened != 0; ++i) {
            const int subfamily = FlxGetTwainSubfamily(i);
            ASSERT_GT(subfamily, 0) << "no TWAIN scanner answered";
            if (FlxDetectTwainScanner(subfamily) != 0) continue;
            const FLXOPENDESC descriptor = FLX_OPEN_TWAIN | ((uint32_t)(subfamily & 15) << 4);
            opened = FlxOpen(&descriptor, &data);
        }
        ASSERT_EQ(0, FlxGetImageBuffer(0, 0, &image1));
        ASSERT_EQ(0, FlxGetImageBuffer(0, 1, &image2));
        g_bTwainFamily = 1;
        break;
    }
    }
    // ASSERT in a void function returns at once, so the globals are set only after every step of
    // the family branch has passed.
    g_nScannerMode = mode;
    g_pFlxData = data;
    g_pImageBuffer1 = image1;
    g_pImageBuffer2 = image2;
    g_nBufferWidth = GetScannerMetrics(3);
    g_nBufferHeight = GetScannerMetrics(4);
    ASSERT_NE(nullptr, g_pImageBuffer1);
    ASSERT_GT(g_nBufferHeight, 0);
    // The digitize call and the wait for its end must each answer 0x10000; any other value fails
    // the test.
    ASSERT_EQ(0x10000, Digitize(0));
    ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
}

int TimingMarkTolerance()
{
    // Starts at -1, so a call that writes nothing shows up as -1.
    int value = -1;
    FlxGetTuneParams(nullptr, FLX_TUNE_TM_TOLERANCE, &value, 0, 0);
    return value;
}
