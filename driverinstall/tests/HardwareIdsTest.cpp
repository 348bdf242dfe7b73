// Splitting and searching hardware-id lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "HardwareIds.h"

namespace {

// A malloc'ed multi-string buffer, as SplitMultiSz takes it.
wchar_t* MultiSz(const std::vector<std::wstring>& strings)
{
    // Starts at 2 so that even an empty list ends in two nulls. Each string then adds its length
    // plus its terminator; {"ONE"} gives 2 + 4 = 6 characters.
    size_t chars = 2;
    for (const auto& s : strings) chars += s.size() + 1;
    // calloc zero-fills the buffer, so the closing empty string needs no explicit write.
    auto buffer = static_cast<wchar_t*>(std::calloc(chars, sizeof(wchar_t)));
    wchar_t* p = buffer;
    for (const auto& s : strings) {
        // The copy includes each string's terminator, which separates it from the next.
        std::wmemcpy(p, s.c_str(), s.size() + 1);
        p += s.size() + 1;
    }
    return buffer;
}

TEST(SplitMultiSz, GivesEveryStringInOrderAndEndsWithNull)
{
    // The cases are an empty list, one string, and three strings; each must come back in order,
    // followed by a null entry.
    const std::vector<std::vector<std::wstring>> cases = {{},
                                                          {L"ONE"},
                                                          {L"USB\\VID_0403&PID_6001&REV_0600",
                                                           L"USB\\VID_0403&PID_6001", L"X"}};
    for (const auto& strings : cases) {
        HardwareIdList ids = SplitMultiSz(MultiSz(strings));
        ASSERT_NE(ids, nullptr);
        size_t i = 0;
        for (; ids[i]; ++i) {
            // Fails before strings[i] could be read out of range when the split list is longer
            // than expected.
            ASSERT_LT(i, strings.size());
            EXPECT_EQ(std::wstring(ids[i]), strings[i]);
        }
        EXPECT_EQ(i, strings.size());
        FreeHardwareIds(ids);
    }
}

TEST(SplitMultiSz, StopsAtTheFirstEmptyString)
{
    // The literal adds its own final null, so text holds A, 0, 0, B, 0, 0. sizeof gives bytes,
    // hence the division when copying characters into a malloc'ed buffer.
    wchar_t text[] = L"A\0\0B\0";  // "A", then an empty string: "B" is not part of the list
    auto buffer = static_cast<wchar_t*>(std::malloc(sizeof text));
    std::wmemcpy(buffer, text, sizeof text / sizeof(wchar_t));
    HardwareIdList ids = SplitMultiSz(buffer);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(std::wstring(ids[0]), L"A");
    EXPECT_EQ(ids[1], nullptr);
    FreeHardwareIds(ids);
}

TEST(HardwareIdsContain, MatchesAnywhereInAnyStringIgnoringCase)
{
    struct Case {
        std::vector<std::wstring> ids;
        const wchar_t* wanted;
        bool found;
    };
    // A match may sit anywhere inside one string and ignores case. A shorter product number, an id
    // split across two strings, or an empty list must not match.
    const Case cases[] = {
        {{L"USB\\VID_0403&PID_6001&REV_0600"}, L"USB\\VID_0403&PID_6001", true},
        {{L"usb\\vid_0403&pid_6001&rev_0600"}, L"USB\\VID_0403&PID_6001", true},
        {{L"OTHER", L"FTDIBUS\\COMPORT&VID_0403&PID_6001"}, L"FTDIBUS\\COMPORT&VID_0403&PID_6001", true},
        {{L"ftdibus\\comport&vid_0403&pid_6001"}, L"FTDIBUS\\COMPORT&VID_0403&PID_6001", true},
        {{L"USB\\VID_0403&PID_6010"}, L"USB\\VID_0403&PID_6001", false},
        {{L"USB\\VID_0403&PID_600"}, L"USB\\VID_0403&PID_6001", false},
        {{L"USB\\VID_0403", L"&PID_6001"}, L"USB\\VID_0403&PID_6001", false},
        {{}, L"USB\\VID_0403&PID_6001", false},
    };
    // The case index is streamed into the failure message, since the cases carry no names.
    int index = 0;
    for (const Case& c : cases) {
        HardwareIdList ids = SplitMultiSz(MultiSz(c.ids));
        EXPECT_EQ(HardwareIdsContain(ids, c.wanted), c.found) << "case " << index++;
        FreeHardwareIds(ids);
    }
}

TEST(HardwareIdsContain, NoListFindsNothing)
{
    // A null list is handled and simply finds nothing.
    EXPECT_FALSE(HardwareIdsContain(nullptr, L"USB"));
}

}  // namespace
