// The root folder copied into a caller's buffer, and the beep flag with the real beep.
#include <gtest/gtest.h>

#include <string.h>

#include "BeepFlag.h"
#include "CalibrationState.h"
#include "RootDirectoryCopy.h"
#include "ScannerState.h"

namespace {

const char kKey[] = "Software\\Corvanta";
const char kValue[] = "RootDirectory";

// SetRoot writes the given root, with its terminating zero, into the per-user registry value that
// CopyRootDirectory is expected to read; given null, it deletes the value so that the default
// applies.
void SetRoot(const char* root)
{
    HKEY key = nullptr;
    // ASSERT_EQ inside a void helper returns from the helper only, so a failed create leaves the
    // calling test running with the value unchanged.
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr));
    if (root != nullptr)
        RegSetValueExA(key, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(root), (DWORD)strlen(root) + 1);
    else
        RegDeleteValueA(key, kValue);
    RegCloseKey(key);
}

}  // namespace

TEST(CopyRootDirectory, CopiesTheStoredRootOrTheDefault)
{
    // The stored value is deleted at the start and at the end, so this test and later ones begin
    // from the default "C:\Scanner".
    SetRoot(nullptr);
    char buffer[MAX_PATH];
    EXPECT_EQ(1, CopyRootDirectory(buffer));
    EXPECT_STREQ("C:\\Scanner", buffer);
    SetRoot("D:\\Suite\\Root");
    EXPECT_EQ(1, CopyRootDirectory(buffer));
    EXPECT_STREQ("D:\\Suite\\Root", buffer);
    SetRoot(nullptr);
}

TEST(CopyRootDirectory, ARootTooLongForTheBufferIsCutAndSaysSo)
{
    SetRoot("D:\\Suite\\Root");
    char buffer[16];
    memset(buffer, 'x', sizeof buffer);
    // "D:\Suite\Root" has 13 characters, so a size of 9 holds only "D:\Suite" and its terminator
    // in buffer[0..8] and yields 0; buffer[9] keeping its 'x' shows nothing is written past the
    // given size.
    EXPECT_EQ(0, CopyRootDirectory(buffer, 9));  // 8 characters and the terminator
    EXPECT_STREQ("D:\\Suite", buffer);
    EXPECT_EQ('x', buffer[9]);
    EXPECT_EQ(1, CopyRootDirectory(buffer, 14));  // 13 characters and the terminator
    EXPECT_STREQ("D:\\Suite\\Root", buffer);
    // A null buffer yields 0, even with a nonzero size.
    EXPECT_EQ(0, CopyRootDirectory(nullptr, 8));
    SetRoot(nullptr);
}

TEST(BeepFlag, ArmsOnceThenBeeps)
{
    ResetCalibrationState();
    ResetScannerState();
    // The family is set to TWAIN and the flush record to 1 so that the check after DisarmBeep can
    // show the record being cleared.
    g_bTwainFamily = 1;
    g_bTwainFlushDone = 1;
    EXPECT_EQ(1, ArmOrBeep());
    EXPECT_EQ(0, ArmOrBeep());
    EXPECT_EQ(1, BeepIfArmed());
    EXPECT_EQ(0, DisarmBeep());
    EXPECT_EQ(0, g_bTwainFlushDone);
    EXPECT_EQ(1, ArmOrBeep());
    ResetCalibrationState();
    ResetScannerState();
}
