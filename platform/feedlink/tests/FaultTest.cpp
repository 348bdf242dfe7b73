// Injected faults appear on exactly the call the scenario names, through the DLL's exports.
#include <gtest/gtest.h>

#include "FeedlinkTestSupport.h"

// Each test's scenario is prefixed with the 7700x family line and the link is selected in Image
// mode (2) before the test body runs.
class Faults : public ::testing::Test {
protected:
    void Start(const std::string& scenario)
    {
        ASSERT_TRUE(UseScenario("family 7700x\n" + scenario)) << LastScenarioError();
        ASSERT_EQ(0, Select7700x(2, &data_));
    }
    void TearDown() override { UseDefaultScenario(); }
    // Picks, reads and stacks one sheet into the buffer; the Digitize word.
    int OneSheet(int buffer)
    {
        // A Digitize word carries the status in its upper 16 bits and the code in its lower 16:
        // 0x10000 is status 1 code 0, and "code 4" gives 0x20004. Only an accepted pick (status 1)
        // is waited for and stacked.
        int word = Digitize(buffer);
        if (FlxStatusOf(word) == 1) {
            WaitDigitizeEOP(buffer);
            StackSheet(0);
        }
        return word;
    }
    FLXDATA* data_ = nullptr;
};

// The refused third call still counts, so four Digitize calls leave three sheets in stacker 0.
TEST_F(Faults, Code4OnTheThirdDigitizeOnly)
{
    Start("fault Digitize call 3 code 4\n");
    EXPECT_EQ(0x10000, OneSheet(0));
    EXPECT_EQ(0x10000, OneSheet(1));
    EXPECT_EQ(0x20004, OneSheet(0));
    EXPECT_EQ(0, FeedlinkSimSheetsInBed());  // the refused pick did not take a sheet
    EXPECT_EQ(0x10000, OneSheet(0));
    EXPECT_EQ(4, FeedlinkSimCallCount("Digitize"));
    EXPECT_EQ(3, FeedlinkSimSheetsStacked(0));
}

// "from 2" hits the second call and every later one; 0x2000A is status 2 code 10.
TEST_F(Faults, FromThenOn)
{
    Start("fault CheckDigitization from 2 status 2 code 10\n");
    ASSERT_EQ(0x10000, Digitize(0));
    ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
    EXPECT_EQ(0x10000, CheckDigitization(0));
    EXPECT_EQ(0x2000A, CheckDigitization(0));
    EXPECT_EQ(0x2000A, CheckDigitization(0));
}

// Byte 4 bit 1 stays clear while sheets remain and is set after the fifth; the sixth pick is then
// refused with code 14 (0x2000E). Buffers alternate 0 and 1.
TEST_F(Faults, HopperEmptyAfterFiveSheets)
{
    Start("hopper 5\n");
    FLXBEDSTATUS s;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(ReadBed(&s));
        EXPECT_EQ(0, Bit(s, 4, 1)) << i;
        EXPECT_EQ(0x10000, OneSheet(i % 2)) << i;
    }
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 4, 1));
    EXPECT_EQ(0x2000E, OneSheet(1));
}

// Bits 2.6 and 2.7 appear only after the second wait for end of page, hold over two reads, and
// Flush clears 2.6 and sets 5.2.
TEST_F(Faults, AbnormalEndOfPageLatchedUntilFlush)
{
    Start("fault WaitDigitizeEOP call 2 set 2.6 set 2.7\n");
    FLXBEDSTATUS s;
    ASSERT_EQ(0x10000, OneSheet(0));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(0, Bit(s, 2, 6));
    ASSERT_EQ(0x10000, OneSheet(1));
    for (int read = 0; read < 2; ++read) {
        ASSERT_TRUE(ReadBed(&s));
        EXPECT_EQ(1, Bit(s, 2, 6));
        EXPECT_EQ(1, Bit(s, 2, 7));
    }
    EXPECT_EQ(0, Flush(0));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(0, Bit(s, 2, 6));
    EXPECT_EQ(1, Bit(s, 5, 2));
}

TEST_F(Faults, BedStatusFaultsChangeOnlyTheReadTheyName)
{
    // Two faults on the same call: read 2 forces 4.4 on and 4.0 off, and from read 4 on the read
    // itself returns 0.
    Start("fault GetScannerBedStatus call 2 set 4.4 clear 4.0\nfault GetScannerBedStatus from 4 result 0\n");
    FLXBEDSTATUS s;
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(0, Bit(s, 4, 4));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 4, 4));  // forced jam
    EXPECT_EQ(0, Bit(s, 4, 0));  // not ready
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(0, Bit(s, 4, 4));
    EXPECT_EQ(1, Bit(s, 4, 0));
    // The marker byte shows that a failing read leaves the caller's status buffer untouched.
    s.abStatus[0] = 0xA5;
    EXPECT_FALSE(ReadBed(&s));  // a failing read, and from then on
    EXPECT_EQ(0xA5, s.abStatus[0]);
    EXPECT_FALSE(ReadBed(&s));
}

TEST_F(Faults, RefusedSpectrumAndTuneParameter)
{
    // SelectSpectra normally answers non-zero, so the forced 0 reads as a refusal; the tune fault
    // hits only the second call, and its 7 is returned as given.
    Start("fault SelectSpectra call 1 result 0\nfault FlxSetTuneParams call 2 result 7\n");
    EXPECT_EQ(0, SelectSpectra(32));
    EXPECT_NE(0, SelectSpectra(32));
    EXPECT_EQ(0, FlxSetTuneParams(0, 8, 90));
    EXPECT_EQ(7, FlxSetTuneParams(0, 7, 6));
    EXPECT_EQ(0, FlxSetTuneParams(0, 7, 6));
}

// A result given in hex is returned unchanged as the selection's word.
TEST_F(Faults, SelectionCodesAndDetectionCanBeInjected)
{
    ASSERT_TRUE(
        UseScenario("family 7700x\nfault FlxModeSet call 1 result 0x00020005\n"
                    "fault FlxDetect7700x call 2 result -3\n"));
    FLXDATA* data = nullptr;
    EXPECT_EQ(0x00020005, Select7700x(1, &data));
    // The buffer pointers are there all the same.
    EXPECT_NE(nullptr, data->pBufferInfo->pImage1);
    EXPECT_EQ(0, Select7700x(1, &data));
    EXPECT_NE(-3, FlxDetect7700x());
    EXPECT_EQ(-3, FlxDetect7700x());
}

// A bit set by a fault on the first Advance stays set until MakeScannerReady clears it.
TEST_F(Faults, LatchedBitsOnAnyOperation)
{
    Start("fault Advance call 1 set 4.2\n");
    FLXBEDSTATUS s;
    ASSERT_EQ(0x10000, Digitize(0));
    ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
    ASSERT_EQ(0, Advance(0));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 4, 2));  // select stacker full from the first advance on
    MakeScannerReady();
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(0, Bit(s, 4, 2));
}
