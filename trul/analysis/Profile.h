// Profiles (one sample per scan line) and the operations that reduce them: the outlier filter, the smallest and
// largest sample, the means of the first and last 16 samples. Signed 32-bit results, divisions truncate.
#pragma once

#include "SheetImage.h"

// What the reduction of a filtered profile yields.
struct ProfileStats {
    int smallest = 5000;
    int largest = 0;
    int firstMean = 0;  // mean of the first 16 samples
    int lastMean = 0;   // mean of the last 16 samples
};

// (firstMean + lastMean + 1) / 2
int ProfilePosition(const ProfileStats& stats);
// |firstMean - lastMean|
int ProfileSkew(const ProfileStats& stats);
// largest - smallest (the guide edges' skew)
int ProfileSpread(const ProfileStats& stats);

// destination[k] = source[start + k] for k = 0 .. count - 1.
void CopySamples(int start, const int* source, int* destination, int count);

// (sum + count / 2) / count; count >= 1.
int RoundedMean(const int* values, int count);

// smallest = 5000, largest = 0, then lowered / raised over profile[first .. end - 1].
void ProfileMinMax(int first, int end, int& smallest, int& largest, const int* profile);

// firstMean over profile[first .. first + 15], lastMean over profile[end - 16 .. end - 1]; returns lastMean.
// The range must hold at least 16 samples.
int ProfileEndMeans(int first, int end, int& firstMean, int& lastMean, const int* profile);

// Outlier filter: writes filtered[first .. end - 1]. A sample more than 2 away from the rounded mean of the ring
// of the last `window` raw samples is replaced by the last accepted one. Needs window >= 1 and
// end - first >= window; otherwise it writes nothing.
void FilterProfile(int first, int end, const int* raw, int* filtered, int window);

// The profile lengths a finder needs: at least the filter window and at least 16 lines.
bool ProfileRangeUsable(int first, int end, int window);

// Filter, then min/max and end means of the filtered range. The range must be usable.
void ReduceProfile(int first, int end, const int* raw, int* filtered, int window, ProfileStats& stats);

// A raw and a filtered profile.
struct ProfilePair {
    int raw[PROFILE_LENGTH];
    int filtered[PROFILE_LENGTH];
};

// The twelve working profiles, a pair per feature group and side, held for the life of the program.
enum WorkingProfile {
    PROFILE_FRONT_EDGES,
    PROFILE_BACK_EDGES,
    PROFILE_FRONT_HLINES,
    PROFILE_BACK_HLINES,
    PROFILE_FRONT_VLINES,
    PROFILE_BACK_VLINES,
    WORKING_PROFILE_COUNT
};
extern ProfilePair g_aWorkingProfiles[WORKING_PROFILE_COUNT];
