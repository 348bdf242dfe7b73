/*
 * Folds a sheet analysis's outcome into a 64-bit FNV-1a hash, byte by byte, so any change to a
 * counter, edge, range or profile sample changes the hex digest.
 */
#include "ResultsDigest.h"

#include <stdio.h>

#include "Profile.h"

void ResultsDigest::Add(int64_t value)
{
    // Negative ints sign-extend on the way in, so -1 feeds eight 0xFF bytes, lowest byte first.
    uint64_t v = (uint64_t)value;
    for (int k = 0; k < 8; ++k) {
        m_value ^= (v >> (8 * k)) & 0xFF;
        m_value *= 1099511628211ull;
    }
}

void ResultsDigest::Add(const int* values, int count)
{
    for (int k = 0; k < count; ++k) Add(values[k]);
}

void ResultsDigest::AddCounters(const SheetStats& stats)
{
    Add(stats.sheets_scanned);
    Add(stats.sheets_in_error);
    Add(stats.omr_red_errors);
    Add(stats.omr_ir_errors);
    Add(stats.image_red_errors);
    Add(stats.image_ir_errors);
    // Side counters follow the table's order, front then back for each row.
    for (const SideCounterRow& row : g_aSideCounterRows) {
        Add(stats.*row.front);
        Add(stats.*row.back);
    }
}

void ResultsDigest::AddRecords(const SheetEdges& edges, const LineDistRange& range)
{
    // Field order is part of the digest; reordering changes every recorded value.
    const int values[] = {edges.fs_trail,        edges.fs_lead,     edges.fs_guide,    edges.fs_guide_spread,
                          edges.fs_outboard,     edges.bs_trail,    edges.bs_lead,     edges.bs_guide,
                          edges.bs_guide_spread, edges.bs_outboard, range.fs_dist_min, range.fs_dist_max,
                          range.bs_dist_min,     range.bs_dist_max};
    Add(values, (int)(sizeof(values) / sizeof(values[0])));
}

void ResultsDigest::AddWorkingProfiles()
{
    for (const ProfilePair& pair : g_aWorkingProfiles) {
        Add(pair.raw, PROFILE_LENGTH);
        Add(pair.filtered, PROFILE_LENGTH);
    }
}

std::string ResultsDigest::Hex() const
{
    char text[24];
    snprintf(text, sizeof(text), "%016llx", (unsigned long long)m_value);
    return text;
}

void FillWorkingProfiles(int seed)
{
    int k = seed;
    for (ProfilePair& pair : g_aWorkingProfiles)
        for (int i = 0; i < PROFILE_LENGTH; ++i) {
            // Raw samples run -1000 to -1996 and filtered ones -3000 to -3990, so entries the
            // analysis leaves untouched are distinctive and repeat every run.
            pair.raw[i] = -1000 - (k++ % 997);
            pair.filtered[i] = -3000 - (k++ % 991);
        }
}
