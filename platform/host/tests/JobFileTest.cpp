// The host's job-file parser: a good job, and bad files rejected with the line named.
#include "JobFile.h"

#include <gtest/gtest.h>

namespace scanhost {
namespace {

// Covers a CRLF comment line, a blank line, a form name and a data path that hold blanks, a
// hexadecimal modelflags value and a field name with a blank in it.
TEST(JobFile, ReadsFormFieldsSheetsAndSettings)
{
    const char* text =
        "# barcode job\r\n"
        "form Barcode Test\n"
        "sheettype 4\n"
        "modelflags 0x400025\n"
        "resolution 240 300\n"
        "datapath C:\\data dir\n"
        "field 0 40 A VXR Header\n"
        "field 40 100 A LABEL1\n"
        "field 140 100 N LABEL2\n"
        "\n"
        "sheet\n"
        "LABEL1=  012345678905 \n"
        "LABEL2=A=B\n"
        "sheet\n";
    Job job;
    std::string error;
    ASSERT_TRUE(ParseJob(text, &job, &error)) << error;
    EXPECT_EQ(job.formName, "Barcode Test");
    EXPECT_EQ(job.sheetType, 4);
    EXPECT_EQ(job.modelFlags, 0x400025);
    EXPECT_EQ(job.resolution0, 240);
    EXPECT_EQ(job.resolution1, 300);
    EXPECT_EQ(job.dataPath, "C:\\data dir");
    ASSERT_EQ(job.fields.size(), 3u);
    EXPECT_EQ(job.fields[0].name, "VXR Header");
    EXPECT_EQ(job.fields[2].type, 'N');
    EXPECT_EQ(job.fields[2].offset, 140);
    EXPECT_EQ(job.recordLength, 242);  // the end of the last field and two more
    ASSERT_EQ(job.sheets.size(), 2u);
    ASSERT_EQ(job.sheets[0].texts.size(), 2u);
    EXPECT_EQ(job.sheets[0].texts[0].second, "  012345678905 ");  // verbatim, blanks kept
    EXPECT_EQ(job.sheets[0].texts[1].second, "A=B");              // only the first '=' separates
    EXPECT_TRUE(job.sheets[1].texts.empty());
}

// The largest 32-bit hex value is taken and comes back as -1, its bits kept through the unsigned
// cast.
TEST(JobFile, HexModelFlagsAboveIntRangeKeepTheirBits)
{
    Job job;
    std::string error;
    ASSERT_TRUE(ParseJob("modelflags 0xFFFFFFFF\n", &job, &error)) << error;
    EXPECT_EQ(job.modelFlags, -1);
}

struct BadJob {
    const char* text;
    const char* message;  // the start of the error
};

class BadJobs : public ::testing::TestWithParam<BadJob> {};

// Each bad text has to fail, and the error has to begin with the expected message.
TEST_P(BadJobs, AreRejectedNamingTheLine)
{
    Job job;
    std::string error;
    EXPECT_FALSE(ParseJob(GetParam().text, &job, &error));
    // rfind with position 0 can only match at the start, so this is a starts-with test.
    EXPECT_EQ(error.rfind(GetParam().message, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadJobs,
    ::testing::Values(BadJob{"form A\nbogus 1\n", "line 2: unknown statement \"bogus\""},
                      BadJob{"field 0 10 A F\nsheet\nG=1\n", "line 3: no field named \"G\""},
                      BadJob{"field 0 3 A F\nsheet\nF=1234\n", "line 3: text of 4 characters is longer"},
                      BadJob{"field 0 3 A F\nF=1\n", "line 2: field text before the first sheet"},
                      BadJob{"field x 3 A F\n", "line 1: field needs an offset"},
                      BadJob{"field 0 0 A F\n", "line 1: field needs a length"},
                      BadJob{"field 0 3 AB F\n", "line 1: field needs a one-letter type"},
                      BadJob{"field 0 3 A\n", "line 1: field needs a name"},
                      BadJob{"field 0 3 A 0123456789012345678901234567890123456789\n", "line 1: field name longer"},
                      BadJob{"record 2000000\n", "line 1: record needs a length"},
                      BadJob{"record 50\n\nfield 45 10 A F\n", "line 3: field \"F\" runs past the record"},
                      BadJob{"resolution 200\n", "line 1: resolution needs two numbers"},
                      BadJob{"sheet 2\n", "line 1: sheet takes nothing"},
                      BadJob{"sheettype 99999999999\n", "line 1: sheettype needs a number"}));

}  // namespace
}  // namespace scanhost

namespace scanhost {
namespace {

// EXAMPLE_JOB is the path of the example job file: seven fields and three sheets.
TEST(JobFile, TheExampleJobReads)
{
    Job job;
    std::string error;
    ASSERT_TRUE(LoadJobFile(EXAMPLE_JOB, &job, &error)) << error;
    EXPECT_EQ(job.fields.size(), 7u);
    ASSERT_EQ(job.sheets.size(), 3u);
    // Leading blanks of a text survive a file load; a line "NAME=" with nothing after the '='
    // gives the empty text expected for the fifth entry.
    EXPECT_EQ(job.sheets[2].texts[0].second, "  012345678905");
    EXPECT_EQ(job.sheets[2].texts[4].second, "");
}

TEST(JobFile, AMissingFileIsNamed)
{
    Job job;
    std::string error;
    EXPECT_FALSE(LoadJobFile("no-such-job-file.job", &job, &error));
    // A file that cannot be opened gives a message with the path but no line number.
    EXPECT_EQ(error, "no-such-job-file.job: cannot be read");
}

}  // namespace
}  // namespace scanhost
