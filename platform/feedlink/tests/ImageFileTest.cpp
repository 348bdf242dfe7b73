// Image-file sheets: the PGM reader takes 8-bit binary pictures and refuses anything else with a reason.
#include <gtest/gtest.h>

#include <stdio.h>

#include <fstream>
#include <string>

#include "ImageFile.h"
#include "Scenario.h"

using namespace feedsim;

namespace {

// The temporary stream is destroyed at the end of its statement, which closes the file before the
// path is returned.
std::string WriteFile(const std::string& name, const std::string& bytes)
{
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace

TEST(ImageFile, ReadsAnEightBitPicture)
{
    // The reader skips the "#" comment line; pixels are stored row by row, so index 5 is the last
    // byte, 6.
    std::string path = WriteFile("ok.pgm", std::string("P5\n# made by hand\n3 2\n255\n") + "\x01\x02\x03\x04\x05\x06");
    GreyImage image;
    std::string why;
    ASSERT_TRUE(ReadPgmFile(path, &image, &why)) << why;
    EXPECT_EQ(3, image.width);
    EXPECT_EQ(2, image.height);
    EXPECT_EQ(6, image.pixels[5]);
}

// Each case must fail, and its reason must contain the given words: a text (P2) picture, too few
// pixel bytes, a depth above 255, a header cut off before the height, a 99999 by 99999 size, and
// an empty file, which is refused like P2.
TEST(ImageFile, RefusesWhatItCannotRead)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"text.pgm", "P2\n3 2\n255\n1 2 3 4 5 6\n", "not a binary PGM picture"},
        {"short.pgm", std::string("P5\n3 2\n255\n") + "\x01\x02", "cut short"},
        {"deep.pgm", "P5\n3 2\n65535\n", "only 8-bit"},
        {"header.pgm", "P5\n3\n", "damaged PGM header"},
        {"huge.pgm", "P5\n99999 99999\n255\n", "size out of range"},
        {"empty.pgm", "", "not a binary PGM picture"},
    };
    for (const Case& c : cases) {
        GreyImage image;
        std::string why;
        EXPECT_FALSE(ReadPgmFile(WriteFile(c.name, c.bytes), &image, &why)) << c.name;
        EXPECT_NE(std::string::npos, why.find(c.why)) << c.name << ": " << why;
    }
    GreyImage image;
    std::string why;
    // A file that does not exist is refused as well.
    EXPECT_FALSE(ReadPgmFile(::testing::TempDir() + "no-such.pgm", &image, &why));
}

TEST(ImageFile, ScenarioNamesTheFileRelativeToItsOwnFolder)
{
    std::string dir = ::testing::TempDir();
    // The whole header may sit on one line separated by spaces.
    WriteFile("sheet1.pgm", std::string("P5 2 1 255\n") + "\x10\x20");
    // A relative image name is resolved against the scenario file's folder, and the repeat option
    // is accepted.
    ParseResult r = ParseScenario("sheet image sheet1.pgm repeat=2\n", dir + "s.scn");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(dir + "sheet1.pgm", r.scenario.sheets[0].path);
    WriteFile("bad.pgm", "P5 2 1 255\n");
    r = ParseScenario("\nsheet image bad.pgm\n", dir + "s.scn");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(std::string::npos, r.error.find("line 2: image file " + dir + "bad.pgm: the picture's pixels"))
        << r.error;
}

// Knobs take the form SIDE.FEATURE.KNOB with the sides front, back or both; grey takes 0 to 255
// and remove takes 0 or 1, and noise and seed are accepted alongside them.
TEST(GoldenKnobs, NamesAndValuesAreChecked)
{
    struct Case {
        const char* line;
        bool ok;
        const char* why;
    } cases[] = {
        {"sheet golden front.leading-edge.move=3 back.paper.grey=190 noise=4 seed=9", true, ""},
        {"sheet golden both.middle-vline.remove=1", true, ""},
        {"sheet golden left.paper.grey=3", false, "unknown side \"left\""},
        {"sheet golden front.margin.move=3", false, "unknown feature \"margin\""},
        {"sheet golden front.paper.shade=3", false, "unknown knob \"shade\""},
        {"sheet golden front.paper.grey=300", false, "a grey from 0 to 255"},
        {"sheet golden front.paper.remove=2", false, "is 0 or 1"},
        {"sheet golden paper=3", false, "SIDE.FEATURE.KNOB"},
        {"sheet golden front.paper.grey=x", false, "must be a number"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseScenario(std::string(c.line) + "\n", "k.scn");
        EXPECT_EQ(c.ok, r.ok) << c.line << ": " << r.error;
        if (!c.ok) {
            EXPECT_NE(std::string::npos, r.error.find(c.why)) << r.error;
        }
    }
}
