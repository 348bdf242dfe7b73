// The scenario parser: what a well-formed file sets up, and that every mistake names the file, the line and
// what is wrong.
#include <gtest/gtest.h>

#include <stdio.h>

#include <fstream>
#include <string>
#include <vector>

#include "Scenario.h"

using namespace feedsim;

// DefaultScenario with no file: a ready 7700x whose hopperCount of -1 stands for an endless
// hopper, feeding one golden sheet spec over and over.
TEST(Scenario, DefaultIsReady7700xWithEndlessGoldenSheets)
{
    Scenario s = DefaultScenario();
    EXPECT_EQ(Family::Model7700x, s.family);
    EXPECT_EQ(-1, s.hopperCount);
    EXPECT_TRUE(s.startsReady);
    ASSERT_EQ(1u, s.sheets.size());
    EXPECT_EQ(SheetSpec::Kind::Golden, s.sheets[0].kind);
}

TEST(Scenario, ParsesEveryStatement)
{
    // One statement of each kind. The text also covers a trailing comment, a CRLF line end and a
    // hex code (0x0e), so a parser that kept the '\r' or the comment text would fail the asserts
    // below.
    ParseResult r = ParseScenario(
        "# an Orbital with five sheets\n"
        "family orbital   # trailing comment\n"
        "hopper 5\r\n"
        "ready no\n"
        "drift-reference missing\n"
        "image-enabled no\n"
        "omr 40 50\n"
        "sheet golden repeat=3 thickness=6 drift=12\n"
        "sheet calibration marks=12 short=5 jam=1\n"
        "fault Digitize call 3 code 4\n"
        "fault GetScannerBedStatus from 2 result 0\n"
        "fault Advance call 1 set 2.6 set 2.7 clear 4.0\n"
        "fault WaitDigitizeEOP call 2 status 3 code 0x0e\n",
        "dir/test.scn");
    // ASSERT stops the test here, so a parse failure shows only r.error rather than a cascade of
    // field mismatches.
    ASSERT_TRUE(r.ok) << r.error;
    const Scenario& s = r.scenario;
    EXPECT_EQ(Family::Orbital, s.family);
    EXPECT_EQ(5, s.hopperCount);
    EXPECT_FALSE(s.startsReady);
    EXPECT_FALSE(s.driftReferencePresent);
    EXPECT_FALSE(s.imageEnabled);
    EXPECT_EQ(40, s.omrColumns);
    EXPECT_EQ(50, s.omrRows);
    ASSERT_EQ(2u, s.sheets.size());
    EXPECT_EQ(3, s.sheets[0].repeat);
    EXPECT_EQ(6, s.sheets[0].thicknessMils);
    EXPECT_EQ(12, s.sheets[0].drift);
    EXPECT_EQ(SheetSpec::Kind::Calibration, s.sheets[1].kind);
    EXPECT_EQ(12, s.sheets[1].marks);
    EXPECT_EQ(5, s.sheets[1].shortMark);
    EXPECT_TRUE(s.sheets[1].jam);
    // A sheet's id is its position among the sheet lines, counting from 0, so the second sheet
    // line gets id 1.
    EXPECT_EQ(1, s.sheets[1].id);
    ASSERT_EQ(4u, s.faults.size());
    // A fault's result word carries the status in the high 16 bits and the code in the low 16. A
    // bare "code 4" gets status 2, so the word is 0x00020004.
    EXPECT_EQ(0x00020004, s.faults[0].result);
    EXPECT_FALSE(s.faults[0].fromThenOn);
    // "call 3" matches the third call only, while "from 2" below matches call 2 and every later
    // call (7 matches, 1 does not).
    EXPECT_TRUE(s.faults[0].Matches(3));
    EXPECT_FALSE(s.faults[0].Matches(4));
    EXPECT_TRUE(s.faults[1].fromThenOn);
    EXPECT_TRUE(s.faults[1].Matches(7));
    EXPECT_FALSE(s.faults[1].Matches(1));
    EXPECT_EQ(0, s.faults[1].result);
    // set/clear actions alter bed status bits instead of replacing the result. Each bit is a
    // (byte, bit) pair, so "clear 4.0" becomes (4, 0).
    EXPECT_FALSE(s.faults[2].replacesResult);
    EXPECT_EQ(2u, s.faults[2].setBits.size());
    EXPECT_EQ(std::make_pair(4, 0), s.faults[2].clearBits[0]);
    // An explicit status goes in the high half: "status 3 code 0x0e" gives 0x0003000E.
    EXPECT_EQ(0x0003000E, s.faults[3].result);
}

// One malformed scenario: its text, a fragment the error must contain, and the 1-based line the
// error must name.
struct BadCase {
    const char* text;
    const char* message;  // expected after "scenario bad.scn line N: "
    int line;
};

