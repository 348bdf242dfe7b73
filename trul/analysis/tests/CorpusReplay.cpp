// Replays the checked-in fuzz corpus through the measurements and holds every input's results (counters, edges,
// range, working profiles) to the digests recorded for it. Native tree only: it reads the corpus by path.
//   trulanalysis.corpusreplay CORPUS_DIR RESULTS_FILE            compare; exit 1 on any difference
//   trulanalysis.corpusreplay CORPUS_DIR RESULTS_FILE --record   write the current code's digests
#include <dirent.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "AnalyzeSheetInput.h"
#include "ResultsDigest.h"

namespace {

// Skips every entry starting with '.', which covers "." and "..". Sorting fixes the order of the
// record file and of the report whatever order readdir returns. A directory that cannot be opened
// yields an empty list, which main reports as no corpus.
std::vector<std::string> CorpusFiles(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be read becomes an empty input and is still digested.
std::string DigestOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The working profiles are refilled before every input, because they go into the digest and
    // would otherwise carry over from the previous input.
    FillWorkingProfiles(31);
    AnalysisOutcome outcome;
    RunAnalysisInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &outcome);
    // The digest depends on the order of these Add calls. Changing it changes every recorded
    // digest, so the results file would have to be recorded again.
    ResultsDigest d;
    d.Add(outcome.margins);
    d.Add(outcome.result);
    d.AddCounters(outcome.stats);
    d.AddRecords(outcome.edges, outcome.range);
    d.AddWorkingProfiles();
    return d.Hex();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s CORPUS_DIR RESULTS_FILE [--record]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    // Recording happens only when "--record" is the third argument exactly; any other extra
    // argument means compare.
    const bool record = argc > 3 && strcmp(argv[3], "--record") == 0;
    const std::vector<std::string> names = CorpusFiles(dir);
    if (names.empty()) {
        fprintf(stderr, "no corpus in %s\n", dir.c_str());
        return 2;
    }

    if (record) {
        FILE* out = fopen(argv[2], "w");
        if (!out) return 2;
        // Writes one "name digest" line per corpus file, in sorted order, the same form the
        // compare step reads back.
        for (const std::string& name : names) fprintf(out, "%s %s\n", name.c_str(), DigestOf(dir + "/" + name).c_str());
        fclose(out);
        printf("recorded %zu inputs\n", names.size());
        return 0;
    }

    std::map<std::string, std::string> expected;
    std::ifstream results(argv[2]);
    std::string name, digest;
    while (results >> name >> digest) expected[name] = digest;
    int differing = 0;
    for (const std::string& n : names) {
        const std::string got = DigestOf(dir + "/" + n);
        // An input missing from the results file counts as differing and is shown as "(none)".
        // Recorded names with no corpus file are ignored.
        if (!expected.count(n) || expected[n] != got) {
            printf("%s: recorded %s, now %s\n", n.c_str(), expected.count(n) ? expected[n].c_str() : "(none)",
                   got.c_str());
            ++differing;
        }
    }
    printf("%zu inputs, %d differing\n", names.size(), differing);
    // Exits 1 on any difference; usage errors, an empty corpus and an unopenable record file exit
    // 2 earlier.
    return differing ? 1 : 0;
}
