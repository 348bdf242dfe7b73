// The simulated scanner behind Feedlink.dll: one scanner of the scenario's family with its link data block, two
// image buffers, tune parameters, a hopper and a bed. One method per link operation, with the link's arguments
// and results; the DLL's exports only add the lock and the injected faults.
#pragma once

#include <stdint.h>

#include <deque>
#include <string>
#include <vector>

#include "BedStatus.h"
#include "Feedlink.h"
#include "Scenario.h"
#include "SheetImages.h"

namespace feedsim {

struct ClipCall {
    int valid = 0;
    int x = 0, y = 0, width = 0, height = 0, side = 0, imageType = 0, a = 0, b = 0;
};

class Simulator {
public:
    Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Puts the scanner into the scenario's starting state (everything else forgotten).
    void Load(const Scenario& scenario);
    // A refused scenario: no scanner answers.
    void LoadNoScanner();
    const Scenario& GetScenario() const { return scenario_; }

    // Bits an injected fault latches into the bed status until the bed is flushed, cleared or made ready.
    void LatchBits(const uint8_t setMask[20], const uint8_t clearMask[20]);

    // Detection and the link.
    int FlxDetect7700x();
    int FlxGetTwainSubfamily(int index);
    int FlxDetectTwainScanner(int subfamily);
    int FlxOpen(const FLXOPENDESC* descriptor, FLXDATA** data);
    void FlxClose(FLXDATA* data);
    void FlxGetFLXDATA(FLXDATA** data, int mode);
    void FlxUpdateFeatures(FLXDATA* data);
    int FlxModeSet(int unit, int a, int b, int c, int d);
    int SelectScanner(int type, unsigned char** image1, unsigned char** image2, void** aux);
    int FlxCommSet(int unit, int queueSize, int dataBits, int stopBits, int parity, int baud, int handshake);
    int FlxIsScanner(int unit);
    int FlxGetImageBuffer(int unit, int buffer, unsigned char** image);
    int RovexImageEnable(int unit);
    int RovexImageDisable(int unit);
    void ShutDownScanner();
    int GetScannerMetrics(int which);

    // Tuning.
    int FlxSetTuneParams(int unit, int param, int value);
    void FlxGetTuneParams(FLXDATA* data, int param, int* value);
    int SelectSpectra(int spectrum);
    int SetPrePickMode(int mode);
    void SetThicknessRange(int low, int high);
    void FlxThickSet(int a, int b, int c);
    static int MapCountToMils(int count);
    static int MapMilsToCount(int mils);

    // Transport.
    int Digitize(int buffer);
    void FlxPick(int unit, int count);
    int WaitDigitizeEOP(int buffer);
    int CheckDigitization(int buffer);
    int PerformLightCheck(int buffer, int head);
    int PerformDarkCheck(int buffer, int head);
    int TestForLedDrift(int buffer, recDriftDetails* details, int count);
    void GetDriftLimits();
    void GetDQMAggregates(int* a, int* b, int* c, int* d);
    int GetPageMargins(int buffer, int head, int* trailing, int* leading, int* guide, int* outboard);
    int AcquireTM(int buffer, int head);
    int GetTMPositions(int unit, int head, FLXTMPOS* positions);
    void GetTMThresholds(int n, int head, int* thresholds);
    int Advance(int stacker);
    int StackSheet(int stacker);
    void Clear(int unit);
    int Flush(int unit);
    int FlxFlush(int unit, int count);
    void MakeScannerReady();
    int GetScannerBedStatus(FLXBEDSTATUS* status);

    // User-exit side.
    int FlxGetOMRLength(int side);
    static int FlxImgVal(unsigned char cell, int features);
    int FlxBuildBubbles(FLXDATA* data, int column, int row, int lastColumn, int lastRow, int mode);
    int FlxOmrToWorld(FLXDATA* data, int column, int row, int lastColumn, int lastRow, int* x, int* y, int* width,
                      int* height, int bitsPerPixel, int resolution);
    int FlxGetImageMetrics(FLXDATA* data, int which, FLXIMAGEMETRICS* metrics);
    int FlxClipRegion(FLXDATA* data, int x, int y, int width, int height, int side, int imageType, int a, int b);
    int GetPositionAndSizeValues(int side, int x, int y, uint16_t* p4, uint16_t* p5, uint16_t* p6, uint16_t* p7,
                                 uint32_t* p8, uint32_t* p9, uint32_t* p10, uint16_t* p11, uint16_t* p12);
    int GetAdaptiveSkewAndXValues(int side, uint16_t* p2, uint16_t* p3, uint16_t* p4, uint16_t* p5);

    // For the stand-in's own checks.
    const ClipCall& LastClip() const { return lastClip_; }
    int SheetsInBed() const { return (int)bed_.size(); }
    int SheetsStacked(int stacker) const { return stacker == 0 || stacker == 1 ? stacked_[stacker] : 0; }
    FLXDATA* Data() { return &data_; }
    size_t CachedImages() const { return images_.CachedCount(); }

private:
    enum class Read { None, Reading, Done };
    struct BedSheet {
        SheetSpec spec;
        int buffer = 0;
        bool read = false;  // reached its end of page
        bool advanced = false;
        bool jammed = false;
    };

    bool Present() const;
    bool ValidBuffer(int buffer) const { return buffer == 0 || buffer == 1; }
    RenderSetup Setup() const;
    int ImageRows(int buffer) const;
    bool HopperEmpty() const;
    SheetSpec NextSheet();
    int PickInto(int buffer);
    BedSheet* SheetReading(int buffer);
    BedState CurrentBedState() const;
    int HeadCheck(int buffer, int head, bool light);
    void ResetTransport();

    Scenario scenario_;
    bool present_ = true;
    SheetImages images_;

    FLXDATA data_;
    FLXBUFFERINFO info_;
    std::vector<uint8_t> buffers_[2];
    std::vector<uint8_t> aux_;

    bool linkOpen_ = false;
    int geometry_ = 0;  // 0 no mode yet, 1 OMR, 2 Image, 3 serial Orbital
    uint32_t appliedFeatures_ = 0;
    bool serialSelectApplied_ = false;
    bool serialSelected_ = false;  // SelectScanner(5) answered
    bool commSet_ = false;
    bool rovexImage_ = false;
    int spectrum_ = 32;
    int tune_[64] = {};
    int thickLowCount_ = 0, thickHighCount_ = 255;
    int thickLowMils_ = 0, thickHighMils_ = 255;
    int driftLimit_ = 0;

    long hopperLeft_ = -1;  // -1 endless
    size_t nextSheet_ = 0;  // index into the scenario's list
    int repeatDone_ = 0;
    std::deque<BedSheet> bed_;
    Read read_[2] = {Read::None, Read::None};
    SheetSpec bufferSheet_[2];
    int bufferRows_[2] = {0, 0};
    bool ready_ = true;
    bool readComplete_ = false;
    bool readAbnormal_ = false;
    int lastThicknessMils_ = 0;
    uint8_t latchSet_[20] = {};
    uint8_t latchClear_[20] = {};
    int stacked_[2] = {0, 0};
    int picks_ = 0;

    int driftTested_ = 0, driftFailed_ = 0, driftLargest_ = 0;
    std::vector<FLXTMPOS> marks_[2];
    bool marksAcquired_[2] = {false, false};
    int marksBuffer_[2] = {0, 0};  // the buffer each head's marks were acquired in
    ClipCall lastClip_;
};

}  // namespace feedsim
