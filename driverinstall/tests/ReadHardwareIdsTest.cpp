// Reading a device's hardware ids from Wine's SetupAPI, including lists beyond the first 8192-byte buffer.
#include <gtest/gtest.h>

#include <windows.h>
#include <setupapi.h>

#include <string>
#include <vector>

#include "DeviceRemoval.h"
#include "support/TestDevices.h"

namespace {

// Opens one device node and hands its hardware-id list to the check.
template <typename Check>
void WithHardwareIds(const std::wstring& instanceId, Check check)
{
    HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
    ASSERT_NE(set, INVALID_HANDLE_VALUE);
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
    ASSERT_TRUE(SetupDiOpenDeviceInfoW(set, instanceId.c_str(), nullptr, 0, &device));
    HardwareIdList ids = ReadHardwareIds(set, &device);
    check(ids);
    FreeHardwareIds(ids);
    SetupDiDestroyDeviceInfoList(set);
}

std::vector<std::wstring> ListOf(HardwareIdList ids)
{
    std::vector<std::wstring> out;
    for (wchar_t** p = ids; p && *p; ++p) out.push_back(*p);
    return out;
}

// Ids whose multi-string takes about the given number of bytes.
std::vector<std::wstring> LongIdList(size_t bytes)
{
    std::vector<std::wstring> ids;
    size_t total = 2;
    for (int i = 0; total < bytes; ++i) {
        ids.push_back(L"ROOT\\FILLER_" + std::to_wstring(i) + L"_" + std::wstring(40, L'X'));
        total += (ids.back().size() + 1) * sizeof(wchar_t);
    }
    return ids;
}

class ReadHardwareIdsTest : public ::testing::Test {
protected:
    void TearDown() override { RemoveAllTestDevices(); }
};

TEST_F(ReadHardwareIdsTest, ReadsListsOfEverySize)
{
    const std::vector<std::vector<std::wstring>> cases = {{L"USB\\VID_1234&PID_0001"},
                                                          {L"USB\\VID_1234&PID_0001&REV_0100",
                                                           L"USB\\VID_1234&PID_0001"},
                                                          LongIdList(8180),    // just fits the first buffer
                                                          LongIdList(8300),    // just beyond it
                                                          LongIdList(40000)};  // several times the first buffer
    for (const auto& expected : cases) {
        const std::wstring instance = CreateTestDevice(expected);
        ASSERT_FALSE(instance.empty());
        WithHardwareIds(instance, [&](HardwareIdList ids) {
            ASSERT_NE(ids, nullptr);
            EXPECT_EQ(ListOf(ids), expected) << "list of " << expected.size() << " ids";
        });
    }
}

TEST_F(ReadHardwareIdsTest, DeviceWithoutHardwareIdsGivesNone)
{
    const std::wstring instance = CreateTestDevice({});
    ASSERT_FALSE(instance.empty());
    WithHardwareIds(instance, [](HardwareIdList ids) { EXPECT_EQ(ids, nullptr); });
}

}  // namespace
