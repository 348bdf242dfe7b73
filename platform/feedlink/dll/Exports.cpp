// The exported operations of the scanner link. Each runs the simulated scanner's operation of the same name
// through the session, which counts the call and applies the scenario's injected faults.
#include "Feedlink.h"
#include "LinkSession.h"

using feedsim::LinkSession;
using feedsim::Simulator;

namespace {

template <class Body>
int Run(const char* operation, Body body) {
    return LinkSession::Get().Call(operation, body);
}

template <class Body>
void RunVoid(const char* operation, Body body) {
    LinkSession::Get().Call(operation, [&](Simulator& s) {
        body(s);
        return 0;
    });
}

}  // namespace

extern "C" {

// Status words.
FLXEXPORT int FLXAPI Digitize(int buffer) {
    return Run("Digitize", [&](Simulator& s) { return s.Digitize(buffer); });
}
FLXEXPORT int FLXAPI WaitDigitizeEOP(int buffer) {
    return Run("WaitDigitizeEOP", [&](Simulator& s) { return s.WaitDigitizeEOP(buffer); });
}
FLXEXPORT int FLXAPI CheckDigitization(int buffer) {
    return Run("CheckDigitization", [&](Simulator& s) { return s.CheckDigitization(buffer); });
}
FLXEXPORT int FLXAPI GetPageMargins(int buffer, int head, int* trailing, int* leading, int* guide, int* outboard) {
    return Run("GetPageMargins",
               [&](Simulator& s) { return s.GetPageMargins(buffer, head, trailing, leading, guide, outboard); });
}
FLXEXPORT int FLXAPI AcquireTM(int buffer, int head) {
    return Run("AcquireTM", [&](Simulator& s) { return s.AcquireTM(buffer, head); });
}
FLXEXPORT int FLXAPI PerformLightCheck(int buffer, int head) {
    return Run("PerformLightCheck", [&](Simulator& s) { return s.PerformLightCheck(buffer, head); });
}
FLXEXPORT int FLXAPI PerformDarkCheck(int buffer, int head) {
    return Run("PerformDarkCheck", [&](Simulator& s) { return s.PerformDarkCheck(buffer, head); });
}

// 0 = success, else a code.
FLXEXPORT int FLXAPI FlxOpen(const FLXOPENDESC* descriptor, FLXDATA** data) {
    return Run("FlxOpen", [&](Simulator& s) { return s.FlxOpen(descriptor, data); });
}
FLXEXPORT int FLXAPI FlxModeSet(int unit, int a, int b, int c, int d) {
    return Run("FlxModeSet", [&](Simulator& s) { return s.FlxModeSet(unit, a, b, c, d); });
}
FLXEXPORT int FLXAPI FlxCommSet(int unit, int queueSize, int dataBits, int stopBits, int parity, int baud,
                                int handshake) {
    return Run("FlxCommSet", [&](Simulator& s) {
        return s.FlxCommSet(unit, queueSize, dataBits, stopBits, parity, baud, handshake);
    });
}
FLXEXPORT int FLXAPI FlxIsScanner(int unit) {
    return Run("FlxIsScanner", [&](Simulator& s) { return s.FlxIsScanner(unit); });
}
FLXEXPORT int FLXAPI SelectScanner(int type, unsigned char** image1, unsigned char** image2, void** aux) {
    return Run("SelectScanner", [&](Simulator& s) { return s.SelectScanner(type, image1, image2, aux); });
}
FLXEXPORT int FLXAPI FlxGetImageBuffer(int unit, int buffer, unsigned char** image) {
    return Run("FlxGetImageBuffer", [&](Simulator& s) { return s.FlxGetImageBuffer(unit, buffer, image); });
}
FLXEXPORT int FLXAPI FlxDetectTwainScanner(int subfamily) {
    return Run("FlxDetectTwainScanner", [&](Simulator& s) { return s.FlxDetectTwainScanner(subfamily); });
}
FLXEXPORT int FLXAPI FlxSetTuneParams(int unit, int param, int value) {
    return Run("FlxSetTuneParams", [&](Simulator& s) { return s.FlxSetTuneParams(unit, param, value); });
}
FLXEXPORT int FLXAPI SetPrePickMode(int mode) {
    return Run("SetPrePickMode", [&](Simulator& s) { return s.SetPrePickMode(mode); });
}
FLXEXPORT int FLXAPI Flush(int unit) {
    return Run("Flush", [&](Simulator& s) { return s.Flush(unit); });
}
FLXEXPORT int FLXAPI Advance(int stacker) {
    return Run("Advance", [&](Simulator& s) { return s.Advance(stacker); });
}
FLXEXPORT int FLXAPI StackSheet(int stacker) {
    return Run("StackSheet", [&](Simulator& s) { return s.StackSheet(stacker); });
}
FLXEXPORT int FLXAPI TestForLedDrift(int buffer, recDriftDetails* details, int count) {
    return Run("TestForLedDrift", [&](Simulator& s) { return s.TestForLedDrift(buffer, details, count); });
}

// Non-zero = success.
FLXEXPORT int FLXAPI SelectSpectra(int spectrum) {
    return Run("SelectSpectra", [&](Simulator& s) { return s.SelectSpectra(spectrum); });
}
FLXEXPORT int FLXAPI RovexImageEnable(int unit) {
    return Run("RovexImageEnable", [&](Simulator& s) { return s.RovexImageEnable(unit); });
}
FLXEXPORT int FLXAPI RovexImageDisable(int unit) {
    return Run("RovexImageDisable", [&](Simulator& s) { return s.RovexImageDisable(unit); });
}
FLXEXPORT int FLXAPI GetScannerBedStatus(FLXBEDSTATUS* status) { return LinkSession::Get().ReadBedStatus(status); }
FLXEXPORT int FLXAPI GetTMPositions(int unit, int head, FLXTMPOS* positions) {
    return Run("GetTMPositions", [&](Simulator& s) { return s.GetTMPositions(unit, head, positions); });
}

// Values.
FLXEXPORT int FLXAPI FlxDetect7700x(void) {
    return Run("FlxDetect7700x", [&](Simulator& s) { return s.FlxDetect7700x(); });
}
FLXEXPORT int FLXAPI FlxGetTwainSubfamily(int index) {
    return Run("FlxGetTwainSubfamily", [&](Simulator& s) { return s.FlxGetTwainSubfamily(index); });
}
FLXEXPORT int FLXAPI GetScannerMetrics(int which) {
    return Run("GetScannerMetrics", [&](Simulator& s) { return s.GetScannerMetrics(which); });
}
FLXEXPORT int FLXAPI FlxFlush(int unit, int count) {
    return Run("FlxFlush", [&](Simulator& s) { return s.FlxFlush(unit, count); });
}
FLXEXPORT int FLXAPI MapCountToMils(int count) {
    return Run("MapCountToMils", [&](Simulator&) { return Simulator::MapCountToMils(count); });
}
FLXEXPORT int FLXAPI MapMilsToCount(int mils) {
    return Run("MapMilsToCount", [&](Simulator&) { return Simulator::MapMilsToCount(mils); });
}
FLXEXPORT int FLXAPI FlxGetOMRLength(int side) {
    return Run("FlxGetOMRLength", [&](Simulator& s) { return s.FlxGetOMRLength(side); });
}
FLXEXPORT int FLXAPI FlxImgVal(unsigned char cell, int features) {
    return Run("FlxImgVal", [&](Simulator&) { return Simulator::FlxImgVal(cell, features); });
}
FLXEXPORT int FLXAPI FlxClipRegion(FLXDATA* data, int x, int y, int width, int height, int side, int imageType,
                                   int a, int b) {
    return Run("FlxClipRegion",
               [&](Simulator& s) { return s.FlxClipRegion(data, x, y, width, height, side, imageType, a, b); });
}

// No result relied on.
FLXEXPORT void FLXAPI FlxGetFLXDATA(FLXDATA** data, int mode) {
    RunVoid("FlxGetFLXDATA", [&](Simulator& s) { s.FlxGetFLXDATA(data, mode); });
}
FLXEXPORT void FLXAPI FlxUpdateFeatures(FLXDATA* data) {
    RunVoid("FlxUpdateFeatures", [&](Simulator& s) { s.FlxUpdateFeatures(data); });
}
FLXEXPORT void FLXAPI FlxClose(FLXDATA* data) {
    RunVoid("FlxClose", [&](Simulator& s) { s.FlxClose(data); });
}
FLXEXPORT void FLXAPI ShutDownScanner(void) {
    RunVoid("ShutDownScanner", [&](Simulator& s) { s.ShutDownScanner(); });
}
FLXEXPORT void FLXAPI MakeScannerReady(void) {
    RunVoid("MakeScannerReady", [&](Simulator& s) { s.MakeScannerReady(); });
}
FLXEXPORT void FLXAPI GetDriftLimits(void) {
    RunVoid("GetDriftLimits", [&](Simulator& s) { s.GetDriftLimits(); });
}
FLXEXPORT void FLXAPI Clear(int unit) {
    RunVoid("Clear", [&](Simulator& s) { s.Clear(unit); });
}
FLXEXPORT void FLXAPI FlxPick(int unit, int count) {
    RunVoid("FlxPick", [&](Simulator& s) { s.FlxPick(unit, count); });
}
FLXEXPORT void FLXAPI DrlRead(int, int, int) {
    RunVoid("DrlRead", [](Simulator&) {});  // the pick has already read the sheet
}
FLXEXPORT void FLXAPI SetTMTraceOn(void) {
    RunVoid("SetTMTraceOn", [](Simulator&) {});
}
FLXEXPORT void FLXAPI SetTMTraceOff(void) {
    RunVoid("SetTMTraceOff", [](Simulator&) {});
}
FLXEXPORT void FLXAPI FlxGetTuneParams(FLXDATA* data, int param, int* value, int, int) {
    RunVoid("FlxGetTuneParams", [&](Simulator& s) { s.FlxGetTuneParams(data, param, value); });
}
FLXEXPORT void FLXAPI t1_set_thickness_range(int low, int high) {
    RunVoid("t1_set_thickness_range", [&](Simulator& s) { s.SetThicknessRange(low, high); });
}
FLXEXPORT void FLXAPI GetDQMAggregates(int* a, int* b, int* c, int* d) {
    RunVoid("GetDQMAggregates", [&](Simulator& s) { s.GetDQMAggregates(a, b, c, d); });
}
FLXEXPORT void FLXAPI GetTMThresholds(int n, int head, int* thresholds) {
    RunVoid("GetTMThresholds", [&](Simulator& s) { s.GetTMThresholds(n, head, thresholds); });
}
FLXEXPORT void FLXAPI FlxThickSet(int a, int b, int c) {
    RunVoid("FlxThickSet", [&](Simulator& s) { s.FlxThickSet(a, b, c); });
}
FLXEXPORT int FLXAPI FlxBuildBubbles(FLXDATA* data, int column, int row, int, int, int lastColumn, int lastRow,
                                     int mode) {
    return Run("FlxBuildBubbles",
               [&](Simulator& s) { return s.FlxBuildBubbles(data, column, row, lastColumn, lastRow, mode); });
}
FLXEXPORT int FLXAPI FlxOmrToWorld(FLXDATA* data, int column, int row, int lastColumn, int lastRow, int* x, int* y,
                                   int* width, int* height, int*, int*, int*, int*, int bitsPerPixel, int,
                                   int, int resolution) {
    return Run("FlxOmrToWorld", [&](Simulator& s) {
        return s.FlxOmrToWorld(data, column, row, lastColumn, lastRow, x, y, width, height, bitsPerPixel,
                               resolution);
    });
}
FLXEXPORT int FLXAPI FlxGetImageMetrics(FLXDATA* data, int which, FLXIMAGEMETRICS* metrics) {
    return Run("FlxGetImageMetrics", [&](Simulator& s) { return s.FlxGetImageMetrics(data, which, metrics); });
}
FLXEXPORT int FLXAPI GetPositionAndSizeValues(int side, int x, int y, uint16_t* p4, uint16_t* p5, uint16_t* p6,
                                              uint16_t* p7, uint32_t* p8, uint32_t* p9, uint32_t* p10,
                                              uint16_t* p11, uint16_t* p12) {
    return Run("GetPositionAndSizeValues", [&](Simulator& s) {
        return s.GetPositionAndSizeValues(side, x, y, p4, p5, p6, p7, p8, p9, p10, p11, p12);
    });
}
FLXEXPORT int FLXAPI GetAdaptiveSkewAndXValues(int side, uint16_t* p2, uint16_t* p3, uint16_t* p4, uint16_t* p5,
                                               int) {
    return Run("GetAdaptiveSkewAndXValues",
               [&](Simulator& s) { return s.GetAdaptiveSkewAndXValues(side, p2, p3, p4, p5); });
}

}  // extern "C"
