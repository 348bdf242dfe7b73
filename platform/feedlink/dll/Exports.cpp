// The exported operations of the scanner link. Each runs the simulated scanner's operation of the same name
// through the session, which counts the call and applies the scenario's injected faults.
#include <string>
#include <type_traits>

#include "Feedlink.h"
#include "LinkSession.h"

using feedsim::LinkSession;
using feedsim::Simulator;

namespace {

// The argument list as the call log shows it: numbers in decimal, pointers as "*" (or "null").
void AppendArg(std::string& out, long long value)
{
    // Numbers, including unsigned char and other integer arguments widened to long long, print in
    // decimal. A negative value keeps its sign, so -1 logs as "-1".
    out += std::to_string(value);
}
void AppendArg(std::string& out, const void* pointer)
{
    // Only whether a pointer is present is logged, never its address, so two runs of the same
    // script give the same log text.
    out += pointer != nullptr ? "*" : "null";
}

// Builds the text placed between the parentheses of a call log line. For example, Args(0, 1, p,
// nullptr) with p non-null gives "0, 1, *, null", and no arguments give "".
template <class... T>
std::string Args(T... values)
{
    std::string out;
    bool first = true;
    // The comma fold below calls this lambda once per argument from left to right, so the log
    // keeps the order of the signature. first suppresses the separator before the first item.
    auto one = [&](auto value) {
        if (!first) out += ", ";
        first = false;
        // Pointer arguments of any type (int*, FLXDATA**, recDriftDetails*) go to the pointer
        // overload; everything else is cast to long long, so a null pointer never prints as 0.
        if constexpr (std::is_pointer<decltype(value)>::value) AppendArg(out, static_cast<const void*>(value));
        else
            AppendArg(out, static_cast<long long>(value));
    };
    (one(values), ...);
    (void)one;  // an operation without arguments
    return out;
}

// Every exported operation with an int result goes through here. LinkSession::Get builds the
// session, and so loads the scenario, on the first exported call of the process.
template <class Body>
int Run(const char* operation, const std::string& args, Body body)
{
    return LinkSession::Get().Call(operation, args, body);
}

// The body is wrapped to return 0 so it fits Call. If the fault plan replaces the result, the body
// is skipped, the operation has no effect and the replaced value is dropped.
template <class Body>
void RunVoid(const char* operation, const std::string& args, Body body)
{
    LinkSession::Get().Call(operation, args, [&](Simulator& s) {
        body(s);
        return 0;
    });
}

}  // namespace

