/*
 * Parses the host's job text into a Job, one line at a time through Parser. ParseJob resets the
 * Job, numbers lines from 1 and stops at the first line that Parser::Line rejects. After the last
 * line, Finish supplies the default record length and checks that every field fits the record.
 * LoadJobFile reads the whole file in binary and puts the path in front of any parse error. Every
 * error message starts with "line N: ", where N is the line at fault.
 */
#include "JobFile.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace scanhost {

namespace {

// The longest record and field texts the host builds (the shell's positions are ints; this keeps a job
// file from asking for absurd amounts of memory).
const long long kMaxRecordLength = 1 << 20;
// The int range; sheettype and gatevalue must lie within it.
const long long kIntLow = -2147483647LL - 1;
const long long kIntHigh = 2147483647LL;
// Longest field name accepted; the error text in Field repeats the number.
const size_t kMaxFieldName = 39;

std::string Trim(const std::string& text)
{
    // Blanks, tabs and carriage returns count as space; a line made only of these trims to empty.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool ParseNumber(const std::string& word, long long low, long long high, int* value)
{
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // Base 0 makes strtoll take a 0x prefix as hexadecimal and a leading 0 as octal; errno catches
    // values outside the long long range.
    const long long number = std::strtoll(word.c_str(), &end, 0);
    // The whole word must be used, so "12x" fails, as do values outside [low, high].
    if (errno != 0 || end == nullptr || *end != '\0' || number < low || number > high) return false;
    *value = static_cast<int>(static_cast<unsigned int>(number));
    return true;
}

std::string Lower(std::string text)
{
    // Only ASCII A to Z are lowered; keywords are matched without regard to case.
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

class Parser {
public:
    explicit Parser(Job* job) : m_job(job) {}

    bool Line(int number, std::string raw, std::string* error)
    {
        m_line = number;
        m_error = error;
        // Drops the CR of a CRLF line so it is not part of a field text.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string text = Trim(raw);
        if (text.empty() || text[0] == '#') return true;

        std::istringstream words(text);
        std::string keyword;
        words >> keyword;
        const std::string key = Lower(keyword);
        std::string rest;
        std::getline(words, rest);
        rest = Trim(rest);

        // A field text: everything after the first '=' is the text, blanks included.
        const size_t equals = raw.find('=');
        // A keyword line holding '=', such as "datapath a=b", stays a statement; any other first
        // word makes the line a field text.
        if (equals != std::string::npos && !IsKeyword(key))
            return FieldText(Trim(raw.substr(0, equals)), raw.substr(equals + 1));

        if (key == "form") return NonEmpty(rest, "form needs a name") && Set(&m_job->formName, rest);
        if (key == "record")
            return Number(rest, 1, kMaxRecordLength, &m_job->recordLength, "record needs a length from 1 to 1048576");
        if (key == "sheettype") return Number(rest, kIntLow, kIntHigh, &m_job->sheetType, "sheettype needs a number");
        if (key == "modelflags")
            return Number(rest, kIntLow, 0xFFFFFFFFLL, &m_job->modelFlags, "modelflags needs a number");
        if (key == "gatevalue") return Number(rest, kIntLow, kIntHigh, &m_job->gateValue, "gatevalue needs a number");
        // An empty path is accepted.
        if (key == "datapath") return Set(&m_job->dataPath, rest);
        if (key == "resolution") return Resolution(rest);
        if (key == "field") return Field(rest);
        if (key == "sheet") {
            if (!rest.empty()) return Fail("sheet takes nothing after it");
            JobSheet sheet;
            sheet.line = number;
            m_job->sheets.push_back(sheet);
            return true;
        }
        return Fail("unknown statement \"" + keyword + "\"");
    }

    bool Finish(std::string* error)
    {
        m_error = error;
        int end = 0;
        // end becomes the largest offset + length among the fields, 0 when there are none.
        for (const JobField& f : m_job->fields) end = f.offset + f.length > end ? f.offset + f.length : end;
        // recordLength is 0 only when no record statement was given, since Number requires at
        // least 1; fields ending at 240 give a record of 242.
        if (m_job->recordLength == 0) m_job->recordLength = end + 2;
        for (const JobField& f : m_job->fields) {
            // The check runs against the given length or the default, and the error names the
            // field's own line, not the last line read.
            if (f.offset + f.length > m_job->recordLength) {
                *error = "line " + std::to_string(f.line) + ": field \"" + f.name + "\" runs past the record of " +
                         std::to_string(m_job->recordLength) + " bytes";
                return false;
            }
        }
        return true;
    }

private:
    static bool IsKeyword(const std::string& key)
    {
        static const char* const kKeys[] = {"form",       "record",   "field",     "sheettype", "modelflags",
                                            "resolution", "datapath", "gatevalue", "sheet"};
        for (const char* k : kKeys)
            if (key == k) return true;
        return false;
    }

    bool Fail(const std::string& message)
    {
        *m_error = "line " + std::to_string(m_line) + ": " + message;
        return false;
    }

    bool NonEmpty(const std::string& text, const char* message) { return text.empty() ? Fail(message) : true; }

    static bool Set(std::string* target, const std::string& value)
    {
        *target = value;
        return true;
    }

    bool Number(const std::string& word, long long low, long long high, int* value, const char* message)
    {
        return ParseNumber(word, low, high, value) ? true : Fail(message);
    }

    bool Resolution(const std::string& rest)
    {
        std::istringstream words(rest);
        std::string a, b, extra;
        words >> a >> b >> extra;
        // A third word, or a missing or out-of-range number, fails the whole statement; if the
        // first number was good, resolution0 may already have been written.
        if (!extra.empty() || !ParseNumber(a, 1, 100000, &m_job->resolution0) ||
            !ParseNumber(b, 1, 100000, &m_job->resolution1))
            return Fail("resolution needs two numbers from 1 to 100000");
        return true;
    }

    bool Field(const std::string& rest)
    {
        std::istringstream words(rest);
        std::string offset, length, type;
        words >> offset >> length >> type;
        std::string name;
        std::getline(words, name);
        name = Trim(name);
        JobField field;
        // Offset and length are each capped near kMaxRecordLength, so their sum cannot overflow an
        // int in Finish.
        if (!ParseNumber(offset, 0, kMaxRecordLength - 1, &field.offset)) return Fail("field needs an offset from 0");
        if (!ParseNumber(length, 1, kMaxRecordLength, &field.length)) return Fail("field needs a length from 1");
        if (type.size() != 1) return Fail("field needs a one-letter type");
        if (name.empty()) return Fail("field needs a name");
        if (name.size() > kMaxFieldName) return Fail("field name longer than 39 characters");
        if (name.find('=') != std::string::npos) return Fail("field name must not hold '='");
        // The field list is fixed before any sheet, so every sheet's record shares one layout.
        if (!m_job->sheets.empty()) return Fail("fields come before the first sheet");
        field.type = type[0];
        field.line = m_line;
        field.name = name;
        m_job->fields.push_back(field);
        return true;
    }

    bool FieldText(const std::string& name, const std::string& text)
    {
        // A field text needs a sheet to belong to.
        if (m_job->sheets.empty()) return Fail("field text before the first sheet");
        const JobField* field = nullptr;
        // Field does not reject duplicate names; here the first field declared with the name is
        // the one matched.
        for (const JobField& f : m_job->fields) {
            if (f.name == name) {
                field = &f;
                break;
            }
        }
        if (field == nullptr) return Fail("no field named \"" + name + "\"");
        // The length is counted in bytes of the verbatim text; an empty text is allowed.
        if (static_cast<long long>(text.size()) > field->length)
            return Fail("text of " + std::to_string(text.size()) + " characters is longer than field \"" + name +
                        "\" (" + std::to_string(field->length) + ")");
        m_job->sheets.back().texts.emplace_back(name, text);
        return true;
    }

    Job* m_job;
    int m_line = 0;
    std::string* m_error = nullptr;
};

}  // namespace

bool ParseJob(const std::string& text, Job* job, std::string* error)
{
    *job = Job();
    Parser parser(job);
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Line numbers count every line, blank and comment lines too, so the numbers in messages
        // match the file.
        if (!parser.Line(++number, line, error)) return false;
    }
    return parser.Finish(error);
}

bool LoadJobFile(const std::string& path, Job* job, std::string* error)
{
    // Binary mode keeps the CRs, and Line strips them itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (ParseJob(text.str(), job, error)) return true;
    *error = path + ", " + *error;
    return false;
}

}  // namespace scanhost
