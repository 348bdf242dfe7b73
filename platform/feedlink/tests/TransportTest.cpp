// Sheets through the hopper and the bed, through the DLL's exports: buffers, status words, the bed status that
// follows each sheet, tune parameters, the after-read checks and the calibration-sheet timing marks.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <vector>

#include "FeedlinkTestSupport.h"

namespace {

// The status half of a returned word. For example 0x20003 has status 2.
int StatusOf(int word)
{
    return FlxStatusOf(word);
}
// The code half of a returned word. For example 0x20003 has code 3.
int CodeOf(int word)
{
    return FlxCodeOf(word);
}

// A 64-bit xor-and-multiply hash over n bytes, used only to compare whole image buffers between
// runs and sheets.
uint64_t Hash(const unsigned char* p, size_t n)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

}  // namespace

class Transport : public ::testing::Test {
protected:
    // Loads a 7700x scenario and selects the scanner. rows_ comes from GetScannerMetrics(4); each
    // row is 4096 bytes, which gives bytes_, the size of one image buffer. The ASSERTs only leave
    // this helper, so callers go on even after a failed setup.
    void Start7700x(const std::string& scenario, int type = 2)
    {
        ASSERT_TRUE(UseScenario("family 7700x\n" + scenario)) << LastScenarioError();
        ASSERT_EQ(0, Select7700x(type, &data_));
        rows_ = GetScannerMetrics(4);
        bytes_ = (size_t)rows_ * 4096;
    }
    // Restoring the default scenario keeps one test's hopper, faults and settings from leaking
    // into the next.
    void TearDown() override { UseDefaultScenario(); }

    FLXDATA* data_ = nullptr;
    int rows_ = 0;
    size_t bytes_ = 0;
};

TEST_F(Transport, DigitizeFillsTheBufferFromTheBufferInformationBlock)
{
    Start7700x("");
    unsigned char* image1 = data_->pBufferInfo->pImage1;
    unsigned char* image2 = data_->pBufferInfo->pImage2;
    // 0x55 is a sentinel: a byte still equal to it afterwards was never written by the digitize.
    memset(image1, 0x55, bytes_);
    memset(image2, 0x55, bytes_);
    // 1 means status 1. The byte checked is in the middle row, so it lies on the sheet, not in a
    // margin.
    ASSERT_EQ(1, StatusOf(Digitize(0)));  // buffer 0 is image buffer 1
    EXPECT_NE(0x55, image1[(size_t)(rows_ / 2) * 4096 + 1000]);
    EXPECT_EQ(0x55, image2[(size_t)(rows_ / 2) * 4096 + 1000]);
    ASSERT_EQ(1, StatusOf(WaitDigitizeEOP(0)));
    // Buffer 0 must end its page and have its sheet stacked before this test digitizes into buffer
    // 1.
    ASSERT_EQ(0, StackSheet(0));
    ASSERT_EQ(1, StatusOf(Digitize(1)));
    EXPECT_NE(0x55, image2[(size_t)(rows_ / 2) * 4096 + 1000]);
}

TEST_F(Transport, BedStatusFollowsASheetFromPickToStack7700x)
{
    Start7700x("sheet golden thickness=5\n");
    FLXBEDSTATUS s;
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 4, 0));  // ready
    EXPECT_EQ(1, Bit(s, 5, 2));  // bed clear
    EXPECT_EQ(0, Bit(s, 4, 1));  // hopper not empty
    EXPECT_EQ(0, Bit(s, 2, 7));
    // 0x10000 is status 1 with code 0, the plain success word.
    ASSERT_EQ(0x10000, Digitize(0));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(0, Bit(s, 5, 2));  // a sheet on the bed
    EXPECT_EQ(0, Bit(s, 2, 7));  // still reading
    ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 2, 7));  // end of page: the display wait ends
    EXPECT_EQ(0, Bit(s, 2, 6));  // ... normally
    // The thickness byte round-trips: 5 mils maps to a count and back to 5.
    EXPECT_EQ(5, MapCountToMils(s.abStatus[13]));
    EXPECT_EQ(MapMilsToCount(5), s.abStatus[13]);
    EXPECT_EQ(0x10000, CheckDigitization(0));
    EXPECT_EQ(0, Advance(0));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(0, Bit(s, 5, 2));
    EXPECT_EQ(0, StackSheet(0));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 5, 2));
    // The counter shows the sheet reached the stacker, not only that the bed is clear.
    EXPECT_EQ(1, FeedlinkSimSheetsStacked(0));
}