extern "C" {

// Status words.
FLXEXPORT int FLXAPI Digitize(int buffer)
{
    // The lambda captures the arguments by reference and runs under the session lock. It is not
    // called at all when a fault replaces the result.
    return Run("Digitize", Args(buffer), [&](Simulator& s) { return s.Digitize(buffer); });
}
FLXEXPORT int FLXAPI WaitDigitizeEOP(int buffer)
{
    return Run("WaitDigitizeEOP", Args(buffer), [&](Simulator& s) { return s.WaitDigitizeEOP(buffer); });
}
FLXEXPORT int FLXAPI CheckDigitization(int buffer)
{
    return Run("CheckDigitization", Args(buffer), [&](Simulator& s) { return s.CheckDigitization(buffer); });
}
FLXEXPORT int FLXAPI GetPageMargins(int buffer, int head, int* trailing, int* leading, int* guide, int* outboard)
{
    return Run("GetPageMargins", Args(buffer, head, trailing, leading, guide, outboard),
               [&](Simulator& s) { return s.GetPageMargins(buffer, head, trailing, leading, guide, outboard); });
}
FLXEXPORT int FLXAPI AcquireTM(int buffer, int head)
{
    return Run("AcquireTM", Args(buffer, head), [&](Simulator& s) { return s.AcquireTM(buffer, head); });
}
FLXEXPORT int FLXAPI PerformLightCheck(int buffer, int head)
{
    return Run("PerformLightCheck", Args(buffer, head),
               [&](Simulator& s) { return s.PerformLightCheck(buffer, head); });
}
FLXEXPORT int FLXAPI PerformDarkCheck(int buffer, int head)
{
    return Run("PerformDarkCheck", Args(buffer, head), [&](Simulator& s) { return s.PerformDarkCheck(buffer, head); });
}

// 0 = success, else a code.
FLXEXPORT int FLXAPI FlxOpen(const FLXOPENDESC* descriptor, FLXDATA** data)
{
    // When the fault plan replaces FlxOpen's result, Simulator::FlxOpen does not run, so *data is
    // left as the caller had it.
    return Run("FlxOpen", Args(descriptor, data), [&](Simulator& s) { return s.FlxOpen(descriptor, data); });
}
FLXEXPORT int FLXAPI FlxModeSet(int unit, int a, int b, int c, int d)
{
    return Run("FlxModeSet", Args(unit, a, b, c, d), [&](Simulator& s) { return s.FlxModeSet(unit, a, b, c, d); });
}
FLXEXPORT int FLXAPI FlxCommSet(int unit, int queueSize, int dataBits, int stopBits, int parity, int baud,
                                int handshake)
{
    return Run("FlxCommSet", Args(unit, queueSize, dataBits, stopBits, parity, baud, handshake), [&](Simulator& s) {
        return s.FlxCommSet(unit, queueSize, dataBits, stopBits, parity, baud, handshake);
    });
}
FLXEXPORT int FLXAPI FlxIsScanner(int unit)
{
    return Run("FlxIsScanner", Args(unit), [&](Simulator& s) { return s.FlxIsScanner(unit); });
}
FLXEXPORT int FLXAPI SelectScanner(int type, unsigned char** image1, unsigned char** image2, void** aux)
{
    return Run("SelectScanner", Args(type, image1, image2, aux),
               [&](Simulator& s) { return s.SelectScanner(type, image1, image2, aux); });
}
FLXEXPORT int FLXAPI FlxGetImageBuffer(int unit, int buffer, unsigned char** image)
{
    return Run("FlxGetImageBuffer", Args(unit, buffer, image),
               [&](Simulator& s) { return s.FlxGetImageBuffer(unit, buffer, image); });
}
FLXEXPORT int FLXAPI FlxDetectTwainScanner(int subfamily)
{
    return Run("FlxDetectTwainScanner", Args(subfamily),
               [&](Simulator& s) { return s.FlxDetectTwainScanner(subfamily); });
}
FLXEXPORT int FLXAPI FlxSetTuneParams(int unit, int param, int value)
{
    return Run("FlxSetTuneParams", Args(unit, param, value),
               [&](Simulator& s) { return s.FlxSetTuneParams(unit, param, value); });
}
FLXEXPORT int FLXAPI SetPrePickMode(int mode)
{
    return Run("SetPrePickMode", Args(mode), [&](Simulator& s) { return s.SetPrePickMode(mode); });
}
FLXEXPORT int FLXAPI Flush(int unit)
{
    return Run("Flush", Args(unit), [&](Simulator& s) { return s.Flush(unit); });
}
FLXEXPORT int FLXAPI Advance(int stacker)
{
    return Run("Advance", Args(stacker), [&](Simulator& s) { return s.Advance(stacker); });
}
FLXEXPORT int FLXAPI StackSheet(int stacker)
{
    return Run("StackSheet", Args(stacker), [&](Simulator& s) { return s.StackSheet(stacker); });
}
FLXEXPORT int FLXAPI TestForLedDrift(int buffer, recDriftDetails* details, int count)
{
    return Run("TestForLedDrift", Args(buffer, details, count),
               [&](Simulator& s) { return s.TestForLedDrift(buffer, details, count); });
}

// Non-zero = success.
FLXEXPORT int FLXAPI SelectSpectra(int spectrum)
{
    return Run("SelectSpectra", Args(spectrum), [&](Simulator& s) { return s.SelectSpectra(spectrum); });
}
FLXEXPORT int FLXAPI RovexImageEnable(int unit)
{
    return Run("RovexImageEnable", Args(unit), [&](Simulator& s) { return s.RovexImageEnable(unit); });
}
FLXEXPORT int FLXAPI RovexImageDisable(int unit)
{
    return Run("RovexImageDisable", Args(unit), [&](Simulator& s) { return s.RovexImageDisable(unit); });
}
FLXEXPORT int FLXAPI GetScannerBedStatus(FLXBEDSTATUS* status)
{
    // Bypasses Run because ReadBedStatus logs and counts the call itself and applies injected bits
    // to the returned record only, while Call would latch them into the simulator.
    return LinkSession::Get().ReadBedStatus(status);
}
FLXEXPORT int FLXAPI GetTMPositions(int unit, int head, FLXTMPOS* positions)
{
    return Run("GetTMPositions", Args(unit, head, positions),
               [&](Simulator& s) { return s.GetTMPositions(unit, head, positions); });
}

// Values.
FLXEXPORT int FLXAPI FlxDetect7700x(void)
{
    // Args() yields an empty list, so this logs as "FlxDetect7700x()".
    return Run("FlxDetect7700x", Args(), [&](Simulator& s) { return s.FlxDetect7700x(); });
}
FLXEXPORT int FLXAPI FlxGetTwainSubfamily(int index)
{
    return Run("FlxGetTwainSubfamily", Args(index), [&](Simulator& s) { return s.FlxGetTwainSubfamily(index); });
}
FLXEXPORT int FLXAPI GetScannerMetrics(int which)
{
    return Run("GetScannerMetrics", Args(which), [&](Simulator& s) { return s.GetScannerMetrics(which); });
}
FLXEXPORT int FLXAPI FlxFlush(int unit, int count)
{
    return Run("FlxFlush", Args(unit, count), [&](Simulator& s) { return s.FlxFlush(unit, count); });
}
FLXEXPORT int FLXAPI MapCountToMils(int count)
{
    // The conversion needs no simulator state, yet it still passes through Run so that the call is
    // logged, counted and can be replaced by a fault.
    return Run("MapCountToMils", Args(count), [&](Simulator&) { return Simulator::MapCountToMils(count); });
}
FLXEXPORT int FLXAPI MapMilsToCount(int mils)
{
    return Run("MapMilsToCount", Args(mils), [&](Simulator&) { return Simulator::MapMilsToCount(mils); });
}
FLXEXPORT int FLXAPI FlxGetOMRLength(int side)
{
    return Run("FlxGetOMRLength", Args(side), [&](Simulator& s) { return s.FlxGetOMRLength(side); });
}
FLXEXPORT int FLXAPI FlxImgVal(unsigned char cell, int features)
{
    // cell is an unsigned char, so it logs as a number from 0 to 255, not as a character.
    return Run("FlxImgVal", Args(cell, features), [&](Simulator&) { return Simulator::FlxImgVal(cell, features); });
}
FLXEXPORT int FLXAPI FlxClipRegion(FLXDATA* data, int x, int y, int width, int height, int side, int imageType, int a,
                                   int b)
{
    return Run("FlxClipRegion", Args(data, x, y, width, height, side, imageType, a, b),
               [&](Simulator& s) { return s.FlxClipRegion(data, x, y, width, height, side, imageType, a, b); });
}

// No result relied on.
FLXEXPORT void FLXAPI FlxGetFLXDATA(FLXDATA** data, int mode)
{
    RunVoid("FlxGetFLXDATA", Args(data, mode), [&](Simulator& s) { s.FlxGetFLXDATA(data, mode); });
}
FLXEXPORT void FLXAPI FlxUpdateFeatures(FLXDATA* data)
{
    RunVoid("FlxUpdateFeatures", Args(data), [&](Simulator& s) { s.FlxUpdateFeatures(data); });
}
FLXEXPORT void FLXAPI FlxClose(FLXDATA* data)
{
    RunVoid("FlxClose", Args(data), [&](Simulator& s) { s.FlxClose(data); });
}
FLXEXPORT void FLXAPI ShutDownScanner(void)
{
    RunVoid("ShutDownScanner", Args(), [&](Simulator& s) { s.ShutDownScanner(); });
}
FLXEXPORT void FLXAPI MakeScannerReady(void)
{
    RunVoid("MakeScannerReady", Args(), [&](Simulator& s) { s.MakeScannerReady(); });
}
FLXEXPORT void FLXAPI GetDriftLimits(void)
{
    RunVoid("GetDriftLimits", Args(), [&](Simulator& s) { s.GetDriftLimits(); });
}
FLXEXPORT void FLXAPI Clear(int unit)
{
    RunVoid("Clear", Args(unit), [&](Simulator& s) { s.Clear(unit); });
}
FLXEXPORT void FLXAPI FlxPick(int unit, int count)
{
    RunVoid("FlxPick", Args(unit, count), [&](Simulator& s) { s.FlxPick(unit, count); });
}
FLXEXPORT void FLXAPI DrlRead(int a, int b, int c)
{
    // Only logged and counted; the simulator is not touched.
    RunVoid("DrlRead", Args(a, b, c), [](Simulator&) {});  // the pick has already read the sheet
}
FLXEXPORT void FLXAPI SetTMTraceOn(void)
{
    // Trace switching has no simulated effect; like SetTMTraceOff, the call only shows in the log
    // and the counts.
    RunVoid("SetTMTraceOn", Args(), [](Simulator&) {});
}
FLXEXPORT void FLXAPI SetTMTraceOff(void)
{
    RunVoid("SetTMTraceOff", Args(), [](Simulator&) {});
}
FLXEXPORT void FLXAPI FlxGetTuneParams(FLXDATA* data, int param, int* value, int a, int b)
{
    // a and b appear in the log but are not passed to the simulator.
    RunVoid("FlxGetTuneParams", Args(data, param, value, a, b),
            [&](Simulator& s) { s.FlxGetTuneParams(data, param, value); });
}
FLXEXPORT void FLXAPI t1_set_thickness_range(int low, int high)
{
    // Logged and counted under the exported name, which is also the name the fault plan is asked
    // about, while the simulator member that runs is SetThicknessRange.
    RunVoid("t1_set_thickness_range", Args(low, high), [&](Simulator& s) { s.SetThicknessRange(low, high); });
}
FLXEXPORT void FLXAPI GetDQMAggregates(int* a, int* b, int* c, int* d)
{
    // Null out-pointers are forwarded unchanged and show as "null" in the log.
    RunVoid("GetDQMAggregates", Args(a, b, c, d), [&](Simulator& s) { s.GetDQMAggregates(a, b, c, d); });
}
FLXEXPORT void FLXAPI GetTMThresholds(int n, int head, int* thresholds)
{
    RunVoid("GetTMThresholds", Args(n, head, thresholds),
            [&](Simulator& s) { s.GetTMThresholds(n, head, thresholds); });
}
FLXEXPORT void FLXAPI FlxThickSet(int a, int b, int c)
{
    RunVoid("FlxThickSet", Args(a, b, c), [&](Simulator& s) { s.FlxThickSet(a, b, c); });
}
FLXEXPORT int FLXAPI FlxBuildBubbles(FLXDATA* data, int column, int row, int a, int b, int lastColumn, int lastRow,
                                     int mode)
{
    // a and b are logged but not forwarded.
    return Run("FlxBuildBubbles", Args(data, column, row, a, b, lastColumn, lastRow, mode),
               [&](Simulator& s) { return s.FlxBuildBubbles(data, column, row, lastColumn, lastRow, mode); });
}
FLXEXPORT int FLXAPI FlxOmrToWorld(FLXDATA* data, int column, int row, int lastColumn, int lastRow, int* x, int* y,
                                   int* width, int* height, int* unused1, int* unused2, int* unused3, int* unused4,
                                   int bitsPerPixel, int pageLength, int pageValueA, int resolution)
{
    // All seventeen arguments are logged, but unused1 to unused4, pageLength and pageValueA are
    // not forwarded to the simulator.
    return Run("FlxOmrToWorld",
               Args(data, column, row, lastColumn, lastRow, x, y, width, height, unused1, unused2, unused3, unused4,
                    bitsPerPixel, pageLength, pageValueA, resolution),
               [&](Simulator& s) {
                   return s.FlxOmrToWorld(data, column, row, lastColumn, lastRow, x, y, width, height, bitsPerPixel,
                                          resolution);
               });
}
FLXEXPORT int FLXAPI FlxGetImageMetrics(FLXDATA* data, int which, FLXIMAGEMETRICS* metrics)
{
    return Run("FlxGetImageMetrics", Args(data, which, metrics),
               [&](Simulator& s) { return s.FlxGetImageMetrics(data, which, metrics); });
}
FLXEXPORT int FLXAPI GetPositionAndSizeValues(int side, int x, int y, uint16_t* p4, uint16_t* p5, uint16_t* p6,
                                              uint16_t* p7, uint32_t* p8, uint32_t* p9, uint32_t* p10, uint16_t* p11,
                                              uint16_t* p12)
{
    return Run("GetPositionAndSizeValues", Args(side, x, y, p4, p5, p6, p7, p8, p9, p10, p11, p12), [&](Simulator& s) {
        return s.GetPositionAndSizeValues(side, x, y, p4, p5, p6, p7, p8, p9, p10, p11, p12);
    });
}
FLXEXPORT int FLXAPI GetAdaptiveSkewAndXValues(int side, uint16_t* p2, uint16_t* p3, uint16_t* p4, uint16_t* p5,
                                               int flags)
{
    // flags is logged but not forwarded.
    return Run("GetAdaptiveSkewAndXValues", Args(side, p2, p3, p4, p5, flags),
               [&](Simulator& s) { return s.GetAdaptiveSkewAndXValues(side, p2, p3, p4, p5); });
}

}  // extern "C"
