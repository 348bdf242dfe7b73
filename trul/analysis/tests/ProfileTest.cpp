// The profile arithmetic and the outlier filter.
#include <gtest/gtest.h>

#include <vector>

#include "Profile.h"

TEST(Profile, RoundedMeanRoundsHalfUp)
{
    const int a[] = {1, 2};
    EXPECT_EQ(2, RoundedMean(a, 2));  // (3 + 1) / 2
    const int b[] = {1, 1, 2};
    EXPECT_EQ(1, RoundedMean(b, 3));  // (4 + 1) / 3
    const int c[] = {7};
    EXPECT_EQ(7, RoundedMean(c, 1));
}

TEST(Profile, CopySamplesFromAnOffset)
{
    const int source[] = {0, 1, 2, 3, 4, 5};
    int destination[3] = {};
    CopySamples(2, source, destination, 3);
    EXPECT_EQ(2, destination[0]);
    EXPECT_EQ(4, destination[2]);
}

TEST(Profile, EndMeansPositionAndSkew)
{
    std::vector<int> profile(100, 0);
    for (int i = 10; i < 26; ++i) profile[i] = 10;
    for (int i = 26; i < 44; ++i) profile[i] = 99;  // the middle does not count
    for (int i = 44; i < 60; ++i) profile[i] = 11;
    ProfileStats s;
    EXPECT_EQ(11, ProfileEndMeans(10, 60, s.firstMean, s.lastMean, profile.data()));
    EXPECT_EQ(10, s.firstMean);
    EXPECT_EQ(11, s.lastMean);
    EXPECT_EQ(11, ProfilePosition(s));  // (10 + 11 + 1) / 2
    EXPECT_EQ(1, ProfileSkew(s));
    // (16 * 10 + 15 + 8) / 16 rounds 10.94 up to 11; (16 * 10 + 7 + 8) / 16 = 10.44 stays 10; 10.5 goes up.
    profile[25] = 25;
    ProfileEndMeans(10, 60, s.firstMean, s.lastMean, profile.data());
    EXPECT_EQ(11, s.firstMean);
    profile[25] = 17;
    ProfileEndMeans(10, 60, s.firstMean, s.lastMean, profile.data());
    EXPECT_EQ(10, s.firstMean);
    profile[25] = 18;
    profile[44] = 19;  // last mean: (16 * 11 + 8 + 8) / 16 = 12
    ProfileEndMeans(10, 60, s.firstMean, s.lastMean, profile.data());
    EXPECT_EQ(11, s.firstMean);
    EXPECT_EQ(12, s.lastMean);
}

TEST(Profile, MinMaxOverARangeAndEmpty)
{
    const int profile[] = {9, 4, 7, 12, 3};
    int smallest = 0, largest = 0;
    ProfileMinMax(1, 4, smallest, largest, profile);
    EXPECT_EQ(4, smallest);
    EXPECT_EQ(12, largest);
    ProfileMinMax(2, 2, smallest, largest, profile);
    EXPECT_EQ(5000, smallest);
    EXPECT_EQ(0, largest);
}

TEST(Profile, FilterKeepsAFlatProfile)
{
    std::vector<int> raw(200, 100), filtered(200, -1);
    FilterProfile(0, 200, raw.data(), filtered.data(), 80);
    for (int v : filtered) EXPECT_EQ(100, v);
}

TEST(Profile, FilterDropsAnIsolatedSpike)
{
    std::vector<int> raw(300, 100), filtered(300, -1);
    raw[150] = 110;
    FilterProfile(0, 300, raw.data(), filtered.data(), 80);
    EXPECT_EQ(100, filtered[150]);
    for (int v : filtered) EXPECT_EQ(100, v);
}

TEST(Profile, FilterAcceptsWithinTwoOfTheMeanBothWays)
{
    // A flat profile at 100 with single samples below and above: 98 and 102 are accepted, 97 and 103 are not,
    // and a downward spike of 10 never reaches the filtered profile.
    std::vector<int> raw(400, 100), filtered(400, -1);
    raw[100] = 98;
    raw[150] = 97;
    raw[200] = 102;
    raw[250] = 103;
    raw[300] = 90;
    FilterProfile(0, 400, raw.data(), filtered.data(), 80);
    EXPECT_EQ(98, filtered[100]);
    EXPECT_EQ(100, filtered[150]);
    EXPECT_EQ(102, filtered[200]);
    EXPECT_EQ(100, filtered[250]);
    EXPECT_EQ(100, filtered[300]);
    EXPECT_EQ(100, filtered[301]);
}

TEST(Profile, FilterHoldsAStepUntilTheMeanFollows)
{
    // 100 for 200 lines, then 110. With a ring of 80 the rounded mean reaches 108 (within 2 of 110) once 60 of
    // the 80 samples are 110: (60 * 110 + 20 * 100 + 40) / 80 = 108; with 59 it is 107.
    const int window = 80;
    std::vector<int> raw(400, 100), filtered(400, -1);
    for (int i = 200; i < 400; ++i) raw[i] = 110;
    FilterProfile(0, 400, raw.data(), filtered.data(), window);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(100, filtered[i]) << i;
    // Line i sees the ring of lines i - 80 .. i - 1; it holds k = i - 200 samples of 110.
    int firstFollowed = -1;
    for (int i = 200; i < 400; ++i) {
        if (filtered[i] == 110) {
            firstFollowed = i;
            break;
        }
        EXPECT_EQ(100, filtered[i]) << i;
    }
    EXPECT_EQ(260, firstFollowed);
    for (int i = firstFollowed; i < 400; ++i) EXPECT_EQ(110, filtered[i]) << i;
}

TEST(Profile, FilterStartsFromTheMeanOfTheFirstWindow)
{
    // Every sample is an outlier against the rounded mean of the ring (5): the first window's mean stands in.
    std::vector<int> raw = {0, 10, 0, 10, 0, 10, 0, 10};
    std::vector<int> filtered(raw.size(), -1);
    FilterProfile(0, (int)raw.size(), raw.data(), filtered.data(), 4);
    for (int v : filtered) EXPECT_EQ(5, v);
}

TEST(Profile, FilterWritesNothingForARangeShorterThanItsWindow)
{
    std::vector<int> raw(10, 3), filtered(10, -1);
    FilterProfile(0, 10, raw.data(), filtered.data(), 11);
    for (int v : filtered) EXPECT_EQ(-1, v);
    EXPECT_FALSE(ProfileRangeUsable(0, 10, 11));
    EXPECT_FALSE(ProfileRangeUsable(0, 15, 1));  // fewer than 16 lines
    EXPECT_TRUE(ProfileRangeUsable(0, 16, 16));
    EXPECT_FALSE(ProfileRangeUsable(-1, 100, 80));
    EXPECT_FALSE(ProfileRangeUsable(4900, PROFILE_LENGTH + 1, 1));
}
