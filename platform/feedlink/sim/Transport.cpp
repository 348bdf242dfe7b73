// The simulated scanner's hopper and bed: picking and digitizing a sheet into an image buffer, the end of page,
// the after-read checks, advancing and stacking, flushing and the bed status that follows the sheets.
#include <string.h>

#include <algorithm>

#include "Measure.h"
#include "Simulator.h"

namespace feedsim {

namespace {

int Word(int status, int code)
{
    return FlxMakeStatusWord(status, code);
}
const int kDone = FLX_STATUS_DONE;
const int kFailed = FLX_STATUS_CHECK_FAILED;
const size_t kBedCapacity = 2;  // one sheet being read and one waiting to be stacked

}  // namespace

void Simulator::ResetTransport()
{
    bed_.clear();
    read_[0] = read_[1] = Read::None;
    bufferRows_[0] = bufferRows_[1] = 0;
    readComplete_ = readAbnormal_ = false;
    lastThicknessMils_ = 0;
}

bool Simulator::HopperEmpty() const
{
    return hopperLeft_ == 0;
}

// Sheets come from the scenario's list in order, each as often as its repeat says, and the list starts over.
SheetSpec Simulator::NextSheet()
{
    const std::vector<SheetSpec>& list = scenario_.sheets;
    if (nextSheet_ >= list.size()) nextSheet_ = 0, repeatDone_ = 0;
    SheetSpec sheet = list[nextSheet_];
    if (++repeatDone_ >= sheet.repeat) ++nextSheet_, repeatDone_ = 0;
    return sheet;
}

int Simulator::ImageRows(int buffer) const
{
    if (geometry_ == 3 && bufferRows_[buffer] > 0) return bufferRows_[buffer];
    return GeometryRows(geometry_ == 0 ? 2 : geometry_);
}

int Simulator::PickInto(int buffer)
{
    if (!ready_ || HopperEmpty() || bed_.size() >= kBedCapacity) return 14;
    SheetSpec sheet = NextSheet();
    if (hopperLeft_ > 0) --hopperLeft_;
    RenderSetup setup = Setup();
    const std::vector<uint8_t>& image = images_.Get(sheet, setup, scenario_.family);
    memcpy(buffers_[buffer].data(), image.data(), std::min(image.size(), buffers_[buffer].size()));
    bufferRows_[buffer] = geometry_ == 3 ? SheetRows(sheet, setup) : GeometryRows(geometry_);
    bufferSheet_[buffer] = sheet;
    read_[buffer] = Read::Reading;
    BedSheet b;
    b.spec = sheet;
    b.buffer = buffer;
    bed_.push_back(b);
    readComplete_ = readAbnormal_ = false;
    ++picks_;
    // Read counters of the serial link's data block: each pick counts on from what they hold, so they read 1 after
    // a pick only when the program cleared them before it.
    data_.nPickWord = (int32_t)((uint32_t)data_.nPickWord + 1u);
    data_.bPickByte = (uint8_t)(data_.bPickByte + 1u);
    data_.nPickWord2 = (int32_t)((uint32_t)data_.nPickWord2 + 1u);
    return 0;
}

Simulator::BedSheet* Simulator::SheetReading(int buffer)
{
    for (BedSheet& b : bed_)
        if (b.buffer == buffer && !b.read) return &b;
    return nullptr;
}

int Simulator::Digitize(int buffer)
{
    if (!Present() || !linkOpen_ || geometry_ == 0) return Word(kFailed, 1);
    if (!ValidBuffer(buffer)) return Word(kFailed, 2);
    if (read_[buffer] == Read::Reading) return Word(kFailed, 3);
    if (read_[1 - buffer] == Read::Reading) return Word(kFailed, 4);
    int code = PickInto(buffer);
    return code == 0 ? Word(kDone, 0) : Word(kFailed, code);
}

void Simulator::FlxPick(int, int)
{
    if (scenario_.family != Family::Orbital || !linkOpen_) return;
    // The buffer select the program wrote: 1 image buffer 1, 0 image buffer 2.
    int select = info_.nOrbitalBuffer;
    if (select != 0 && select != 1) return;
    int buffer = select == 1 ? 0 : 1;
    if (read_[buffer] == Read::Reading) return;
    PickInto(buffer);
}

int Simulator::WaitDigitizeEOP(int buffer)
{
    if (!Present() || !linkOpen_) return Word(kFailed, 1);
    if (!ValidBuffer(buffer)) return Word(kFailed, 2);
    BedSheet* sheet = SheetReading(buffer);
    if (read_[buffer] != Read::Reading || sheet == nullptr) return Word(kFailed, 7);
    sheet->read = true;
    read_[buffer] = Read::Done;
    tune_[FLX_TUNE_IMAGE_ROWS] = bufferRows_[buffer];
    readComplete_ = true;
    lastThicknessMils_ = sheet->spec.thicknessMils;
    if (sheet->spec.jam) {
        sheet->jammed = true;
        readAbnormal_ = true;
        read_[buffer] = Read::None;
        return Word(kFailed, 14);
    }
    return Word(kDone, 0);
}

int Simulator::CheckDigitization(int buffer)
{
    if (!Present() || !linkOpen_) return Word(kFailed, 1);
    if (!ValidBuffer(buffer)) return Word(kFailed, 2);
    return read_[buffer] == Read::Done ? Word(kDone, 0) : Word(kFailed, 13);
}

// The head checks look at the head's side of the image just read: the light check wants paper brighter than
// 120 on average, the dark check a background below the sheet no brighter than 100. A head that is switched off
// (tune parameter 30 = 2 for the bottom head) does not answer.
int Simulator::HeadCheck(int buffer, int head, bool light)
{
    if (!Present() || !linkOpen_) return Word(kFailed, 1);
    if (!ValidBuffer(buffer) || (head != 0 && head != 1)) return Word(kFailed, 2);
    if (head == 1 && tune_[FLX_TUNE_HEAD_CONTROL] == 2) return Word(kFailed, 3);
    if (read_[buffer] != Read::Done) return Word(kFailed, 13);
    const uint8_t* image = buffers_[buffer].data();
    int rows = ImageRows(buffer);
    Margins m;
    if (!MeasureMargins(image, rows, geometry_, head, &m)) return Word(kFailed, light ? 4 : 5);
    if (light) return PaperMean(image, rows, geometry_, head, m) >= 120 ? Word(kDone, 0) : Word(kFailed, 4);
    int background = BackgroundMean(image, rows, geometry_, head, m);  // -1: no dark background seen at all
    return background >= 0 && background <= 100 ? Word(kDone, 0) : Word(kFailed, 5);
}

int Simulator::PerformLightCheck(int buffer, int head)
{
    return HeadCheck(buffer, head, true);
}
int Simulator::PerformDarkCheck(int buffer, int head)
{
    return HeadCheck(buffer, head, false);
}

void Simulator::GetDriftLimits()
{
    driftLimit_ = 10;
}

int Simulator::TestForLedDrift(int buffer, recDriftDetails* details, int count)
{
    if (!scenario_.driftReferencePresent) return 0x40000;
    if (!Present() || !ValidBuffer(buffer) || read_[buffer] != Read::Done) return 0x10000;
    // Four LEDs per head; the sheet's drift shows on every one of them.
    const int leds = 8, reference = 200;
    int drift = bufferSheet_[buffer].drift;
    int limit = driftLimit_ > 0 ? driftLimit_ : 10;
    driftTested_ = leds;
    driftLargest_ = drift;
    driftFailed_ = drift > limit ? leds : 0;
    if (driftFailed_ == 0) return 0;
    if (details != nullptr)
        for (int i = 0; i < std::min(count, leds); ++i) details[i] = recDriftDetails{i, reference, reference - drift};
    return 0x20000 | driftFailed_;
}

void Simulator::GetDQMAggregates(int* a, int* b, int* c, int* d)
{
    if (a) *a = driftTested_;
    if (b) *b = driftFailed_;
    if (c) *c = driftLargest_;
    if (d) *d = driftLimit_ > 0 ? driftLimit_ : 10;
}

// Failures carry status 0: the program reads a non-zero high half as margins delivered.
int Simulator::GetPageMargins(int buffer, int head, int* trailing, int* leading, int* guide, int* outboard)
{
    if (!Present() || !linkOpen_) return Word(0, 1);
    if (!ValidBuffer(buffer)) return Word(0, 2);
    if (head != 0 && head != 1) return Word(0, 3);
    if (head == 1 && tune_[FLX_TUNE_HEAD_CONTROL] == 2) return Word(0, 3);
    if (read_[buffer] != Read::Done) return Word(0, 13);
    Margins m;
    if (!MeasureMargins(buffers_[buffer].data(), ImageRows(buffer), geometry_, head, &m)) return Word(0, 4);
    if (trailing) *trailing = m.trailing;
    if (leading) *leading = m.leading;
    if (guide) *guide = m.guide;
    if (outboard) *outboard = m.outboard;
    return Word(kDone, 0);
}

// Failures carry status 0, as the program reads a non-zero high half as marks acquired.
int Simulator::AcquireTM(int buffer, int head)
{
    if (!Present() || !linkOpen_) return Word(0, 1);
    if (!ValidBuffer(buffer)) return Word(0, 2);
    if (head != 0 && head != 1) return Word(0, 3);
    FindTimingMarks(buffers_[buffer].data(), ImageRows(buffer), head, tune_[FLX_TUNE_TM_THRESHOLD], kMaxTimingMarks,
                    &marks_[head]);
    marksAcquired_[head] = !marks_[head].empty();
    marksBuffer_[head] = buffer;
    if (marks_[head].empty()) return Word(0, 5);
    return Word(kDone, (int)marks_[head].size());
}

int Simulator::GetTMPositions(int, int head, FLXTMPOS* positions)
{
    if (positions == nullptr || (head != 0 && head != 1) || !marksAcquired_[head]) return 0;
    std::copy(marks_[head].begin(), marks_[head].end(), positions);
    return 1;
}

// Entry i + 1 is the dark threshold of mark i (entry 0 the track's own); only buffer n's marks have them.
void Simulator::GetTMThresholds(int n, int head, int* thresholds)
{
    if (thresholds == nullptr || (head != 0 && head != 1) || n != marksBuffer_[head]) return;
    for (size_t i = 0; i <= marks_[head].size(); ++i) thresholds[i] = tune_[FLX_TUNE_TM_THRESHOLD];
}

int Simulator::Advance(int stacker)
{
    if (!Present()) return 1;
    if (stacker != 0 && stacker != 1) return 2;
    if (!ready_) return 3;
    for (BedSheet& b : bed_) {
        if (!b.read || b.advanced) continue;
        if (b.jammed) return 3;
        b.advanced = true;
        break;
    }
    return 0;  // an empty bed has nothing to advance
}

int Simulator::StackSheet(int stacker)
{
    if (!Present()) return 1;
    if (stacker != 0 && stacker != 1) return 2;
    if (!ready_) return 3;
    for (auto it = bed_.begin(); it != bed_.end(); ++it) {
        if (!it->read) continue;
        if (it->jammed) return 3;
        bed_.erase(it);
        ++stacked_[stacker];
        break;
    }
    return 0;
}

void Simulator::Clear(int)
{
    ResetTransport();
    memset(latchSet_, 0, sizeof latchSet_);
    memset(latchClear_, 0, sizeof latchClear_);
}

int Simulator::Flush(int)
{
    if (!Present()) return 1;
    stacked_[1] += (int)bed_.size();
    Clear(0);
    return 0;
}

int Simulator::FlxFlush(int, int)
{
    if (scenario_.family != Family::Twain) return 0;
    int left = (int)bed_.size();
    Flush(0);
    return left;
}

void Simulator::MakeScannerReady()
{
    if (!Present()) return;
    ready_ = true;
    memset(latchSet_, 0, sizeof latchSet_);
    memset(latchClear_, 0, sizeof latchClear_);
}

BedState Simulator::CurrentBedState() const
{
    BedState s;
    s.ready = ready_;
    s.hopperEmpty = HopperEmpty();
    s.bedClear = bed_.empty();
    s.readComplete = readComplete_;
    s.readAbnormal = readAbnormal_;
    s.thicknessMils = lastThicknessMils_;
    s.thicknessCount = MapMilsToCount(lastThicknessMils_);
    bool measured = readComplete_ || readAbnormal_;
    s.thicknessError = measured && (s.thicknessCount < thickLowCount_ || s.thicknessCount > thickHighCount_);
    s.tooThin = measured && lastThicknessMils_ < thickLowMils_;
    s.tooThick = measured && lastThicknessMils_ > thickHighMils_;
    return s;
}

int Simulator::GetScannerBedStatus(FLXBEDSTATUS* status)
{
    if (status == nullptr || !Present()) return 0;
    EncodeBedStatus(scenario_.family, CurrentBedState(), status->abStatus);
    for (int i = 0; i < 20; ++i)
        status->abStatus[i] = (uint8_t)((status->abStatus[i] | latchSet_[i]) & ~latchClear_[i]);
    return 1;
}

}  // namespace feedsim
