// Scenario file parser. One statement a line, words separated by blanks, '#' starts a comment. Every mistake is
// refused with the file, the line and what is wrong.
#include "Scenario.h"

#include <errno.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "SheetImages.h"

namespace feedsim {

namespace {

// The names a fault statement may give, matched exactly and case-sensitively by IsKnownOperation;
// their order does not matter.
const char* const kOperations[] = {
    "Digitize",
    "WaitDigitizeEOP",
    "CheckDigitization",
    "GetPageMargins",
    "AcquireTM",
    "PerformLightCheck",
    "PerformDarkCheck",
    "FlxOpen",
    "FlxModeSet",
    "FlxCommSet",
    "FlxIsScanner",
    "SelectScanner",
    "FlxGetImageBuffer",
    "FlxDetectTwainScanner",
    "FlxSetTuneParams",
    "SetPrePickMode",
    "Flush",
    "Advance",
    "StackSheet",
    "TestForLedDrift",
    "SelectSpectra",
    "RovexImageEnable",
    "RovexImageDisable",
    "GetScannerBedStatus",
    "GetTMPositions",
    "FlxDetect7700x",
    "FlxGetTwainSubfamily",
    "GetScannerMetrics",
    "FlxFlush",
    "MapCountToMils",
    "MapMilsToCount",
    "FlxGetOMRLength",
    "FlxImgVal",
    "FlxClipRegion",
    "FlxBuildBubbles",
    "FlxOmrToWorld",
    "FlxGetImageMetrics",
    "GetPositionAndSizeValues",
    "GetAdaptiveSkewAndXValues",
    "FlxGetFLXDATA",
    "FlxUpdateFeatures",
    "FlxClose",
    "ShutDownScanner",
    "MakeScannerReady",
    "GetDriftLimits",
    "Clear",
    "FlxPick",
    "DrlRead",
    "SetTMTraceOn",
    "SetTMTraceOff",
    "FlxGetTuneParams",
    "t1_set_thickness_range",
    "GetDQMAggregates",
    "GetTMThresholds",
    "FlxThickSet",
};

// The subset that IsStatusWordOperation accepts. Only these operations take the code and status
// fault actions, which pack a status word.
const char* const kStatusWordOperations[] = {
    "Digitize",  "WaitDigitizeEOP",   "CheckDigitization", "GetPageMargins",
    "AcquireTM", "PerformLightCheck", "PerformDarkCheck",
};

// Whole-word integer in decimal or 0x hexadecimal, optionally negative, within 32 bits.
bool ParseInt(const std::string& word, long long low, long long high, long long* value)
{
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    // Base 0 picks the radix from the prefix: 0x means hex and a leading 0 means octal, so "010"
    // reads as 8.
    long long v = strtoll(word.c_str(), &end, 0);
    // Refuses a value too large for long long (errno is set), a word with no digits, and trailing
    // text such as "12x".
    if (errno != 0 || end == word.c_str() || *end != '\0') return false;
    if (v < low || v > high) return false;
    *value = v;
    return true;
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    // Keeps the separator so a file name can be appended directly: "tests/a.scn" gives "tests/". A
    // bare name gives "", which leaves relative image paths relative to the working directory.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool IsAbsolutePath(const std::string& path)
{
    if (path.empty()) return false;
    if (path[0] == '/' || path[0] == '\\') return true;
    // A ':' as the second character is taken as a drive letter, as in C:\pics\a.pgm.
    return path.size() > 1 && path[1] == ':';
}

// Parses one scenario text into scenario_, statement by statement. The first statement that fails
// stops the parse, with error_ holding the reason and lineNumber_ the line.
class Parser {
public:
    Parser(const std::string& fileName) : fileName_(fileName) { scenario_.source = fileName; }

    ParseResult Run(const std::string& text)
    {
        std::istringstream lines(text);
        std::string line;
        ParseResult result;
        while (std::getline(lines, line)) {
            ++lineNumber_;
            // Drops the carriage return that getline leaves at the end of each line of a CRLF
            // file.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            size_t hash = line.find('#');
            // Everything from '#' on is comment, even in the middle of a word, so a value can
            // never contain '#'.
            if (hash != std::string::npos) line.erase(hash);
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string word; words >> word;) w.push_back(word);
            // Blank and comment-only lines are skipped but still counted, so reported line numbers
            // match the file.
            if (w.empty()) continue;
            if (!Statement(w)) {
                // result.ok stays false and result.scenario stays default, so no part of a partly
                // parsed scenario is returned.
                result.error = "scenario " + fileName_ + " line " + std::to_string(lineNumber_) + ": " + error_;
                return result;
            }
        }
        // A scenario with no sheet statement gets one default golden sheet. Each sheet's id is
        // then set to its index in the list.
        if (scenario_.sheets.empty()) scenario_.sheets.push_back(SheetSpec());
        for (size_t i = 0; i < scenario_.sheets.size(); ++i) scenario_.sheets[i].id = (int)i;
        result.ok = true;
        result.scenario = scenario_;
        return result;
    }

private:
    // Returns false so that each check can end with return Fail(...), passing the failure up to
    // Run.
    bool Fail(const std::string& what)
    {
        error_ = what;
        return false;
    }

    // Example message: thickness (mils) must be a number from 0 to 255, not "x".
    bool Int(const std::string& word, long long low, long long high, const std::string& what, long long* v)
    {
        if (ParseInt(word, low, high, v)) return true;
        return Fail(what + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) +
                    ", not \"" + word + "\"");
    }