TEST_F(Transport, TwoBufferPipelineAndItsRefusals)
{
    Start7700x("");
    ASSERT_EQ(0x10000, Digitize(0));
    // While buffer 0 is still being read, the same buffer is refused with code 3, the other buffer
    // with code 4, and buffer index 2 with code 2.
    EXPECT_EQ(0x20003, Digitize(0));  // this buffer is still being read
    EXPECT_EQ(0x20004, Digitize(1));  // the other buffer blocks
    EXPECT_EQ(0x20002, Digitize(2));
    EXPECT_EQ(0x2000D, CheckDigitization(0));  // no end of page yet
    ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
    // A second wait on a buffer whose page has ended is refused with code 7.
    EXPECT_EQ(0x20007, WaitDigitizeEOP(0));  // nothing being read any more
    ASSERT_EQ(0, Advance(0));
    // After Advance, buffer 1 can take a new sheet while the first waits on the bed, so two sheets
    // are in the bed at once.
    ASSERT_EQ(0x10000, Digitize(1));  // the next sheet while the first waits to be stacked
    EXPECT_EQ(2, FeedlinkSimSheetsInBed());
    ASSERT_EQ(0, StackSheet(0));  // stacks the first sheet, not the one being read
    EXPECT_EQ(1, FeedlinkSimSheetsInBed());
    ASSERT_EQ(0x10000, WaitDigitizeEOP(1));
    ASSERT_EQ(0, StackSheet(0));
    EXPECT_EQ(0, FeedlinkSimSheetsInBed());
    // Advance(2) and StackSheet(5) both return 2.
    EXPECT_EQ(2, Advance(2));
    EXPECT_EQ(2, StackSheet(5));
    EXPECT_EQ(0, Advance(0));  // an empty bed has nothing to advance
}

