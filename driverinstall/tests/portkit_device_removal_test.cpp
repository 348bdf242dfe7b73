// The installer removes the FTDI device nodes, present or not, before its package work, through Wine's real
// SetupAPI (with the test shim in front of the one call Wine only stubs).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/portkit_runner.h"
#include "support/test_devices.h"

namespace {

// Filler ids that take more than the first 8192-byte buffer, followed by the given id.
std::vector<std::wstring> LongListEndingWith(const std::wstring& last) {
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
  bool removed;
};

class PortkitDeviceRemoval : public ::testing::TestWithParam<const wchar_t*> {
 protected:
  void SetUp() override { RemoveAllTestDevices(); }
  void TearDown() override { RemoveAllTestDevices(); }
};

TEST_P(PortkitDeviceRemoval, RemovesExactlyTheMatchingNodes) {
  const std::vector<Node> nodes = {
      {"usb id with revision", {L"USB\\VID_0403&PID_6001&REV_0600", L"USB\\VID_0403&PID_6001"}, true},
      {"usb id in lower case", {L"usb\\vid_0403&pid_6001&rev_0600"}, true},
      {"bus-enumerated port", {L"FTDIBUS\\COMPORT&VID_0403&PID_6001"}, true},
      {"match beyond the first buffer", LongListEndingWith(L"USB\\VID_0403&PID_6001&REV_0600"), true},
      {"other product", {L"USB\\VID_0403&PID_6010&REV_0500"}, false},
      {"vendor only", {L"USB\\VID_0403"}, false},
      {"long list without match", LongListEndingWith(L""), false},
      {"no hardware ids", {}, false},
  };
  std::vector<std::wstring> instances;
  for (const Node& node : nodes) {
    instances.push_back(CreateTestDevice(node.hardwareIds));
    ASSERT_FALSE(instances.back().empty()) << node.what;
  }

  PortkitRunner runner;
  runner.Prepare(LibraryChoice::Double);
  const ChildRun run = runner.Run(GetParam());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0u);

  for (size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(!TestDeviceExists(instances[i]), nodes[i].removed) << nodes[i].what;
  }
}

INSTANTIATE_TEST_SUITE_P(BothJobs, PortkitDeviceRemoval, ::testing::Values(L"-i", L"-u"));

}  // namespace
