/*
 * These routines compute the profile reductions and define the program's working profile pairs.
 * ReduceProfile runs in a fixed order: the outlier filter writes the filtered samples, then the
 * min/max and the end means are read from those filtered samples. FilterProfile keeps a rolling
 * ring of recent raw samples with a running sum, so each sample costs one division.
 */
#include "Profile.h"

#include <stdlib.h>

#include <vector>

ProfilePair g_aWorkingProfiles[WORKING_PROFILE_COUNT];

int ProfilePosition(const ProfileStats& stats)
{
    // For example, firstMean 100 and lastMean 103 give (100 + 103 + 1) / 2 = 102; the 64-bit sum
    // cannot overflow.
    return (int)(((int64_t)stats.firstMean + stats.lastMean + 1) / 2);
}

int ProfileSkew(const ProfileStats& stats)
{
    const int64_t d = (int64_t)stats.firstMean - stats.lastMean;
    return (int)(d < 0 ? -d : d);
}

int ProfileSpread(const ProfileStats& stats)
{
    return (int)((int64_t)stats.largest - stats.smallest);
}

void CopySamples(int start, const int* source, int* destination, int count)
{
    for (int k = 0; k < count; ++k) destination[k] = source[start + k];
}

int RoundedMean(const int* values, int count)
{
    int64_t sum = 0;
    for (int k = 0; k < count; ++k) sum += values[k];
    // For example, the values 1, 2 and 2 give (5 + 1) / 3 = 2.
    return (int)((sum + count / 2) / count);
}

void ProfileMinMax(int first, int end, int& smallest, int& largest, const int* profile)
{
    // These start values survive unchanged when the range is empty.
    smallest = 5000;
    largest = 0;
    for (int i = first; i < end; ++i) {
        if (profile[i] < smallest) smallest = profile[i];
        if (profile[i] > largest) largest = profile[i];
    }
}

int ProfileEndMeans(int first, int end, int& firstMean, int& lastMean, const int* profile)
{
    int64_t head = 0, tail = 0;
    for (int k = 0; k < 16; ++k) {
        head += profile[first + k];
        tail += profile[end - 16 + k];
    }
    // Adding 8 before dividing by 16 rounds a non-negative sum to the nearest integer.
    firstMean = (int)((head + 8) / 16);
    lastMean = (int)((tail + 8) / 16);
    return lastMean;
}

void FilterProfile(int first, int end, const int* raw, int* filtered, int window)
{
    if (window < 1 || (int64_t)end - first < window) return;

    // The ring lives on the stack for the windows the finders use; a larger caller window gets a heap ring.
    int local[160];
    std::vector<int> heap;
    int* ring = local;
    if (window > 160) {
        heap.resize(window);
        ring = heap.data();
    }

    CopySamples(first, raw, ring, window);
    // The first accepted value is the mean of the first window, so a leading outlier is replaced
    // by that mean.
    int last = RoundedMean(ring, window);
    // The ring's sum follows each replaced slot, so the rounded mean of the whole ring costs one division a line.
    int64_t sum = 0;
    for (int k = 0; k < window; ++k) sum += ring[k];
    int slot = 0;
    for (int i = first; i < end; ++i) {
        const int m = (int)((sum + window / 2) / window);  // RoundedMean(ring, window)
        const int d = raw[i];
        // For example, with a ring mean of 50, a sample of 52 is accepted, but 53 repeats the last
        // accepted value. The raw sample still enters the ring, so a lasting step moves the mean
        // until it is accepted.
        if ((int64_t)m - 2 <= d && d <= (int64_t)m + 2) last = d;
        filtered[i] = last;
        // The ring starts holding raw[first .. first + window − 1], so the first window steps
        // write each slot back unchanged.
        sum += (int64_t)d - ring[slot];
        ring[slot] = d;
        if (++slot == window) slot = 0;
    }
}

bool ProfileRangeUsable(int first, int end, int window)
{
    const int64_t count = (int64_t)end - first;
    // The count is 64-bit so end − first cannot overflow.
    return first >= 0 && end <= PROFILE_LENGTH && window >= 1 && count >= window && count >= 16;
}

void ReduceProfile(int first, int end, const int* raw, int* filtered, int window, ProfileStats& stats)
{
    FilterProfile(first, end, raw, filtered, window);
    ProfileMinMax(first, end, stats.smallest, stats.largest, filtered);
    ProfileEndMeans(first, end, stats.firstMean, stats.lastMean, filtered);
}