    // n counts the keyword itself, so Count(w, 2) means exactly one value.
    bool Count(const std::vector<std::string>& w, size_t n)
    {
        if (w.size() == n) return true;
        return Fail("\"" + w[0] + "\" takes " + std::to_string(n - 1) + " value(s)");
    }

    // Takes exactly one value and accepts only the two given words, matched exactly.
    bool YesNo(const std::vector<std::string>& w, const char* yes, const char* no, bool* value)
    {
        if (!Count(w, 2)) return false;
        if (w[1] == yes) {
            *value = true;
            return true;
        }
        if (w[1] == no) {
            *value = false;
            return true;
        }
        return Fail("\"" + w[0] + "\" is " + yes + " or " + no + ", not \"" + w[1] + "\"");
    }

    bool Statement(const std::vector<std::string>& w)
    {
        const std::string& key = w[0];
        long long v = 0;
        // A setting statement overwrites any earlier statement with the same key, while sheet and
        // fault statements append.
        if (key == "family") {
            if (!Count(w, 2)) return false;
            if (w[1] == "7700x") scenario_.family = Family::Model7700x;
            else if (w[1] == "orbital")
                scenario_.family = Family::Orbital;
            else if (w[1] == "twain")
                scenario_.family = Family::Twain;
            else if (w[1] == "none")
                scenario_.family = Family::None;
            else
                return Fail("unknown family \"" + w[1] + "\" (7700x, orbital, twain or none)");
            return true;
        }
        if (key == "twain-subfamily") {
            if (!Count(w, 2) || !Int(w[1], 1, kTwainSubfamilies, "the TWAIN subfamily", &v)) return false;
            scenario_.twainSubfamily = (int)v;
            return true;
        }
        if (key == "hopper") {
            if (!Count(w, 2)) return false;
            if (w[1] == "endless") {
                // -1 stands for an endless hopper in hopperCount.
                scenario_.hopperCount = -1;
                return true;
            }
            if (!Int(w[1], 0, 1000000, "the hopper's count", &v)) return false;
            scenario_.hopperCount = (long)v;
            return true;
        }
        if (key == "ready") return YesNo(w, "yes", "no", &scenario_.startsReady);
        if (key == "drift-reference") return YesNo(w, "present", "missing", &scenario_.driftReferencePresent);
        if (key == "image-enabled") return YesNo(w, "yes", "no", &scenario_.imageEnabled);
        if (key == "omr") {
            long long columns = 0, rows = 0;
            if (!Count(w, 3) || !Int(w[1], 1, 255, "the OMR columns", &columns) ||
                !Int(w[2], 0, 255, "the OMR rows", &rows))
                return false;
            // Both numbers are at most 255, so the product cannot overflow. For example, 48 by 60
            // is 2880 cells and passes, while 200 by 60 is 12000 and is refused. Zero rows is
            // allowed.
            if (columns * rows > 10000) return Fail("the OMR grid holds at most 10000 cells a side");
            scenario_.omrColumns = (int)columns;
            scenario_.omrRows = (int)rows;
            return true;
        }
        if (key == "sheet") return Sheet(w);
        if (key == "fault") return Fault(w);
        return Fail("unknown statement \"" + key + "\"");
    }