TEST(Scenario, MistakesNameFileLineAndWhat)
{
    const BadCase cases[] = {
        {"family 9000\n", "unknown family \"9000\"", 1},
        {"# fine\n\nhopper lots\n", "the hopper's count must be a number", 3},
        {"frobnicate\n", "unknown statement \"frobnicate\"", 1},
        {"fault Digitise call 3 code 4\n", "unknown operation \"Digitise\"", 1},
        {"fault Digitize at 3 code 4\n", "expected \"call N\" or \"from N\"", 1},
        {"fault Digitize call 0 code 4\n", "the call number must be a number from 1", 1},
        {"fault FlxOpen call 1 code 4\n", "FlxOpen answers no status word", 1},
        {"fault Advance call 1 set 20.1\n", "a bed status bit is BYTE.BIT", 1},
        {"fault Advance call 1 toggle 2.1\n", "unknown fault action \"toggle\"", 1},
        {"fault Advance call 1 result\n", "\"result\" needs a value", 1},
        {"sheet golden frobs=3\n", "frobs", 1},
        {"sheet calibration marks=500\n", "marks must be a number from 0 to 101", 1},
        {"sheet calibration marks=3 short=4\n", "short names mark 4 of only 3", 1},
        {"sheet image\n", "\"sheet image\" needs a file", 1},
        {"sheet image missing-file.pgm\n", "image file missing-file.pgm: the file cannot be read", 1},
        {"sheet paper\n", "unknown sheet kind \"paper\"", 1},
        {"ready maybe\n", "\"ready\" is yes or no", 1},
        {"omr 200 200\n", "at most 10000 cells", 1},
        {"family\n", "\"family\" takes 1 value(s)", 1},
    };
    for (const BadCase& c : cases) {
        ParseResult r = ParseScenario(c.text, "bad.scn");
        EXPECT_FALSE(r.ok) << c.text;
        std::string prefix = "scenario bad.scn line " + std::to_string(c.line) + ": ";
        // find() returning 0 means the error begins with the prefix, not merely contains it.
        EXPECT_EQ(0u, r.error.find(prefix)) << r.error;
        // Only a fragment of the message is matched, so messages can carry more detail, such as
        // the list of allowed knobs after "frobs".
        EXPECT_NE(std::string::npos, r.error.find(c.message)) << r.error;
    }
}

TEST(Scenario, WithoutSheetLinesTheHopperHoldsGoldenSheets)
{
    // The file has no sheet line, so the parser fills the hopper with the built-in golden sheet
    // while keeping every other setting from the file.
    ParseResult r = ParseScenario("family orbital\nhopper 3\nfault Digitize call 2 code 4\n", "nosheet.scn");
    ASSERT_TRUE(r.ok) << r.error;
    const Scenario defaults = DefaultScenario();
    ASSERT_EQ(1u, defaults.sheets.size());
    ASSERT_EQ(1u, r.scenario.sheets.size());
    const SheetSpec& sheet = r.scenario.sheets[0];
    const SheetSpec& golden = defaults.sheets[0];
    EXPECT_EQ(SheetSpec::Kind::Golden, sheet.kind);
    // The built-in sheet has no knobs, plain defaults, and id 0.
    EXPECT_TRUE(sheet.knobs.empty());
    EXPECT_EQ(golden.thicknessMils, sheet.thicknessMils);
    EXPECT_EQ(golden.drift, sheet.drift);
    EXPECT_FALSE(sheet.jam);
    EXPECT_EQ(1, sheet.repeat);
    EXPECT_EQ(0, sheet.id);
    EXPECT_EQ(3, r.scenario.hopperCount);
    // An empty file is the built-in scenario.
    ParseResult empty = ParseScenario("# nothing but a comment\n\n", "empty.scn");
    ASSERT_TRUE(empty.ok) << empty.error;
    ASSERT_EQ(1u, empty.scenario.sheets.size());
    EXPECT_EQ(SheetSpec::Kind::Golden, empty.scenario.sheets[0].kind);
    EXPECT_EQ(-1, empty.scenario.hopperCount);
}

TEST(Scenario, OmrGridUpToTenThousandCells)
{
    // Worked limits: columns run 1 to 255, rows 0 to 255, and columns times rows is at most 10000.
    // So 101x99 = 9999 passes, 101x100 = 10100 fails, 255x39 = 9945 passes, 255x40 = 10200 fails,
    // 256x1 fails on columns and "omr 0 10" fails because columns start at 1.
    const struct {
        const char* line;
        bool ok;
    } cases[] = {
        {"omr 100 100", true},  {"omr 250 40", true}, {"omr 40 250", true},  {"omr 101 99", true},
        {"omr 101 100", false}, {"omr 255 39", true}, {"omr 255 40", false}, {"omr 256 1", false},
        {"omr 1 255", true},    {"omr 1 256", false}, {"omr 40 251", false}, {"omr 0 10", false},
        {"omr 48 0", true},
    };
    for (const auto& c : cases) {
        ParseResult r = ParseScenario(std::string(c.line) + "\n", "omr.scn");
        EXPECT_EQ(c.ok, r.ok) << c.line << ": " << r.error;
        if (!c.ok) continue;
        int columns = 0, rows = 0;
        // The expected values are read back out of the same line text, so each accepted case
        // checks that both numbers reach the scenario unchanged.
        sscanf(c.line, "omr %d %d", &columns, &rows);
        EXPECT_EQ(columns, r.scenario.omrColumns) << c.line;
        EXPECT_EQ(rows, r.scenario.omrRows) << c.line;
    }
    // The 10100-cell case is refused for the cell total, not for either dimension alone.
    ParseResult r = ParseScenario("omr 101 100\n", "omr.scn");
    EXPECT_NE(std::string::npos, r.error.find("at most 10000 cells")) << r.error;
}