TEST_F(Transport, EmptyHopperSetsEachFamilysBit)
{
    struct Case {
        const char* family;
        int byteIndex, bit;
    } cases[] = {{"7700x", 4, 1}, {"orbital", 7, 1}, {"twain", 4, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(UseScenario(std::string("family ") + c.family + "\nhopper 1\n"));
        FLXBEDSTATUS s;
        ASSERT_TRUE(ReadBed(&s));
        EXPECT_EQ(0, Bit(s, c.byteIndex, c.bit)) << c.family;
        FLXDATA* data = nullptr;
        if (std::string(c.family) == "7700x") {
            ASSERT_EQ(0, Select7700x(2, &data));
            ASSERT_EQ(0x10000, Digitize(0));
        } else if (std::string(c.family) == "orbital") {
            ASSERT_EQ(0, SelectOrbital(&data));
            // On Orbital, nOrbitalBuffer 1 reads into image buffer 1, which is why the wait below
            // is on buffer 0.
            data->pBufferInfo->nOrbitalBuffer = 1;
            FlxPick(0, 1);
        } else {
            ASSERT_EQ(0, OpenTwain(&data));
            ASSERT_EQ(0x10000, Digitize(0));
        }
        ASSERT_TRUE(ReadBed(&s));
        EXPECT_EQ(1, Bit(s, c.byteIndex, c.bit)) << c.family;
        // Byte 1 bit 4 must stay clear, so the byte and bit indices cannot have been swapped.
        EXPECT_EQ(0, Bit(s, 1, 4)) << c.family;
        EXPECT_EQ(0x10000, WaitDigitizeEOP(0)) << c.family;
        StackSheet(0);
        if (std::string(c.family) != "orbital") {
            // With the hopper empty, the next digitize is refused with 0x2000E. Orbital is skipped
            // because it picks with FlxPick, not Digitize.
            EXPECT_EQ(0x2000E, Digitize(1)) << c.family;
        }
    }
}

TEST_F(Transport, OrbitalPickReadsIntoTheSelectedBufferAndReportsItsRows)
{
    ASSERT_TRUE(UseScenario("family orbital\nsheet golden thickness=27\n"));
    FLXDATA* data = nullptr;
    ASSERT_EQ(0, SelectOrbital(&data));
    unsigned char* image2 = data->pBufferInfo->pImage2;
    // Sentinels in the first 16 rows and in row 1000 of image buffer 2. Only row 1000 is checked,
    // at column 900.
    memset(image2, 0x55, 4096 * 16);
    memset(image2 + (size_t)1000 * 4096, 0x55, 4096);
    data->pBufferInfo->nOrbitalBuffer = 0;  // image buffer 2
    data->nPickWord = 0;
    data->bPickByte = 0;
    data->nPickWord2 = 0;
    // Trace is turned off only around the pick and the read, then turned back on.
    SetTMTraceOff();
    FlxPick(0, 1);
    DrlRead(0, 0, 0);
    SetTMTraceOn();
    EXPECT_NE(0x55, image2[(size_t)1000 * 4096 + 900]);
    // Nothing was read into buffer 1 (image buffer 2 is index 1 here), so there is no end of page
    // for it: code 0x0D.
    EXPECT_EQ(0x2000D, CheckDigitization(1));
    ASSERT_EQ(0x10000, WaitDigitizeEOP(1));
    int rows = 0;
    // Tune parameter 33 reports how many rows the pick produced, somewhere between 1 and the
    // buffer's rows.
    FlxGetTuneParams(data, 33, &rows, 0, 0);
    EXPECT_GT(rows, 0);
    EXPECT_LE(rows, GetScannerMetrics(4));
    FLXBEDSTATUS s;
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 4, 3));  // ends the display wait
    // 27 mils is nibbles 0x1 and 0xB: 1 * 16 + 11 = 27.
    EXPECT_EQ(27, (s.abStatus[13] & 0x0F) * 16 + (s.abStatus[14] & 0x0F));
    EXPECT_EQ(0, Bit(s, 7, 0));  // ready
    EXPECT_EQ(0, StackSheet(0));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 5, 2));
}

TEST_F(Transport, JammedSheetEndsAbnormallyUntilTheBedIsFlushed)
{
    // The jam is on the first sheet only; the second sheet shows that feeding works again after
    // Flush.
    Start7700x("sheet golden jam=1\nsheet golden\n");
    ASSERT_EQ(0x10000, Digitize(0));
    // 0x2000E: status 2, code 0x0E. The page ends with both the end-of-page and abnormal bits set,
    // and the sheet stays on the bed.
    EXPECT_EQ(0x2000E, WaitDigitizeEOP(0));
    FLXBEDSTATUS s;
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 2, 6));
    EXPECT_EQ(1, Bit(s, 2, 7));
    EXPECT_EQ(0, Bit(s, 5, 2));
    // Advance refuses the jammed sheet with 3. Only Flush clears the bed and the abnormal bit.
    EXPECT_EQ(3, Advance(0));
    EXPECT_EQ(0, Flush(0));
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(0, Bit(s, 2, 6));
    EXPECT_EQ(1, Bit(s, 5, 2));
    EXPECT_EQ(0x10000, Digitize(0));
}

TEST_F(Transport, NotReadyUntilMadeReady)
{
    Start7700x("ready no\n");
    FLXBEDSTATUS s;
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(0, Bit(s, 4, 0));
    // The same refusal word as the empty hopper, 0x2000E, until MakeScannerReady is called.
    EXPECT_EQ(0x2000E, Digitize(0));
    MakeScannerReady();
    ASSERT_TRUE(ReadBed(&s));
    EXPECT_EQ(1, Bit(s, 4, 0));
    EXPECT_EQ(0x10000, Digitize(0));
}

