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

// ReadAll reads in binary mode so that the 0x1A end mark and every other byte come back unchanged;
// a file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, so the bytes are on
    // disk before the next Open.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

HANDLE Open(const std::string& path, DWORD access)
{
    // A share mode of 0 lets no other handle open the file while this one is held, and
    // OPEN_EXISTING returns INVALID_HANDLE_VALUE for a missing file.
    return ::CreateFileA(path.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string Record(size_t size, char first)
{
    std::string r;
    // Bytes cycle through 26 letters from `first`: Record(3, 'a') is "abc", and byte 26 wraps back
    // to 'a'.
    for (size_t i = 0; i < size; ++i) r += (char)(first + i % 26);
    return r;
}

// A file-size limit, as a full disk sets one: a write goes through up to the limit and then fails.
LONGLONG g_sizeLimit = 0;

// WriteWithinLimit stands in for the write routine: it reads the current position, writes only the
// part below g_sizeLimit, and then fails with ERROR_DISK_FULL. For example, with limit 110,
// position 99 and 24 bytes, room is 11, so 11 bytes are written and FALSE is returned.
BOOL WINAPI WriteWithinLimit(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    LARGE_INTEGER zero = {}, at = {};
    if (!::SetFilePointerEx(file, zero, &at, FILE_CURRENT)) return FALSE;
    // Room is zero when the position is already at or past the limit, so nothing is written at
    // all.
    const LONGLONG room = g_sizeLimit > at.QuadPart ? g_sizeLimit - at.QuadPart : 0;
    const DWORD part = (LONGLONG)size < room ? size : (DWORD)room;
    DWORD done = 0;
    if (part > 0 && !::WriteFile(file, data, part, &done, overlapped)) return FALSE;
    if (written != nullptr) *written = done;
    // TRUE is returned only when the whole request fit; a partial write still reports its byte
    // count through `written`.
    if (part == size) return TRUE;
    ::SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

// The fixture opens the main window because error boxes are expected to be owned by it. TearDown
// restores the default write routine so that a substitute set by one test never reaches the next.
class StatsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, trul::testing::OpenTrulWindow());
        path = twximage_testing::TestFilePath("stats.dat");
    }
    void TearDown() override { SetStatsFileWrite(nullptr); }
    std::string path;
};

}  // namespace

TEST_F(StatsFile, AHundredByteFileGrowsByTheRecord)
{
    // 99 letters plus the end mark make 100 bytes. The 24-byte record goes over the mark and a new
    // mark follows it, giving 99 + 24 + 1 = 124.
    const std::string old = Record(99, 'a') + "\x1A";
    WriteAll(path, old);
    const std::string record = Record(24, 'A');
    HANDLE file = Open(path, GENERIC_READ | GENERIC_WRITE);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    BoxRobot robot;
    EXPECT_EQ(1, WriteStatsRecord(file, record.data(), (DWORD)record.size()));
    // A successful write shows no message box.
    EXPECT_EQ(0u, robot.Count());
    EXPECT_EQ(old.substr(0, 99) + record + "\x1A", ReadAll(path));
    EXPECT_EQ(124u, ReadAll(path).size());
    DWORD flags = 0;
    // GetHandleInformation failing shows that WriteStatsRecord closed the handle it was given.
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
    // An empty record still steps back over the mark and rewrites it, leaving the bytes as they
    // were.
    EXPECT_EQ(1, WriteStatsRecord(Open(path, GENERIC_READ | GENERIC_WRITE), "", 0));
    EXPECT_EQ(std::string("firstsecond\x1A"), ReadAll(path));
}

TEST_F(StatsFile, ALastByteOtherThanTheEndMarkIsKept)
{
    WriteAll(path, "data without end mark");
    EXPECT_EQ(1, WriteStatsRecord(Open(path, GENERIC_READ | GENERIC_WRITE), "REC", 3));
    // When the last byte is not 0x1A it is kept, and the record and a new mark follow it.
    EXPECT_EQ(std::string("data without end markREC\x1A"), ReadAll(path));
}