    // Sheet-level knobs that every kind takes.
    bool CommonKnob(const std::string& name, const std::string& value, SheetSpec* sheet, bool* taken)
    {
        // taken turns false only for a name that is not a common knob, and the call still returns
        // true so Sheet goes on to the kind-specific knobs. A false return means a common knob had
        // a bad value.
        long long v = 0;
        *taken = true;
        if (name == "thickness") {
            if (!Int(value, 0, 255, "thickness (mils)", &v)) return false;
            sheet->thicknessMils = (int)v;
        } else if (name == "drift") {
            if (!Int(value, 0, 1000, "drift", &v)) return false;
            sheet->drift = (int)v;
        } else if (name == "jam") {
            if (!Int(value, 0, 1, "jam", &v)) return false;
            sheet->jam = v != 0;
        } else if (name == "repeat") {
            if (!Int(value, 1, 100000, "repeat", &v)) return false;
            sheet->repeat = (int)v;
        } else {
            *taken = false;
        }
        return true;
    }

    bool Sheet(const std::vector<std::string>& w)
    {
        if (w.size() < 2) return Fail("\"sheet\" needs a kind: golden, calibration or image");
        SheetSpec sheet;
        size_t first = 2;
        if (w[1] == "golden") {
            sheet.kind = SheetSpec::Kind::Golden;
        } else if (w[1] == "calibration") {
            sheet.kind = SheetSpec::Kind::Calibration;
        } else if (w[1] == "image") {
            sheet.kind = SheetSpec::Kind::ImageFile;
            // A word containing '=' where the file belongs is a knob, so the file name was left
            // out.
            if (w.size() < 3 || w[2].find('=') != std::string::npos) return Fail("\"sheet image\" needs a file");
            // A relative path is read against the scenario's own folder, so a scenario can name a
            // picture stored beside it.
            sheet.path = IsAbsolutePath(w[2]) ? w[2] : FolderOf(fileName_) + w[2];
            std::string why;
            // The picture is read once here, so a missing or damaged file is refused with this
            // scenario line.
            if (!CheckImageFile(sheet.path, &why)) return Fail("image file " + sheet.path + ": " + why);
            first = 3;
        } else {
            return Fail("unknown sheet kind \"" + w[1] + "\" (golden, calibration or image)");
        }
        for (size_t i = first; i < w.size(); ++i) {
            size_t eq = w[i].find('=');
            // eq == 0 refuses a knob with no name, such as "=5". An empty value fails later in
            // Int, since ParseInt refuses an empty word.
            if (eq == std::string::npos || eq == 0) return Fail("expected name=value, not \"" + w[i] + "\"");
            std::string name = w[i].substr(0, eq), value = w[i].substr(eq + 1);
            bool taken = false;
            if (!CommonKnob(name, value, &sheet, &taken)) return false;
            if (taken) continue;
            long long v = 0;
            if (sheet.kind == SheetSpec::Kind::Calibration && name == "marks") {
                if (!Int(value, 0, kMaxTimingMarks, "marks", &v)) return false;
                sheet.marks = (int)v;
            } else if (sheet.kind == SheetSpec::Kind::Calibration && name == "short") {
                if (!Int(value, 0, kMaxTimingMarks, "short", &v)) return false;
                sheet.shortMark = (int)v;
            } else if (sheet.kind == SheetSpec::Kind::Calibration && name == "skew") {
                if (!Int(value, 0, 40, "skew", &v)) return false;
                sheet.markSkew = (int)v;
            } else if (sheet.kind == SheetSpec::Kind::Golden) {
                std::string why;
                if (!Int(value, -100000, 100000, name, &v)) return false;
                if (!CheckGoldenKnob(name, (int)v, &why)) return Fail(why);
                sheet.knobs.emplace_back(name, (int)v);
            } else {
                // Image sheets take only the common knobs, and marks, short and skew apply only to
                // calibration sheets.
                return Fail("unknown knob \"" + name + "\" for a " + w[1] + " sheet");
            }
        }
        // This is checked after all knobs, so short and marks may come in either order. marks=5
        // short=7 is refused, and short=0 means no short mark.
        if (sheet.kind == SheetSpec::Kind::Calibration && sheet.shortMark > sheet.marks)
            return Fail("short names mark " + std::to_string(sheet.shortMark) + " of only " +
                        std::to_string(sheet.marks));
        scenario_.sheets.push_back(sheet);
        return true;
    }

    bool BedBit(const std::string& word, std::pair<int, int>* bit)
    {
        size_t dot = word.find('.');
        long long byteIndex = 0, bitIndex = 0;
        // "3.7" gives byte 3, bit 7, while "20.0", "3.8" and "3" are refused.
        if (dot == std::string::npos || !ParseInt(word.substr(0, dot), 0, 19, &byteIndex) ||
            !ParseInt(word.substr(dot + 1), 0, 7, &bitIndex))
            return Fail("a bed status bit is BYTE.BIT with byte 0-19 and bit 0-7, not \"" + word + "\"");
        *bit = {(int)byteIndex, (int)bitIndex};
        return true;
    }

