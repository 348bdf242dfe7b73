// Test support: two sheet image buffers wired into the scanner state, a rendered sheet in buffer 1 or 2, and a
// page-margins fake that answers with the rendered sheet's margins.
#pragma once

#include <string>
#include <vector>

#include "SheetChecks.h"
#include "SheetRender.h"

class SheetBench {
public:
    SheetBench();
    ~SheetBench();

    // Sets mode, spectrum and heads in the scanner state (family 7700x unless orbital is set).
    void Configure(int mode, int spectrum, int headMode = 0, bool orbital = false);

    // Draws the sheet into the buffer (1 or 2) and records its margins and rows for the fake link.
    void Render(const SheetSpec& spec, int buffer = 1);

    // AcquirePageMargins then AnalyzeSheet on the buffer; margins failures give 0 without analysis.
    int Analyze(int buffer = 1);

    SheetStats stats;
    LineDistRange range;
    SheetEdges edges;

    // Calls the fake link saw: head numbers in order.
    static std::vector<int> s_headsAsked;
    static SheetMargins s_margins[2][2];  // [buffer index][head]
    static int s_status;                  // status word the fake returns

    static int FLXAPI FakeGetPageMargins(int buffer, int head, int* trailing, int* leading, int* guide, int* outboard);

private:
    // Shared by every bench of the test program: each Render overwrites all of its buffer.
    static std::vector<unsigned char> s_buffers[2];
};

// The golden sheet of the mode and spectrum: no knob moved.
SheetSpec GoldenSpec(int mode, int spectrum, int headMode = 0);

// Names of the counters that are not zero, "name=value" joined by blanks; "" when all are zero.
std::string NonZeroCounters(const SheetStats& stats);
