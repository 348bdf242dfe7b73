// The scanning host's job description: a small text file with the form's fields and, per sheet, the field
// texts. One statement a line; '#' starts a comment line. Keywords:
//   form <name>                      the form's name
//   record <length>                  the data record's length (default: the end of the last field + 2)
//   field <offset> <length> <type> <name>   a field: 0-based offset, length, type letter, name (may hold blanks)
//   sheettype <n>  modelflags <n>  resolution <side 0> <side 1>  datapath <path>  gatevalue <n>
//   sheet                            starts the next sheet
//   <field name>=<text>              the text of a field of the current sheet, verbatim after '='
// Numbers are decimal or 0x-prefixed hexadecimal.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace scanhost {

struct JobField {
    std::string name;
    char type = 'A';
    int offset = 0;
    int length = 0;
    int line = 0;  // where the job file declares it
};

struct JobSheet {
    int line = 0;                                            // the "sheet" line
    std::vector<std::pair<std::string, std::string>> texts;  // field name, text
};

struct Job {
    std::string formName = "FORM1";
    int recordLength = 0;
    std::vector<JobField> fields;
    std::vector<JobSheet> sheets;
    int sheetType = 0;
    int modelFlags = 0;
    int resolution0 = 200;
    int resolution1 = 200;
    int gateValue = 0;
    std::string dataPath;
};

// Parses a job; false with a message naming the line ("line 7: ...") on the first error.
bool ParseJob(const std::string& text, Job* job, std::string* error);
// Reads and parses a job file; the message names the file as well.
bool LoadJobFile(const std::string& path, Job* job, std::string* error);

}  // namespace scanhost
