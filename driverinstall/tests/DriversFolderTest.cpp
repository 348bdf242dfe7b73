// Where the installer looks for the driver packages.
#include <gtest/gtest.h>

#include "DriversFolder.h"
#include "WindowsBitness.h"

namespace {

TEST(ComposeDriversFolder, TakesThe32BitProgramFilesFolder)
{
    struct Case {
        const wchar_t* shell;
        bool windows64;
        bool build64;
        const wchar_t* expected;
    };
    const Case cases[] = {
        // 32-bit Windows (only the 32-bit build runs there).
        {L"C:\\Program Files", false, false, L"C:\\Program Files\\Corvanta\\Drivers"},
        {nullptr, false, false, L"C:\\Program Files\\Corvanta\\Drivers"},
        // 64-bit build on 64-bit Windows: the shell answers with the 64-bit folder.
        {L"D:\\Apps", true, true, L"D:\\Apps (x86)\\Corvanta\\Drivers"},
        {nullptr, true, true, L"C:\\Program Files (x86)\\Corvanta\\Drivers"},
        // 32-bit build on 64-bit Windows: the shell already answers with the 32-bit folder.
        {L"C:\\Program Files (x86)", true, false, L"C:\\Program Files (x86)\\Corvanta\\Drivers"},
        {nullptr, true, false, L"C:\\Program Files (x86)\\Corvanta\\Drivers"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeDriversFolder(c.shell, c.windows64, c.build64), c.expected);
    }
}

TEST(IsWindows64Bit, IsTrueUnder64BitWindows)
{
    // These tests only run as 64-bit code, which needs 64-bit Windows.
    EXPECT_TRUE(IsWindows64Bit());
}

}  // namespace