TEST_F(Transport, TuneParametersAndTheirRefusals)
{
    Start7700x("");
    struct Case {
        int param, value, expected;
    } cases[] = {{5, 90, 0}, {5, 256, 2}, {7, 6, 0},  {7, 10, 0}, {7, 21, 2}, {8, 90, 0},   {8, -1, 2},
                 {30, 2, 0}, {30, 0, 0},  {30, 3, 2}, {52, 0, 0}, {52, 2, 2}, {33, 100, 1}, {12, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, FlxSetTuneParams(0, c.param, c.value)) << c.param << " " << c.value;
    }
    int value = -5;
    EXPECT_EQ(0, FlxSetTuneParams(0, 7, 10));
    // Reading needs no FLXDATA: the value set just before is returned.
    FlxGetTuneParams(nullptr, 7, &value, 0, 0);
    EXPECT_EQ(10, value);
    // A null output pointer is accepted.
    FlxGetTuneParams(nullptr, 7, nullptr, 0, 0);
    value = -5;
    FlxGetTuneParams(nullptr, 99, &value, 0, 0);
    // An unknown parameter (99) leaves the caller's value untouched.
    EXPECT_EQ(-5, value);
}

TEST_F(Transport, SpectrumSelection)
{
    Start7700x("");
    // These tests expect a nonzero return for 32 and 16 and 0 for 8; both 32 and 16 are still used
    // for reading in a later test.
    EXPECT_NE(0, SelectSpectra(32));
    EXPECT_NE(0, SelectSpectra(16));
    EXPECT_EQ(0, SelectSpectra(8));
    EXPECT_EQ(0, SetPrePickMode(0));
    EXPECT_NE(0, SetPrePickMode(7));
}

TEST_F(Transport, HeadChecksAndTheBottomHeadSwitchedOff)
{
    Start7700x("");
    // Before any sheet is read, the light check gives status 2.
    EXPECT_EQ(2, StatusOf(PerformLightCheck(0, 0)));  // nothing read yet
    ASSERT_EQ(0x10000, Digitize(0));
    ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
    EXPECT_EQ(1, StatusOf(PerformLightCheck(0, 0)));
    EXPECT_EQ(1, StatusOf(PerformDarkCheck(0, 1)));
    // As the test's name has it, parameter 30 at 2 switches the bottom head off. Its light check
    // then gives status 2, and GetPageMargins gives status 0 without writing its outputs, so t
    // keeps -1.
    ASSERT_EQ(0, FlxSetTuneParams(0, 30, 2));
    EXPECT_EQ(2, StatusOf(PerformLightCheck(0, 1)));
    int t = -1, l = -1, g = -1, o = -1;
    EXPECT_EQ(0, StatusOf(GetPageMargins(0, 1, &t, &l, &g, &o)));
    EXPECT_EQ(-1, t);
}

TEST_F(Transport, HeadChecksLookAtTheirOwnSide)
{
    struct Case {
        const char* sheet;
        int light[2], dark[2];  // expected status per head
    } cases[] = {
        {"sheet golden", {1, 1}, {1, 1}},
        {"sheet golden front.paper.grey=110", {2, 1}, {1, 1}},
        {"sheet golden front.paper.grey=190", {1, 1}, {1, 1}},
        {"sheet golden back.background.grey=130", {1, 1}, {1, 2}},
    };
    for (const Case& c : cases) {
        // Each case starts a fresh scenario, so one sheet's knobs never carry over into the next
        // case.
        Start7700x(std::string(c.sheet) + "\n");
        ASSERT_EQ(0x10000, Digitize(0));
        ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
        for (int head = 0; head < 2; ++head) {
            EXPECT_EQ(c.light[head], StatusOf(PerformLightCheck(0, head))) << c.sheet << " head " << head;
            EXPECT_EQ(c.dark[head], StatusOf(PerformDarkCheck(0, head))) << c.sheet << " head " << head;
        }
    }
}

