// One fuzz input through the measurements: the input's bytes choose the scanner state, the image, the page
// margins and the status words, then AcquirePageMargins and AnalyzeSheet run; inputs whose first byte is odd
// go through the statistics record and its report pages instead.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "SheetChecks.h"

struct AnalysisOutcome {
    int margins = 0;     // AcquirePageMargins
    int result = 0;      // AnalyzeSheet
    SheetStats stats{};  // the pass record (the statistics path: the accumulated total)
    LineDistRange range{};
    SheetEdges edges;
};

// outcome may be null.
void RunAnalysisInput(const uint8_t* data, size_t size, AnalysisOutcome* outcome);
