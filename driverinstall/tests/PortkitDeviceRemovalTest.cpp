// The installer removes the FTDI device nodes, present or not, before its package work, through Wine's real
// SetupAPI (with the test shim in front of the one call Wine only stubs).
#include <gtest/gtest.h>

#include <windows.h>
#include <setupapi.h>

#include <string>
#include <vector>

#include "support/PortkitRunner.h"
#include "support/TestDevices.h"

namespace {

// Filler ids that take more than the first 8192-byte buffer, followed by the given id.
std::vector<std::wstring> LongListEndingWith(const std::wstring& last)
{
    std::vector<std::wstring> ids;
    size_t bytes = 0;
    for (int i = 0; bytes < 9000; ++i) {
        ids.push_back(L"ROOT\\UNRELATED_DEVICE_" + std::to_wstring(i) + L"&" + std::wstring(30, L'Z'));
        bytes += (ids.back().size() + 1) * sizeof(wchar_t);
    }
    if (!last.empty()) ids.push_back(last);
    return ids;
}

struct Node {
    const char* what;
    std::vector<std::wstring> hardwareIds;
    Presence presence;
    bool removed;
};

constexpr Presence kPlugged = Presence::Present;
constexpr Presence kUnplugged = Presence::Absent;

class PortkitDeviceRemoval : public ::testing::TestWithParam<const wchar_t*> {
protected:
    void SetUp() override { RemoveAllTestDevices(); }
    void TearDown() override { RemoveAllTestDevices(); }
};

TEST_P(PortkitDeviceRemoval, RemovesExactlyTheMatchingNodes)
{
    const std::vector<Node> nodes = {
        {"usb id with revision", {L"USB\\VID_0403&PID_6001&REV_0600", L"USB\\VID_0403&PID_6001"}, kPlugged, true},
        {"usb id with revision, unplugged", {L"USB\\VID_0403&PID_6001&REV_0600"}, kUnplugged, true},
        {"usb id in lower case", {L"usb\\vid_0403&pid_6001&rev_0600"}, kPlugged, true},
        {"bus-enumerated port", {L"FTDIBUS\\COMPORT&VID_0403&PID_6001"}, kPlugged, true},
        {"bus-enumerated port, unplugged", {L"FTDIBUS\\COMPORT&VID_0403&PID_6001"}, kUnplugged, true},
        {"match beyond the first buffer", LongListEndingWith(L"USB\\VID_0403&PID_6001&REV_0600"), kPlugged, true},
        {"other product", {L"USB\\VID_0403&PID_6010&REV_0500"}, kPlugged, false},
        {"other product, unplugged", {L"USB\\VID_0403&PID_6010&REV_0500"}, kUnplugged, false},
        {"vendor only", {L"USB\\VID_0403"}, kPlugged, false},
        {"long list without match", LongListEndingWith(L""), kPlugged, false},
        {"no hardware ids", {}, kPlugged, false},
    };
    std::vector<std::wstring> instances;
    for (const Node& node : nodes) {
        instances.push_back(CreateTestDevice(node.hardwareIds, node.presence));
        ASSERT_FALSE(instances.back().empty()) << node.what;
    }

    PortkitRunner runner;
    runner.Prepare(LibraryChoice::Double);
    const ChildRun run = runner.Run(GetParam());
    ASSERT_TRUE(run.started) << "CreateProcess failed with " << run.startError;
    EXPECT_EQ(run.exitCode, 0u);

    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(!TestDeviceExists(instances[i]), nodes[i].removed) << nodes[i].what;
    }
}

INSTANTIATE_TEST_SUITE_P(BothJobs, PortkitDeviceRemoval, ::testing::Values(L"-i", L"-u"));

// The installer sees both kinds of node: through the shim, a list of present devices leaves the unplugged one
// out, and the list of all devices, which the installer asks for, holds both.
TEST(TestDevicePresence, UnpluggedDevicesAreLeftOutOfPresentLists)
{
    RemoveAllTestDevices();
    const std::wstring plugged = CreateTestDevice({L"USB\\VID_0403&PID_6001"}, Presence::Present);
    const std::wstring unplugged = CreateTestDevice({L"USB\\VID_0403&PID_6001"}, Presence::Absent);
    ASSERT_FALSE(plugged.empty());
    ASSERT_FALSE(unplugged.empty());
    const std::wstring shim = ArtifactPath(L"shim\\setupapi.dll");
    EXPECT_TRUE(DeviceListed(shim, DIGCF_ALLCLASSES | DIGCF_PRESENT, plugged));
    EXPECT_FALSE(DeviceListed(shim, DIGCF_ALLCLASSES | DIGCF_PRESENT, unplugged));
    EXPECT_TRUE(DeviceListed(shim, DIGCF_ALLCLASSES, plugged));
    EXPECT_TRUE(DeviceListed(shim, DIGCF_ALLCLASSES, unplugged));
    RemoveAllTestDevices();
}

}  // namespace
