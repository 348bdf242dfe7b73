/*
 * Exercises CTWXRegistry against a scratch key under HKEY_CURRENT_USER. It covers how read-only
 * and read-write opens treat missing keys, how each typed reader falls back to its default, and
 * how text and binary values are sized. The numeric, character and boolean readers parse the
 * value's bytes as text, so the registry type does not matter. Writers succeed only on an object
 * opened read-write that holds a key.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "SettingsFixtures.h"
#include "TWXRegistry.h"

namespace {

class TWXRegistryTest : public ::testing::Test {
protected:
    ScratchKey key{"Registry"};
};

TEST_F(TWXRegistryTest, ReadOnlyOpenOfMissingKeyHoldsNothingAndEveryReaderGivesItsDefault)
{
    // A read-only open does not create the key, as the last check of this test confirms.
    CTWXRegistry reg(key.Path().c_str(), HKEY_CURRENT_USER, true);
    EXPECT_FALSE(reg.IsOpen());
    EXPECT_EQ(reg.GetKey(), nullptr);

    char buffer[16] = "xxxxxxxxxxxxxxx";
    unsigned size = sizeof buffer;
    // The buffer form returns false, copies the default and leaves the size at 16.
    EXPECT_FALSE(reg.GetString("v", "fallback", buffer, &size));
    EXPECT_STREQ(buffer, "fallback");
    EXPECT_EQ(size, sizeof buffer);
    EXPECT_EQ(reg.GetString("v", "fallback", 100), CString("fallback"));
    EXPECT_EQ(reg.GetInt("v", 42), 42);
    EXPECT_DOUBLE_EQ(reg.GetDouble("v", 2.5), 2.5);
    EXPECT_EQ(reg.GetChar("v", 'q'), 'q');
    EXPECT_TRUE(reg.GetBool("v", true));
    EXPECT_FALSE(reg.GetBool("v", false));
    EXPECT_FALSE(reg.WriteString("v", "text"));
    EXPECT_FALSE(reg.WriteBinary("v", "ab", 2));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, key.Path().c_str()));
}

TEST_F(TWXRegistryTest, ReadWriteOpenCreatesEveryMissingKeyAlongThePath)
{
    const std::string deep = key.Path() + "\\a\\b\\c";
    CTWXRegistry reg(deep.c_str(), HKEY_CURRENT_USER, false);
    ASSERT_TRUE(reg.IsOpen());
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, deep.c_str()));
    EXPECT_TRUE(reg.WriteString("name", "value"));
    EXPECT_EQ(reg.GetString("name", "", 10240), CString("value"));

    // A second Open moves the object to another key with the new flag.
    EXPECT_TRUE(reg.Open(key.Path().c_str(), true));
    // Open with true moves the same object to the parent key read-only. "name" exists only in the
    // child, so the default comes back and the write is refused.
    EXPECT_EQ(reg.GetString("name", "none", 10240), CString("none"));
    EXPECT_FALSE(reg.WriteString("name", "value"));
}

TEST_F(TWXRegistryTest, EmptyTextIsStoredAsOneByteAndReadByEveryReader)
{
    CTWXRegistry reg(key.Path().c_str(), HKEY_CURRENT_USER, false);
    ASSERT_TRUE(reg.WriteString("empty", ""));

    DWORD type = 0, size = 0;
    // The empty text takes one byte, its NUL. The buffer form later reports that same size of 1.
    ASSERT_EQ(RegQueryValueExA(reg.GetKey(), "empty", NULL, &type, NULL, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, 1u);

    char buffer[8] = "zzzzzzz";
    unsigned bufferSize = sizeof buffer;
    EXPECT_TRUE(reg.GetString("empty", "default", buffer, &bufferSize));
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(bufferSize, 1u);
    EXPECT_EQ(reg.GetString("empty", "default", 10240), CString(""));
    // With an empty text the character reader gives NUL, the boolean false and the number readers
    // 0, not their defaults.
    EXPECT_EQ(reg.GetChar("empty", 'd'), '\0');
    EXPECT_FALSE(reg.GetBool("empty", true));
    EXPECT_EQ(reg.GetInt("empty", 7), 0);
    EXPECT_DOUBLE_EQ(reg.GetDouble("empty", 7.5), 0.0);
}

TEST_F(TWXRegistryTest, NumberReadersTakeTheDataBytesAsTextWhateverTheType)
{
    const DWORD five = 5;
    key.SetRaw("dword", REG_DWORD, &five, sizeof five);
    key.SetText("number", "12abc");
    key.SetText("real", "2.75");
    key.SetText("word", "abc");
    const std::string big(150, '7');
    key.SetText("big", big.c_str());

    CTWXRegistry reg(key.Path().c_str(), HKEY_CURRENT_USER, true);
    // The DWORD 5 is four bytes whose first is not a digit, so reading them as text gives 0.
    // "12abc" gives its leading 12, and "abc" gives 0.
    EXPECT_EQ(reg.GetInt("dword", 9), 0);
    EXPECT_EQ(reg.GetInt("number", 9), 12);
    EXPECT_EQ(reg.GetInt("word", 9), 0);
    EXPECT_DOUBLE_EQ(reg.GetDouble("real", 9.0), 2.75);
    // Data larger than the 100-byte text buffer counts as unreadable.
    EXPECT_EQ(reg.GetInt("big", 9), 9);
    EXPECT_DOUBLE_EQ(reg.GetDouble("big", 9.0), 9.0);
    // GetBool falls back too: a first character '7' would read as false, yet the default true is
    // returned.
    EXPECT_TRUE(reg.GetBool("big", true));
    EXPECT_EQ(reg.GetInt("missing", -3), -3);
}

TEST_F(TWXRegistryTest, GetBoolLooksOnlyAtTheFirstCharacter)
{
    struct Case {
        const char* stored;
        bool expected;
    } cases[] = {
        {"1", true},  {"t", true},    {"T", true},  {"true", true}, {"Tomorrow", true}, {"10", true},
        {"0", false}, {"Yes", false}, {"y", false}, {"YES", false}, {"", false},        {"false", false},
    };
    // An empty value name addresses the key's default value, so the empty text is stored under
    // "(empty)".
    for (const Case& c : cases) key.SetText(c.stored[0] ? c.stored : "(empty)", c.stored);

    CTWXRegistry reg(key.Path().c_str(), HKEY_CURRENT_USER, true);
    for (const Case& c : cases) {
        const char* name = c.stored[0] ? c.stored : "(empty)";
        // Passing the opposite of the expected result as default means a fallback can never pass
        // for a correct read. Only a first character of 1, t or T reads as true.
        EXPECT_EQ(reg.GetBool(name, !c.expected), c.expected) << "stored '" << c.stored << "'";
    }
    EXPECT_TRUE(reg.GetBool("missing", true));
    EXPECT_FALSE(reg.GetBool("missing", false));
}

TEST_F(TWXRegistryTest, GetStringBufferFormSizesAndDefaults)
{
    key.SetText("hello", "hello");
    CTWXRegistry reg(key.Path().c_str(), HKEY_CURRENT_USER, true);

    // Size 0: nothing is touched.
    char buffer[12] = "untouched";
    unsigned size = 0;
    // With size 0 the call returns false without touching the buffer or the size.
    EXPECT_FALSE(reg.GetString("hello", "default", buffer, &size));
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_EQ(size, 0u);

    // Exactly fitting with the terminator.
    char six[6];
    size = sizeof six;
    // Five characters plus the NUL fill six bytes exactly, and the size becomes the bytes
    // delivered.
    EXPECT_TRUE(reg.GetString("hello", "dflt", six, &size));
    EXPECT_STREQ(six, "hello");
    EXPECT_EQ(size, 6u);

    // Too small for the value: false, and the buffer holds the default.
    char five[5];
    size = sizeof five;
    EXPECT_FALSE(reg.GetString("hello", "dflt", five, &size));
    EXPECT_STREQ(five, "dflt");

    // A default that does not fit is cut to the buffer; nothing beyond it is written.
    char guarded[8];
    std::memset(guarded, '#', sizeof guarded);
    size = 4;
    // The default is cut to 4 - 1 = 3 characters plus NUL, and bytes 4 to 7 keep their '#' fill.
    EXPECT_FALSE(reg.GetString("missing", "longdefault", guarded, &size));
    EXPECT_STREQ(guarded, "lon");
    EXPECT_EQ(std::string(guarded + 4, 4), "####");

    // A text stored without its terminator is still delivered as a text.
    key.SetRaw("bare", REG_SZ, "abc", 3);
    char bare[8];
    std::memset(bare, '#', sizeof bare);
    size = sizeof bare;
    // Three bytes are stored without a NUL and the reader adds one. An 8-byte buffer gets "abc",
    // but a 3-byte buffer cannot hold 4 bytes and gets the default.
    EXPECT_TRUE(reg.GetString("bare", "", bare, &size));
    EXPECT_STREQ(bare, "abc");
    char three[3];
    size = sizeof three;
    EXPECT_FALSE(reg.GetString("bare", "d", three, &size));
    EXPECT_STREQ(three, "d");
}

TEST_F(TWXRegistryTest, GetCharGivesFirstCharacterNulForEmptyAndDefaultWhenMissing)
{
    key.SetText("word", "Zebra");
    key.SetText("empty", "");
    CTWXRegistry reg(key.Path().c_str(), HKEY_CURRENT_USER, true);
    EXPECT_EQ(reg.GetChar("word", 'x'), 'Z');
    EXPECT_EQ(reg.GetChar("empty", 'x'), '\0');
    EXPECT_EQ(reg.GetChar("missing", 'x'), 'x');
}

TEST_F(TWXRegistryTest, BinaryValuesSizesAndDefaults)
{
    CTWXRegistry reg(key.Path().c_str(), HKEY_CURRENT_USER, false);
    const unsigned char bytes[3] = {0x00, 0xFF, 0x10};
    ASSERT_TRUE(reg.WriteBinary("blob", bytes, sizeof bytes));
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueExA(reg.GetKey(), "blob", NULL, &type, NULL, NULL), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));

    unsigned char buffer[8] = {};
    unsigned size = sizeof buffer;
    // On return the size is the byte count read, 3, not the buffer size.
    EXPECT_TRUE(reg.GetBinary("blob", NULL, 0, buffer, &size));
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::memcmp(buffer, bytes, 3), 0);

    const unsigned char fallback[4] = {1, 2, 3, 4};
    unsigned char two[2] = {};
    size = sizeof two;
    // A value too large for the buffer fails, and the 4-byte fallback is cut to the 2 bytes that
    // fit, with size 2.
    EXPECT_FALSE(reg.GetBinary("blob", fallback, sizeof fallback, two, &size));  // too large for 2 bytes
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(two[0], 1);
    EXPECT_EQ(two[1], 2);

    unsigned char eight[8] = {};
    size = sizeof eight;
    EXPECT_FALSE(reg.GetBinary("missing", fallback, sizeof fallback, eight, &size));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(eight[3], 4);

    size = sizeof eight;
    // With no fallback, a missing value delivers 0 bytes.
    EXPECT_FALSE(reg.GetBinary("missing", NULL, 0, eight, &size));
    EXPECT_EQ(size, 0u);
}

TEST_F(TWXRegistryTest, WritersRefuseOnReadOnlyObjectAndFailWithoutKey)
{
    key.SetText("v", "old");
    CTWXRegistry readOnly(key.Path().c_str(), HKEY_CURRENT_USER, true);
    ASSERT_TRUE(readOnly.IsOpen());
    EXPECT_FALSE(readOnly.WriteString("v", "new"));
    EXPECT_FALSE(readOnly.WriteBinary("b", "x", 1));
    // The refused write left the stored text unchanged.
    EXPECT_EQ(readOnly.GetString("v", "", 100), CString("old"));

    // A root key that is not a key: creation fails, the object holds no key and its writers fail.
    CTWXRegistry keyless(key.Path().c_str(), reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x1234)), false);
    EXPECT_FALSE(keyless.IsOpen());
    EXPECT_FALSE(keyless.WriteString("v", "new"));
    EXPECT_FALSE(keyless.WriteBinary("b", "x", 1));
}

}  // namespace