    // fault OPERATION (call N | from N) ACTION...
    bool Fault(const std::vector<std::string>& w)
    {
        // Five words is the least: fault, the operation, call or from, N, and one action with its
        // value.
        if (w.size() < 5) return Fail("\"fault\" needs an operation, \"call N\" or \"from N\", and an action");
        FaultRule rule;
        // The rule keeps the scenario line it came from.
        rule.line = lineNumber_;
        rule.operation = w[1];
        if (!IsKnownOperation(rule.operation)) return Fail("unknown operation \"" + rule.operation + "\"");
        if (w[2] != "call" && w[2] != "from") return Fail("expected \"call N\" or \"from N\", not \"" + w[2] + "\"");
        // "call N" matches only the N-th call, and "from N" matches that call and every later one,
        // as FaultRule::Matches checks.
        rule.fromThenOn = w[2] == "from";
        long long v = 0;
        if (!Int(w[3], 1, 100000000, "the call number", &v)) return false;
        rule.firstCall = (int)v;
        // Actions come in pairs and may be combined. A later result, code or status action
        // replaces the result set by an earlier one, while set and clear bits accumulate.
        for (size_t i = 4; i < w.size(); ++i) {
            const std::string& action = w[i];
            if (action != "result" && action != "code" && action != "status" && action != "set" && action != "clear")
                return Fail("unknown fault action \"" + action + "\" (result, code, status, set, clear)");
            if (i + 1 >= w.size()) return Fail("\"" + action + "\" needs a value");
            const std::string& value = w[++i];
            if (action == "result") {
                // Accepts both signed and unsigned 32-bit spellings. Going through uint32_t stores
                // 4294967295 (0xFFFFFFFF) as -1.
                if (!Int(value, INT32_MIN, UINT32_MAX, "the result", &v)) return false;
                rule.replacesResult = true;
                rule.result = (int32_t)(uint32_t)v;
            } else if (action == "code" || action == "status") {
                if (!IsStatusWordOperation(rule.operation))
                    return Fail(rule.operation + " answers no status word: use \"result\"");
                // The status defaults to 2 when only a code is given, so "code 5" yields (2 << 16)
                // | 5 = 0x00020005.
                long long status = 2, code = 0;
                if (action == "status") {
                    if (!Int(value, 0, 0xFFFF, "the status", &status)) return false;
                    // The status form takes three words, "status S code C", so i skips past the
                    // word code and lands on C.
                    if (i + 2 >= w.size() || w[i + 1] != "code") return Fail("\"status S\" is followed by \"code C\"");
                    i += 2;
                    if (!Int(w[i], 0, 0xFFFF, "the code", &code)) return false;
                } else if (!Int(value, 0, 0xFFFF, "the code", &code)) {
                    return false;
                }
                rule.replacesResult = true;
                rule.result = (int32_t)(((uint32_t)status << 16) | (uint32_t)code);
            } else if (action == "set" || action == "clear") {
                std::pair<int, int> bit;
                if (!BedBit(value, &bit)) return false;
                (action == "set" ? rule.setBits : rule.clearBits).push_back(bit);
            } else {
                return Fail("unknown fault action \"" + action + "\" (result, code, status, set, clear)");
            }
        }
        scenario_.faults.push_back(rule);
        return true;
    }

    std::string fileName_;
    Scenario scenario_;
    int lineNumber_ = 0;
    std::string error_;
};

}  // namespace

Scenario DefaultScenario()
{
    // Only the sheet is added: every other field keeps its default from Scenario, and source stays
    // empty.
    Scenario s;
    s.sheets.push_back(SheetSpec());
    return s;
}

ParseResult ParseScenario(const std::string& text, const std::string& fileName)
{
    // A new Parser is made for each call, so line numbers start at 1 and no state carries over
    // between texts.
    return Parser(fileName).Run(text);
}

ParseResult LoadScenarioFile(const std::string& fileName)
{
    // The file is read in binary so its line endings reach Run unchanged, and Run drops a trailing
    // carriage return.
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        ParseResult r;
        r.error = "scenario " + fileName + ": the file cannot be read";
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(text.str(), fileName);
}

bool IsKnownOperation(const std::string& name)
{
    // A linear search of the fixed table with an exact, case-sensitive comparison.
    for (const char* op : kOperations)
        if (name == op) return true;
    return false;
}

bool IsStatusWordOperation(const std::string& name)
{
    for (const char* op : kStatusWordOperations)
        if (name == op) return true;
    return false;
}

}  // namespace feedsim
