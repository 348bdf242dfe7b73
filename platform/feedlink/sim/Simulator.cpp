// The simulated scanner's link, detection, selection and tuning.
#include "Simulator.h"

#include <string.h>

namespace feedsim {

namespace {

// Serial Orbital set-up the program makes before FlxUpdateFeatures: bits 16-19 equal 1 and bits 0-3 equal 2.
bool SerialFeatures(uint32_t features)
{
    // Accepts, for example, 0x00010002. FlxCommSet applies it to the word FlxUpdateFeatures last
    // took over, so the program must request that update before setting up the port.
    return ((features >> 16) & 0xF) == 1 && (features & 0xF) == 2;
}

// One entry per tune parameter the simulator knows: the range FlxSetTuneParams accepts, the value
// Load restores, and whether the program may set it. The image-rows entry is read-only and is
// written by WaitDigitizeEOP instead.
struct TuneRange {
    int param, low, high, initial;
    bool settable;
};
const TuneRange kTune[] = {
    {FLX_TUNE_EDGE_THRESHOLD, 0, 255, 90, true}, {FLX_TUNE_TM_TOLERANCE, 0, 20, 6, true},
    {FLX_TUNE_TM_THRESHOLD, 0, 255, 90, true},   {FLX_TUNE_HEAD_CONTROL, 0, 2, 0, true},
    {FLX_TUNE_IMAGE_ROWS, 0, 0, 0, false},       {FLX_TUNE_TM_SPACING, 0, 1, 0, true},
};

// A linear search of the table. A null result makes FlxSetTuneParams answer 1 and leaves
// FlxGetTuneParams' output untouched.
const TuneRange* TuneOf(int param)
{
    for (const TuneRange& t : kTune)
        if (t.param == param) return &t;
    return nullptr;
}

}  // namespace

Simulator::Simulator()
{
    memset(&data_, 0, sizeof data_);
    memset(&info_, 0, sizeof info_);
    // Both buffers are sized for the largest geometry, so any geometry's image fits. They are
    // never resized afterwards, which keeps the pointers Load hands out valid.
    buffers_[0].assign((size_t)kImageColumns * MaxGeometryRows(), 0);
    buffers_[1].assign((size_t)kImageColumns * MaxGeometryRows(), 0);
    aux_.assign(4096, 0);
    Load(DefaultScenario());
}

void Simulator::Load(const Scenario& scenario)
{
    scenario_ = scenario;
    present_ = scenario.family != Family::None;
    images_.Reset();
    // The memsets wipe the pointers too, so the buffer-info and image pointers must be set again
    // after them, as the next lines do.
    memset(&data_, 0, sizeof data_);
    memset(&info_, 0, sizeof info_);
    data_.pBufferInfo = &info_;
    info_.pImage1 = buffers_[0].data();
    info_.pImage2 = buffers_[1].data();
    info_.pAux = aux_.data();
    data_.anOmrRows[0] = data_.anOmrRows[1] = scenario.omrRows;
    for (auto& b : buffers_) memset(b.data(), 0, b.size());
    linkOpen_ = false;
    geometry_ = 0;
    appliedFeatures_ = 0;
    serialSelectApplied_ = serialSelected_ = commSet_ = rovexImage_ = false;
    spectrum_ = 32;
    // Parameter numbers index tune_ directly.
    for (const TuneRange& t : kTune) tune_[t.param] = t.initial;
    thickLowCount_ = 0, thickHighCount_ = 255, thickLowMils_ = 0, thickHighMils_ = 255;
    driftLimit_ = 0;
    hopperLeft_ = scenario.hopperCount;
    nextSheet_ = 0;
    repeatDone_ = 0;
    ready_ = scenario.startsReady;
    stacked_[0] = stacked_[1] = 0;
    picks_ = 0;
    driftTested_ = driftFailed_ = driftLargest_ = 0;
    for (int h = 0; h < 2; ++h) marks_[h].clear(), marksAcquired_[h] = false;
    lastClip_ = ClipCall();
    ResetTransport();
    memset(latchSet_, 0, sizeof latchSet_);
    memset(latchClear_, 0, sizeof latchClear_);
}

void Simulator::LoadNoScanner()
{
    Scenario none = DefaultScenario();
    none.family = Family::None;
    Load(none);
}

bool Simulator::Present() const
{
    return present_;
}

// A set and a clear of the same bit cancel each other, so the later call wins. For example,
// setting 0x01 in byte 0 and then clearing it leaves latchSet_[0] at 0 and latchClear_[0] at 0x01.
// GetScannerBedStatus applies both masks on top of the encoded status.
void Simulator::LatchBits(const uint8_t setMask[20], const uint8_t clearMask[20])
{
    for (int i = 0; i < 20; ++i) {
        latchSet_[i] = (uint8_t)((latchSet_[i] | setMask[i]) & ~clearMask[i]);
        latchClear_[i] = (uint8_t)((latchClear_[i] | clearMask[i]) & ~setMask[i]);
    }
}

int Simulator::FlxDetect7700x()
{
    return scenario_.family == Family::Model7700x ? 0 : -3;
}

int Simulator::FlxGetTwainSubfamily(int index)
{
    // Indexes 0 to 5 give subfamilies 1 to 6; any other index, or a non-TWAIN scenario, gives 0.
    if (scenario_.family != Family::Twain || index < 0 || index >= kTwainSubfamilies) return 0;
    return index + 1;
}

int Simulator::FlxDetectTwainScanner(int subfamily)
{
    return scenario_.family == Family::Twain && subfamily == scenario_.twainSubfamily ? 0 : -3;
}

int Simulator::FlxOpen(const FLXOPENDESC* descriptor, FLXDATA** data)
{
    if (descriptor == nullptr || data == nullptr) return 99;
    // The subfamily sits in bits 4 to 7. For example, subfamily 3 expects FLX_OPEN_TWAIN | 0x30.
    // An Orbital scanner never opens here; its link opens in FlxIsScanner.
    uint32_t twain = FLX_OPEN_TWAIN | ((uint32_t)(scenario_.twainSubfamily & 15) << 4);
    if (scenario_.family == Family::Model7700x && *descriptor == FLX_OPEN_7700X) {
        linkOpen_ = true;
    } else if (scenario_.family == Family::Twain && *descriptor == twain) {
        linkOpen_ = true;
        geometry_ = 2;  // a TWAIN scanner delivers Image-mode pictures
    } else {
        return -3;
    }
    *data = &data_;
    return 0;
}

void Simulator::FlxClose(FLXDATA*)
{
    linkOpen_ = false;
}

void Simulator::FlxGetFLXDATA(FLXDATA** data, int)
{
    if (data != nullptr) *data = &data_;
}

// The feature word is taken over only when it carries the update request (bit 22).
void Simulator::FlxUpdateFeatures(FLXDATA* data)
{
    if (data != &data_ || (data_.dwFeatures & FLX_FEATURE_UPDATE) == 0) return;
    appliedFeatures_ = data_.dwFeatures;
    // The select word is captured at update time, so writing -1 after the update counts only once
    // another update is made.
    serialSelectApplied_ = info_.nSelectWord == -1;
}

int Simulator::FlxModeSet(int, int a, int b, int c, int d)
{
    if (!Present()) return -3;
    if (scenario_.family == Family::Model7700x) {
        // A closed link answers 8. Mode (19,28,0,0) gives the OMR geometry 1 and mode (13,28,0,0)
        // the Image geometry 2; anything else answers 1 and keeps the old geometry.
        if (!linkOpen_) return 8;
        if (a == 19 && b == 28 && c == 0 && d == 0) geometry_ = 1;
        else if (a == 13 && b == 28 && c == 0 && d == 0)
            geometry_ = 2;
        else
            return 1;
        return 0;
    }
    // Orbital accepts only (-1,-1,-1,21) on an open link, and the geometry is left as it is.
    if (scenario_.family == Family::Orbital) return linkOpen_ && a == -1 && b == -1 && c == -1 && d == 21 ? 0 : 1;
    return 1;
}

int Simulator::SelectScanner(int type, unsigned char** image1, unsigned char** image2, void** aux)
{
    if (type != 5) return 1;
    if (scenario_.family != Family::Orbital) return 2;
    if (image1) *image1 = buffers_[0].data();
    if (image2) *image2 = buffers_[1].data();
    if (aux) *aux = aux_.data();
    serialSelected_ = true;
    return 0;
}

int Simulator::FlxCommSet(int, int, int, int, int, int baud, int)
{
    if (scenario_.family != Family::Orbital) return 2;
    // The serial order is: FlxUpdateFeatures with serial features and select word -1, then this
    // call at 38400 baud, then FlxIsScanner, which also needs SelectScanner(5) to have answered.
    if (!SerialFeatures(appliedFeatures_) || !serialSelectApplied_) return 14;
    if (baud != 38400) return 3;
    commSet_ = true;
    return 0;
}

int Simulator::FlxIsScanner(int)
{
    if (scenario_.family != Family::Orbital || !commSet_ || !serialSelected_) return 14;
    // RovexImageEnable stands in for a scenario without image capability.
    if (!scenario_.imageEnabled && !rovexImage_) return -9;  // the cartridge is not image enabled
    linkOpen_ = true;
    geometry_ = 3;
    return 0;
}

int Simulator::FlxGetImageBuffer(int, int buffer, unsigned char** image)
{
    // The refusal code names the buffer: 10 for buffer 1, 9 otherwise.
    int code = buffer == 1 ? 10 : 9;
    if (scenario_.family != Family::Twain || !linkOpen_ || image == nullptr || !ValidBuffer(buffer)) return code;
    *image = buffers_[buffer].data();
    return 0;
}

int Simulator::RovexImageEnable(int)
{
    if (scenario_.family != Family::Orbital) return 0;
    rovexImage_ = true;
    return 1;
}

int Simulator::RovexImageDisable(int)
{
    if (scenario_.family != Family::Orbital) return 0;
    rovexImage_ = false;
    return 1;
}

void Simulator::ShutDownScanner()
{
    // The applied features and the image enable survive, but FlxCommSet and SelectScanner must be
    // repeated before FlxIsScanner opens the link again.
    linkOpen_ = false;
    commSet_ = false;
    serialSelected_ = false;
}

int Simulator::GetScannerMetrics(int which)
{
    // Which 3 gives the columns and 4 the rows; both need an open link with a geometry chosen.
    if (!Present() || !linkOpen_ || geometry_ == 0) return -1;
    if (which == 3) return kImageColumns;
    if (which == 4) return GeometryRows(geometry_);
    return -1;
}

int Simulator::FlxSetTuneParams(int, int param, int value)
{
    const TuneRange* t = TuneOf(param);
    if (!Present() || t == nullptr || !t->settable) return 1;
    // For example, a tolerance of 21 answers 2 and leaves the old value in place.
    if (value < t->low || value > t->high) return 2;
    tune_[param] = value;
    return 0;
}

void Simulator::FlxGetTuneParams(FLXDATA*, int param, int* value)
{
    if (value == nullptr || TuneOf(param) == nullptr) return;
    *value = tune_[param];
}

int Simulator::SelectSpectra(int spectrum)
{
    if (!Present() || (spectrum != FLX_SPECTRUM_RED && spectrum != FLX_SPECTRUM_IR)) return 0;
    spectrum_ = spectrum;
    return 1;
}

// Mode 0 turns pre-picking on, 1 off; sheets are picked when digitizing starts either way.
int Simulator::SetPrePickMode(int mode)
{
    return Present() && (mode == 0 || mode == 1) ? 0 : 1;
}

void Simulator::SetThicknessRange(int low, int high)
{
    thickLowCount_ = low;
    thickHighCount_ = high;
}

void Simulator::FlxThickSet(int, int b, int c)
{
    thickLowMils_ = b;
    thickHighMils_ = c;
}

// The thickness sensor counts 8 per mil.
int Simulator::MapCountToMils(int count)
{
    // Rounds to the nearest mil: count 12 gives (12+4)/8 = 2, count 11 gives 1.
    return count < 0 ? 0 : (count + 4) / 8;
}
int Simulator::MapMilsToCount(int mils)
{
    // Values above 31 mils clamp to 255: 31 gives 248, 32 gives 255. Such values therefore come
    // back from MapCountToMils as 32.
    return mils < 0 ? 0 : (mils > 255 / 8 ? 255 : mils * 8);
}

RenderSetup Simulator::Setup() const
{
    RenderSetup s;
    s.geometry = geometry_;
    s.spectrum = spectrum_;
    // The head control is part of the image cache key, so switching the bottom head off draws a
    // separate picture.
    s.headMode = tune_[FLX_TUNE_HEAD_CONTROL];
    return s;
}

}  // namespace feedsim
