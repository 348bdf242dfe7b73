// A 64-bit digest (FNV-1a) of everything a sheet analysis leaves behind: the result, every counter, the edges,
// the line-distance range and all twelve working profiles. Recorded digests hold the measurements to their
// values bit for bit while their code changes.
#pragma once

#include <stdint.h>

#include <string>

#include "SheetChecks.h"

class ResultsDigest {
public:
    void Add(int64_t value);
    void Add(const int* values, int count);
    void AddCounters(const SheetStats& stats);  // sheets counted and in error, mode counts, every side counter
    void AddRecords(const SheetEdges& edges, const LineDistRange& range);
    void AddWorkingProfiles();
    uint64_t Value() const { return m_value; }
    std::string Hex() const;

private:
    uint64_t m_value = 1469598103934665603ull;
};

// Fills every working profile with a pattern that depends on `seed`, so stale samples are the same every run.
void FillWorkingProfiles(int seed);