TEST_F(Transport, LedDrift)
{
    // The first sheet has no drift and serves as the reference; the second has drift 25.
    Start7700x("sheet golden\nsheet golden drift=25\n");
    std::vector<recDriftDetails> details(200);
    ASSERT_EQ(0x10000, Digitize(0));
    ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
    GetDriftLimits();
    EXPECT_EQ(0, TestForLedDrift(0, details.data(), 200));
    ASSERT_EQ(0, StackSheet(0));
    ASSERT_EQ(0x10000, Digitize(1));
    ASSERT_EQ(0x10000, WaitDigitizeEOP(1));
    int result = TestForLedDrift(1, details.data(), 200);
    EXPECT_NE(0, result);
    EXPECT_NE(0x40000, result);
    // The measured value falls by the drift: 200 - 25 = 175.
    EXPECT_EQ(200 - 25, details[0].nMeasured);
    int a = 0, b = 0, c = 0, d = 0;
    GetDQMAggregates(&a, &b, &c, &d);
    EXPECT_GT(b, 0);
    EXPECT_EQ(25, c);
    EXPECT_EQ(10, d);
    recDriftDetails one[1];
    // With room for one entry, the call still returns a nonzero result.
    EXPECT_NE(0, TestForLedDrift(1, one, 1));  // never writes past the caller's count

    ASSERT_TRUE(UseScenario("drift-reference missing\n"));
    // With no drift reference the result is 0x40000, the one value the drifting sheet above must
    // not give.
    EXPECT_EQ(0x40000, TestForLedDrift(0, details.data(), 200));
}

TEST_F(Transport, PageMarginsAreMeasuredFromTheDigitizedSheet)
{
    for (int type : {1, 2}) {
        Start7700x("", type);
        int t = -1, l = -1, g = -1, o = -1;
        // Before a sheet is read, the margins call answers with code 0x0D, the same code
        // CheckDigitization gives with no end of page.
        EXPECT_EQ(0x2000D & 0xFFFF, CodeOf(GetPageMargins(0, 0, &t, &l, &g, &o)));
        ASSERT_EQ(0x10000, Digitize(0));
        ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
        ASSERT_EQ(1, StatusOf(GetPageMargins(0, 0, &t, &l, &g, &o)));
        // Head 0's edges lie in the left half (below column 2048), with guide before outboard.
        // Head 1's lie in the right half, with guide after outboard, the same mirroring
        // MeasureMargins shows.
        EXPECT_LT(l, t);
        EXPECT_LT(t, rows_);
        EXPECT_LT(g, o);
        EXPECT_LT(o, 2048);
        ASSERT_EQ(1, StatusOf(GetPageMargins(0, 1, &t, &l, &g, &o)));
        EXPECT_GT(g, o);
        EXPECT_GE(o, 2048);
        EXPECT_LT(g, 4096);
        // Null output pointers are accepted and the status is still 1.
        EXPECT_EQ(1, StatusOf(GetPageMargins(0, 1, nullptr, nullptr, nullptr, nullptr)));
    }
}

