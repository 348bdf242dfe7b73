// Appending records to a statistics file: over the closing 0x1A, a new one after, the handle closed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "BoxRobot.h"
#include "MainFrame.h"
#include "StatsRecordFile.h"
#include "TestImageFiles.h"
#include "TrulTestHarness.h"

using trul::testing::BoxRobot;
using trul::testing::SeenBox;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

HANDLE Open(const std::string& path, DWORD access)
{
    return ::CreateFileA(path.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string Record(size_t size, char first)
{
    std::string r;
    for (size_t i = 0; i < size; ++i) r += (char)(first + i % 26);
    return r;
}

class StatsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, trul::testing::OpenTrulWindow());
        path = twximage_testing::TestFilePath("stats.dat");
    }
    std::string path;
};

}  // namespace

TEST_F(StatsFile, AHundredByteFileGrowsByTheRecord)
{
    const std::string old = Record(99, 'a') + "\x1A";
    WriteAll(path, old);
    const std::string record = Record(24, 'A');
    HANDLE file = Open(path, GENERIC_READ | GENERIC_WRITE);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    BoxRobot robot;
    EXPECT_EQ(1, WriteStatsRecord(file, record.data(), (DWORD)record.size()));
    EXPECT_EQ(0u, robot.Count());
    EXPECT_EQ(old.substr(0, 99) + record + "\x1A", ReadAll(path));
    EXPECT_EQ(124u, ReadAll(path).size());
    DWORD flags = 0;
    EXPECT_FALSE(::GetHandleInformation(file, &flags));  // closed
}

TEST_F(StatsFile, RecordsFollowOneAnotherFromAnEmptyFile)
{
    WriteAll(path, "");
    EXPECT_EQ(1, WriteStatsRecord(Open(path, GENERIC_READ | GENERIC_WRITE), "first", 5));
    EXPECT_EQ(std::string("first\x1A"), ReadAll(path));
    // A handle without read access steps back over the last byte all the same.
    EXPECT_EQ(1, WriteStatsRecord(Open(path, GENERIC_WRITE), "second", 6));
    EXPECT_EQ(std::string("firstsecond\x1A"), ReadAll(path));
    EXPECT_EQ(1, WriteStatsRecord(Open(path, GENERIC_READ | GENERIC_WRITE), "", 0));
    EXPECT_EQ(std::string("firstsecond\x1A"), ReadAll(path));
}

TEST_F(StatsFile, ALastByteOtherThanTheEndMarkIsKept)
{
    WriteAll(path, "data without end mark");
    EXPECT_EQ(1, WriteStatsRecord(Open(path, GENERIC_READ | GENERIC_WRITE), "REC", 3));
    EXPECT_EQ(std::string("data without end markREC\x1A"), ReadAll(path));
}

TEST_F(StatsFile, AnInvalidHandleOrAFailedWriteIsReported)
{
    HWND owner = nullptr;
    auto recordOwner = [&owner](HWND box, const SeenBox&) {
        owner = ::GetWindow(box, GW_OWNER);
        return IDOK;
    };
    BoxRobot robot;
    robot.Then(recordOwner);
    EXPECT_EQ(0, WriteStatsRecord(INVALID_HANDLE_VALUE, "x", 1));
    ASSERT_EQ(1u, robot.Count());
    EXPECT_EQ("The statistics file could not be opened.\n\nThe file handle is invalid.", robot.Last().text);
    EXPECT_EQ("Write Record To File Error:", robot.Last().caption);
    EXPECT_EQ((UINT)MB_ICONHAND, robot.Last().icon);
    EXPECT_EQ(trul::testing::TrulFrame()->GetSafeHwnd(), owner);

    const std::string old = Record(9, 'a') + "\x1A";
    WriteAll(path, old);
    HANDLE readOnly = Open(path, GENERIC_READ);
    ASSERT_NE(INVALID_HANDLE_VALUE, readOnly);
    robot.Press(IDOK);
    EXPECT_EQ(0, WriteStatsRecord(readOnly, "record", 6));
    ASSERT_EQ(2u, robot.Count());
    EXPECT_EQ("The statistics file could not be written.\n\nThe write routine failed with an error.",
              robot.Last().text);
    EXPECT_EQ("Write Record To File Error:", robot.Last().caption);
    EXPECT_EQ(old, ReadAll(path));
    DWORD flags = 0;
    EXPECT_FALSE(::GetHandleInformation(readOnly, &flags));  // closed on failure too
}
