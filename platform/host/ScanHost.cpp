// ScanHost: runs a job file through a user-exit library, as the suite's scanning host would.
//   ScanHost <user exit library> <job file>
// The exit's request flags are printed after every gate; exit code 0 after a run, 1 for a bad command line or
// job file, 2 when the library or the scanner link cannot be used.
#include "ScanRun.h"

#include <stdio.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: ScanHost <user exit library> <job file>\n");
        return 1;
    }
    scanhost::Job job;
    std::string error;
    if (!scanhost::LoadJobFile(argv[2], &job, &error)) {
        fprintf(stderr, "ScanHost: %s\n", error.c_str());
        return 1;
    }
    FLXDATA* linkData = nullptr;
    FlxGetFLXDATA(&linkData, 0);
    if (linkData == nullptr) {
        fprintf(stderr, "ScanHost: the scanner link gave no data block\n");
        return 2;
    }
    scanhost::ScanRun run(job, linkData);
    if (!run.Load(argv[1], &error)) {
        fprintf(stderr, "ScanHost: %s\n", error.c_str());
        return 2;
    }
    const scanhost::RunSummary summary = run.Run([](const scanhost::GateReport& report) {
        if (report.sheet != 0) printf("gate %d, sheet %d: flags 0x%X\n", report.gate, report.sheet, report.flags);
        else
            printf("gate %d: flags 0x%X\n", report.gate, report.flags);
        fflush(stdout);
    });
    printf("shell version %d.%d; %d sheet(s) fed%s\n", summary.shellMajor, summary.shellMinor, summary.sheetsFed,
           summary.stopped ? "; the user exit stopped scanning" : "");
    return 0;
}