TEST_F(Transport, CalibrationSheetTimingMarks)
{
    Start7700x("sheet calibration marks=12 short=5\n");
    ASSERT_EQ(0x10000, Digitize(0));
    ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
    FLXTMPOS positions[101] = {};
    EXPECT_EQ(0, GetTMPositions(0, 0, positions));  // nothing acquired yet
    // The raw word 5 is status 0 with code 5.
    EXPECT_EQ(5, AcquireTM(1, 0));                  // buffer 2 holds no sheet: status 0, code 5
    for (int head = 0; head < 2; ++head) {
        int r = AcquireTM(0, head);
        ASSERT_EQ(1, StatusOf(r));
        // The code of a successful AcquireTM is the number of marks found, 12, the short one
        // included.
        EXPECT_EQ(12, CodeOf(r));
        ASSERT_NE(0, GetTMPositions(0, head, positions));
        // The identification windows of Image mode: mark 1 and mark 11 (counting the short one).
        if (head == 0) {
            // On head 0, mark 1 must lie between rows 480 and 550, mark 11 between rows 1963 and
            // 2033, and mark 1's column between 62 and 122.
            EXPECT_GE(positions[0].nRow, 480);
            EXPECT_LE(positions[0].nRow, 550);
            EXPECT_GE(positions[10].nRow, 1963);
            EXPECT_LE(positions[10].nRow, 2033);
            EXPECT_GE(positions[0].nColumn, 62);
            EXPECT_LE(positions[0].nColumn, 122);
        } else {
            EXPECT_GE(positions[0].nColumn, 3973);
            EXPECT_LE(positions[0].nColumn, 4033);
        }
        // The threshold table is indexed by mark from 1. With 12 marks, entry 13 keeps its -1 and
        // only entries 1 to 12 become 90.
        int thresholds[251];
        for (int& v : thresholds) v = -1;
        GetTMThresholds(1, head, thresholds);  // the marks lie in buffer 1, not 2
        EXPECT_EQ(-1, thresholds[1]);
        GetTMThresholds(0, head, thresholds);
        EXPECT_EQ(90, thresholds[1]);
        EXPECT_EQ(90, thresholds[12]);
        EXPECT_EQ(-1, thresholds[13]);
        // Mark 5 is short: its dark run from its inner column is under 25 pixels.
        unsigned char* image = data_->pBufferInfo->pImage1;
        // The walk goes toward lower columns on head 0 and higher ones on head 1. It starts two
        // pixels from the reported column, counts pixels at or below the mark's threshold, and
        // stops at 100.
        int s = head == 0 ? -1 : 1;
        for (int i = 0; i < 12; ++i) {
            int run = 0, c = positions[i].nColumn + 2 * s;
            while (run < 100 && image[(size_t)positions[i].nRow * 4096 + c] <= thresholds[i + 1]) ++run, c += s;
            // i == 4 is the fifth mark, the one named by short=5.
            if (i == 4) {
                EXPECT_LT(run, 25);
            } else {
                EXPECT_GE(run, 25);
            }
        }
    }
}

TEST_F(Transport, SameScenarioGivesTheSameImagesAndEachKindIsDrawnOnce)
{
    const std::string scenario = "sheet golden\nsheet calibration marks=11\n";
    uint64_t first[4] = {}, second[4] = {};
    // The same scenario is run twice. Each run reads 4 sheets, alternating buffers, and stacks
    // each one before the next read.
    for (uint64_t* hashes : {first, second}) {
        Start7700x(scenario);
        for (int i = 0; i < 4; ++i) {
            int buffer = i % 2;
            ASSERT_EQ(0x10000, Digitize(buffer));
            ASSERT_EQ(0x10000, WaitDigitizeEOP(buffer));
            hashes[i] = Hash(buffer == 0 ? data_->pBufferInfo->pImage1 : data_->pBufferInfo->pImage2, bytes_);
            ASSERT_EQ(0, StackSheet(0));
        }
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(first[i], second[i]) << i;
    // Sheet 0 (golden) differs from sheet 1 (calibration). Sheet 2 equals sheet 0 because the
    // two-line list starts over.
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first[0], first[2]);
    Start7700x("");
    for (int i = 0; i < 32; ++i) {
        ASSERT_EQ(0x10000, Digitize(i % 2));
        ASSERT_EQ(0x10000, WaitDigitizeEOP(i % 2));
        ASSERT_EQ(0, StackSheet(0));
    }
    // 32 reads of the one built-in sheet draw a single picture. The count is per loaded scenario:
    // the run above drew two, yet this one reports 1.
    EXPECT_EQ(1, FeedlinkSimImagesDrawn());
}

TEST_F(Transport, SpectrumChangesWhatIsRendered)
{
    Start7700x("");
    int guide[2] = {};
    int spectra[2] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(0, SelectSpectra(spectra[i]));
        ASSERT_EQ(0x10000, Digitize(0));
        ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
        int t = 0, l = 0, o = 0;
        ASSERT_EQ(1, StatusOf(GetPageMargins(0, 0, &t, &l, &guide[i], &o)));
        ASSERT_EQ(0, StackSheet(0));
    }
    // Under spectrum 32 the guide margin measures 12 and under spectrum 16 it measures 5.
    EXPECT_EQ(12, guide[0]);  // the red and the infrared picture of the same sheet differ
    EXPECT_EQ(5, guide[1]);
}

