// What a scenario file sets up: the scanner family, the sheets the hopper holds, the hopper's count and the
// faults to inject. Plain data; the parser fills it and the simulated scanner reads it.
#pragma once

#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

namespace feedsim {

enum class Family { Model7700x, Orbital, Twain, None };

// A sheet in the hopper: a rendered test sheet with its knobs, a calibration sheet of timing marks or an image
// file. Thickness, LED drift and the jam flag are the transport's view of the sheet, whatever its kind.
struct SheetSpec {
    enum class Kind { Golden, Calibration, ImageFile };
    Kind kind = Kind::Golden;
    std::vector<std::pair<std::string, int>> knobs;  // renderer knobs of a golden sheet, in file order
    int marks = 11;                                  // calibration: timing marks per side
    int shortMark = 0;                               // calibration: 1-based mark drawn too short for the filter, 0 none
    int markSkew = 0;  // calibration: columns the last mark lies further inside the sheet than the others
    std::string path;  // image file, as resolved against the scenario's folder
    int thicknessMils = 4;
    int drift = 0;     // LED drift the sheet shows; above the drift limit fails TestForLedDrift
    bool jam = false;  // the read of this sheet ends abnormally
    int repeat = 1;    // consecutive places in the hopper
    int id = 0;        // index in the scenario's sheet list (cache key)
};

// One injected fault: on the n-th call of an operation (or from the n-th on) replace its result and/or change
// bed status bits.
struct FaultRule {
    std::string operation;
    int firstCall = 1;
    bool fromThenOn = false;
    bool replacesResult = false;
    int32_t result = 0;
    std::vector<std::pair<int, int>> setBits;    // (byte, bit)
    std::vector<std::pair<int, int>> clearBits;  // (byte, bit)
    int line = 0;

    bool Matches(int call) const { return fromThenOn ? call >= firstCall : call == firstCall; }
};

struct Scenario {
    Family family = Family::Model7700x;
    int twainSubfamily = 3;
    long hopperCount = -1;  // -1 endless
    bool startsReady = true;
    bool driftReferencePresent = true;
    bool imageEnabled = true;  // Orbital cartridge answers -9 until the image is enabled
    int omrColumns = 48;
    int omrRows = 60;
    std::vector<SheetSpec> sheets;  // never empty after parsing: one golden sheet by default
    std::vector<FaultRule> faults;
    std::string source;  // file the scenario came from ("" for the built-in default)
};

// The built-in scenario: a ready 7700x with an endless hopper of golden sheets.
Scenario DefaultScenario();

struct ParseResult {
    bool ok = false;
    Scenario scenario;
    std::string error;  // "scenario FILE line N: WHAT" when !ok
};

// Parses a scenario's text; fileName names it in messages and anchors relative image paths.
ParseResult ParseScenario(const std::string& text, const std::string& fileName);

// Reads and parses a scenario file; a file that cannot be read is an error naming it.
ParseResult LoadScenarioFile(const std::string& fileName);

// Operation names a fault may name (the link's exports).
bool IsKnownOperation(const std::string& name);
// Operations whose result is a status word (status << 16) | code, for the "code" action.
bool IsStatusWordOperation(const std::string& name);

}  // namespace feedsim