TEST(Scenario, AStatementWithExtraWordsIsRefused)
{
    // Fixed-arity statements report how many values they take. Sheet lines report the stray word
    // as not name=value. Fault lines report it as an unknown action, because after the call clause
    // any word is read as an action.
    const BadCase cases[] = {
        {"family orbital twain\n", "\"family\" takes 1 value(s)", 1},
        {"twain-subfamily 3 4\n", "\"twain-subfamily\" takes 1 value(s)", 1},
        {"hopper 5 sheets\n", "\"hopper\" takes 1 value(s)", 1},
        {"ready yes please\n", "\"ready\" takes 1 value(s)", 1},
        {"drift-reference present now\n", "\"drift-reference\" takes 1 value(s)", 1},
        {"image-enabled yes no\n", "\"image-enabled\" takes 1 value(s)", 1},
        {"omr 40 50 60\n", "\"omr\" takes 2 value(s)", 1},
        {"sheet golden repeat=3 twice\n", "expected name=value, not \"twice\"", 1},
        {"sheet calibration marks=12 extra\n", "expected name=value, not \"extra\"", 1},
        {"fault Digitize call 3 code 4 5\n", "unknown fault action \"5\"", 1},
        {"fault Advance call 1 set 2.6 again\n", "unknown fault action \"again\"", 1},
        {"fault WaitDigitizeEOP call 2 status 3 code 14 more\n", "unknown fault action \"more\"", 1},
        {"fault Digitize from 2 result 0 0\n", "unknown fault action \"0\"", 1},
    };
    for (const BadCase& c : cases) {
        ParseResult r = ParseScenario(c.text, "bad.scn");
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(0u, r.error.find("scenario bad.scn line 1: ")) << r.error;
        EXPECT_NE(std::string::npos, r.error.find(c.message)) << c.text << " gave: " << r.error;
    }
}

TEST(Scenario, UnreadableFileIsNamed)
{
    // The error names the file but no line, because nothing was read.
    ParseResult r = LoadScenarioFile("no/such/dir/x.scn");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ("scenario no/such/dir/x.scn: the file cannot be read", r.error);
}

TEST(Scenario, KnownOperationsCoverTheLink)
{
    for (const char* op : {"Digitize", "GetScannerBedStatus", "SelectSpectra", "t1_set_thickness_range",
                           "FlxClipRegion", "GetAdaptiveSkewAndXValues"})
        EXPECT_TRUE(IsKnownOperation(op)) << op;
    // Operation names are case-sensitive.
    EXPECT_FALSE(IsKnownOperation("digitize"));
    // AcquireTM is one of the operations that answer with a status word, while Advance answers
    // with a plain number; "fault FlxOpen ... code" is refused for the same reason.
    EXPECT_TRUE(IsStatusWordOperation("AcquireTM"));
    EXPECT_FALSE(IsStatusWordOperation("Advance"));
}

// The README's examples are scenarios the link accepts.
TEST(Scenario, ReadmeExamplesParse)
{
    // FEEDLINK_README is a path supplied at build time; an unreadable README fails here instead of
    // yielding zero blocks.
    std::ifstream readme(FEEDLINK_README);
    ASSERT_TRUE(readme.good());
    std::vector<std::string> blocks;
    std::string line, block;
    bool inExamples = false;
    while (std::getline(readme, line)) {
        // A block is a run of lines indented four spaces after the "### Examples" heading, up to
        // the next level-2 heading. A "### " subheading does not match "## " and does not end the
        // section. Any unindented line, blank ones included, closes the current block.
        if (line.rfind("### Examples", 0) == 0) inExamples = true;
        else if (line.rfind("## ", 0) == 0)
            inExamples = false;
        if (!inExamples) continue;
        if (line.rfind("    ", 0) == 0) {
            block += line.substr(4) + "\n";
        } else if (!block.empty()) {
            blocks.push_back(block);
            block.clear();
        }
    }
    // Exactly four example blocks, expected in the README's order: 7700x, Orbital, Twain, then one
    // that leaves the family as None.
    ASSERT_EQ(4u, blocks.size());
    const Family families[] = {Family::Model7700x, Family::Orbital, Family::Twain, Family::None};
    for (size_t i = 0; i < blocks.size(); ++i) {
        ParseResult r = ParseScenario(blocks[i], "README.md");
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(families[i], r.scenario.family) << blocks[i];
    }
}