TEST_F(StatsFile, AnInvalidHandleOrAFailedWriteIsReported)
{
    HWND owner = nullptr;
    // The robot's handler records the window that owns each box, so the test can check that the
    // main frame owns it.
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
    // Press queues OK as the answer to the next box, so the failing write below does not wait on
    // the user.
    robot.Press(IDOK);
    // A read-only handle makes the write fail: a second box appears, the file keeps its old bytes,
    // and the handle is still closed.
    EXPECT_EQ(0, WriteStatsRecord(readOnly, "record", 6));
    ASSERT_EQ(2u, robot.Count());
    EXPECT_EQ("The statistics file could not be written.\n\nThe write routine failed with an error.",
              robot.Last().text);
    EXPECT_EQ("Write Record To File Error:", robot.Last().caption);
    EXPECT_EQ(old, ReadAll(path));
    DWORD flags = 0;
    EXPECT_FALSE(::GetHandleInformation(readOnly, &flags));  // closed on failure too
}

TEST_F(StatsFile, AMissingRecordIsReportedWithoutTouchingTheFile)
{
    // Opened for writing only, the last byte cannot be read: nothing may be written over it.
    WriteAll(path, "data without end mark");
    BoxRobot robot;
    robot.Press(IDOK);
    // A null record with a nonzero length is reported as a failed write, and the bytes already in
    // the file stay as they were.
    EXPECT_EQ(0, WriteStatsRecord(Open(path, GENERIC_WRITE), nullptr, 4));
    ASSERT_EQ(1u, robot.Count());
    EXPECT_EQ("The statistics file could not be written.\n\nThe write routine failed with an error.",
              robot.Last().text);
    EXPECT_EQ(std::string("data without end mark"), ReadAll(path));
}

TEST_F(StatsFile, AWriteThatFailsPartWayLeavesTheFileAsItWas)
{
    struct Case {
        std::string old;
        LONGLONG limit;
        const char* what;
    };
    const std::string records = Record(99, 'a') + "\x1A";
    // Each limit stops the write at a different point after position 99: 110 stops it 11 bytes
    // into the record, 123 stops it after the record but before the mark, and 100 lets one byte go
    // over the old mark. For the empty file, 5 of the 24 bytes fit.
    const Case cases[] = {
        {records, 99 + 11, "part of the record"},
        {records, 99 + 24, "the record but not the end mark"},
        {records, 100, "one byte over the end mark"},
        {"", 5, "part of the first record"},
    };
    const std::string record = Record(24, 'A');
    for (const Case& c : cases) {
        WriteAll(path, c.old);
        g_sizeLimit = c.limit;
        SetStatsFileWrite(WriteWithinLimit);
        HANDLE file = Open(path, GENERIC_READ | GENERIC_WRITE);
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        BoxRobot robot;
        robot.Press(IDOK);
        EXPECT_EQ(0, WriteStatsRecord(file, record.data(), (DWORD)record.size())) << c.what;
        ASSERT_EQ(1u, robot.Count()) << c.what;
        EXPECT_EQ("The statistics file could not be written.\n\nThe write routine failed with an error.",
                  robot.Last().text);
        EXPECT_EQ("Write Record To File Error:", robot.Last().caption);
        EXPECT_EQ((UINT)MB_ICONHAND, robot.Last().icon);
        // Its former length and end mark, byte for byte.
        EXPECT_EQ(c.old, ReadAll(path)) << c.what;
        DWORD flags = 0;
        EXPECT_FALSE(::GetHandleInformation(file, &flags)) << c.what;  // closed

        // With room again, the next record follows the old ones.
        SetStatsFileWrite(nullptr);
        EXPECT_EQ(1, WriteStatsRecord(Open(path, GENERIC_READ | GENERIC_WRITE), "next", 4)) << c.what;
        // The old end mark is dropped because the next record is written over it; an empty file
        // has no mark to drop.
        const std::string kept = c.old.empty() ? "" : c.old.substr(0, c.old.size() - 1);
        EXPECT_EQ(kept + "next\x1A", ReadAll(path)) << c.what;
    }
}