TEST_F(Transport, ImageFileSheetLandsAtTheTopLeftOfTheBuffer)
{
    // A 4x2 binary PGM, maximum value 255, followed by its 8 pixel bytes.
    std::string picture = "P5\n4 2\n255\n";
    picture += std::string("\x11\x22\x33\x44\x55\x66\x77\x88", 8);
    std::ofstream(TempFile("two-rows.pgm"), std::ios::binary) << picture;
    Start7700x("sheet image two-rows.pgm\n");
    unsigned char* image = data_->pBufferInfo->pImage1;
    ASSERT_EQ(0x10000, Digitize(0));
    // Row 0 of the picture fills bytes 0 to 3. Row 1 starts one 4096-byte buffer row later.
    EXPECT_EQ(0x11, image[0]);
    EXPECT_EQ(0x44, image[3]);
    EXPECT_EQ(0x55, image[4096]);
    EXPECT_EQ(0x88, image[4096 + 3]);
    EXPECT_GT(60, image[4]);  // the rest is the dark background
    EXPECT_GT(60, image[(size_t)2 * 4096]);
}

TEST_F(Transport, SheetThicknessAgainstTheThicknessWindows)
{
    Start7700x("sheet golden thickness=4\nsheet golden thickness=9\n");
    // The 4-mil sheet lies inside the window and the 9-mil sheet outside it.
    t1_set_thickness_range(20, 52);  // the program's window around 4 mils
    FLXBEDSTATUS s;
    for (int sheet = 0; sheet < 2; ++sheet) {
        ASSERT_EQ(0x10000, Digitize(0));
        ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
        ASSERT_TRUE(ReadBed(&s));
        EXPECT_EQ(sheet == 0 ? 4 : 9, MapCountToMils(s.abStatus[13]));
        EXPECT_EQ(sheet == 0 ? 0 : 1, Bit(s, 4, 5)) << sheet;  // thickness error at the prehead station
        ASSERT_EQ(0, StackSheet(0));
    }
    ASSERT_TRUE(UseScenario("family orbital\nsheet golden thickness=3\nsheet golden thickness=16\n"));
    ASSERT_EQ(0, SelectOrbital(&data_));
    // Orbital's own thickness limit: the 3-mil sheet passes and the 16-mil sheet sets byte 9 bit
    // 3.
    FlxThickSet(0, 0, 15);
    for (int sheet = 0; sheet < 2; ++sheet) {
        // nOrbitalBuffer 1 reads into image buffer 1, so each wait is on buffer 0.
        data_->pBufferInfo->nOrbitalBuffer = 1;
        FlxPick(0, 1);
        ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
        ASSERT_TRUE(ReadBed(&s));
        EXPECT_EQ(sheet == 0 ? 0 : 1, Bit(s, 9, 3)) << sheet;  // sheet too thick
        ASSERT_EQ(0, StackSheet(0));
    }
}

TEST_F(Transport, ManySheetKindsKeepOnlyAFewPicturesAndStayDeterministic)
{
    std::string scenario;
    // 17 golden sheets that differ only in seed, so each one is a separate picture.
    for (int i = 0; i < 17; ++i) scenario += "sheet golden noise=3 seed=" + std::to_string(i + 1) + "\n";
    Start7700x(scenario);
    uint64_t first = 0;
    for (int i = 0; i < 18; ++i) {
        ASSERT_EQ(0x10000, Digitize(0));
        ASSERT_EQ(0x10000, WaitDigitizeEOP(0));
        uint64_t h = Hash(data_->pBufferInfo->pImage1, bytes_);
        if (i == 0) first = h;
        if (i == 17) {
            // On the 18th read, sheet 1 comes round again. The picture cache holds at most 16, so
            // the first picture was evicted and drawn again, and it must match bit for bit.
            EXPECT_EQ(first, h);  // the list started over: the first sheet, drawn again
        }
        ASSERT_EQ(0, StackSheet(0));
        EXPECT_LE(FeedlinkSimImagesDrawn(), 16);
    }
}
