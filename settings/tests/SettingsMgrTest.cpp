/*
 * Exercises CSettingsMgr across its stores: mode 1 on Global.ini in the common settings folder,
 * mode 2 on an INI file named after the key path, modes 3 and 4 on registry keys under
 * HKEY_CURRENT_USER, mode 5 on an HKEY_LOCAL_MACHINE key that it never writes, and a mode with no
 * store at all. Each test creates managers, writes through them and checks the results both
 * through the manager and through direct platform INI or registry calls, so the stored form is
 * pinned down as well as the round trip. The fixture snapshots the suite's common application data
 * folder and its HKEY_CURRENT_USER key before every test and restores both afterwards. Tests that
 * need a key of their own add a ScratchKey.
 */
#include <gtest/gtest.h>

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "SettingsFixtures.h"
#include "SettingsMgr.h"

namespace {

// Section used by the mode 1 tests; in the INI file the section name keeps the backslash as
// written, which RawIni relies on.
const char kDqmSection[] = "Image Scanner\\DQM Limits";

// Every test here may create or change the suite's settings folder and keys; all of it is put back.
class SettingsMgrTest : public ::testing::Test {
protected:
    std::string GlobalIni() const { return CommonSettingsFolder() + "\\Global.ini"; }
    std::string RawIni(const char* section, const char* key) const
    {
        // The marker is both the starting text and the default, so an absent entry reads
        // "<missing>" while an entry stored empty reads "".
        char text[256] = "<missing>";
        GetPrivateProfileStringA(section, key, "<missing>", text, sizeof text, GlobalIni().c_str());
        return text;
    }
    void StoreIni(const char* section, const char* key, const char* value) const
    {
        // The folder and its parents are created first, since the INI write creates the file but
        // not its folder.
        SHCreateDirectoryExA(NULL, CommonSettingsFolder().c_str(), NULL);
        WritePrivateProfileStringA(section, key, value, GlobalIni().c_str());
    }

    // Both members are built before each test body runs and are destroyed after it in reverse
    // order: the registry key is restored first, then the folder tree including Global.ini.
    FolderBackup corvanta{ShellFolder(CSIDL_COMMON_APPDATA) + "\\Corvanta"};
    KeyBackup suiteKey{HKEY_CURRENT_USER, "Software\\Corvanta"};
};

TEST_F(SettingsMgrTest, ReadOnlyGlobalStoreCreatesNothingAndReadsDefaults)
{
    // Deleting the whole suite folder makes sure the read-only store starts without a file; the
    // fixture's backup puts the folder back afterwards.
    RemoveFolderTree(ShellFolder(CSIDL_COMMON_APPDATA) + "\\Corvanta");
    CSettingsMgr settings(1, kDqmSection, true);
    EXPECT_TRUE(settings.IsOpen());
    // With nothing stored, each default comes back unchanged, so the read fell to the default
    // rather than to a stored value.
    EXPECT_TRUE(settings.GetBool("EnableDQMDetection", true));
    EXPECT_FALSE(settings.GetBool("EnableDQMDetection", false));
    EXPECT_FALSE(settings.WriteBool("EnableDQMDetection", false));
    EXPECT_FALSE(FolderExists(CommonSettingsFolder()));
    // The path is reported even though the file was never created.
    EXPECT_EQ(std::string(settings.GetIniPathName()), GlobalIni());
}

TEST_F(SettingsMgrTest, ReadWriteGlobalStoreCreatesFolderAndFileThenWritesTheValue)
{
    RemoveFolderTree(ShellFolder(CSIDL_COMMON_APPDATA) + "\\Corvanta");
    {
        CSettingsMgr settings(1, kDqmSection, false);
        ASSERT_TRUE(settings.IsOpen());
        EXPECT_TRUE(FileExists(GlobalIni()));
        // A read-write open creates an empty file before anything is written.
        EXPECT_EQ(ReadWholeFile(GlobalIni()), "");
        EXPECT_TRUE(settings.WriteBool("EnableDQMDetection", false));
    }
    EXPECT_EQ(RawIni(kDqmSection, "EnableDQMDetection"), "0");
    EXPECT_FALSE(CSettingsMgr(1, kDqmSection, true).GetBool("EnableDQMDetection", true));

    // A temporary manager writes and is destroyed within one statement; the raw read after it
    // already finds "1".
    CSettingsMgr(1, kDqmSection, false).WriteBool("EnableDQMDetection", true);
    EXPECT_EQ(RawIni(kDqmSection, "EnableDQMDetection"), "1");
    EXPECT_TRUE(CSettingsMgr(1, kDqmSection, true).GetBool("EnableDQMDetection", false));
}

TEST_F(SettingsMgrTest, FileHeldOpenWithoutSharingLeavesReadWriteStoreClosed)
{
    StoreIni(kDqmSection, "EnableDQMDetection", "0");
    // Share mode 0 denies any other open of the file while this handle lives, so the read-write
    // manager cannot reach the file.
    HANDLE held = CreateFileA(GlobalIni().c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    {
        CSettingsMgr settings(1, kDqmSection, false);
        // The store stays closed instead of falling back to reading the file.
        EXPECT_FALSE(settings.IsOpen());
        EXPECT_FALSE(settings.WriteBool("EnableDQMDetection", true));
        EXPECT_TRUE(settings.GetBool("EnableDQMDetection", true));  // default, though the file says 0
    }
    // After the handle is released the file still holds the 0 stored earlier, so the refused write
    // changed nothing.
    CloseHandle(held);
    EXPECT_EQ(RawIni(kDqmSection, "EnableDQMDetection"), "0");
}

TEST_F(SettingsMgrTest, IniGetBoolWords)
{
    // Each case gives the result with default true and with default false: where the two columns
    // agree the stored text decided, and where they differ the default did. So yes, Y, t, TRUE,
    // True and 1 read as true; N, F, false and 0 read as false; no, off, YESS, 2, a blank, an
    // empty text and a missing entry all give the default.
    struct Case {
        const char* stored;  // NULL: no value at all
        bool withDefaultTrue;
        bool withDefaultFalse;
    } cases[] = {
        {"yes", true, true},   {"Y", true, true},   {"t", true, true},       {"TRUE", true, true}, {"1", true, true},
        {"True", true, true},  {"no", true, false}, {"2", true, false},      {" ", true, false},   {"", true, false},
        {"N", false, false},   {"F", false, false}, {"false", false, false}, {"0", false, false},  {"off", true, false},
        {"YESS", true, false}, {NULL, true, false},
    };
    CSettingsMgr settings(1, "Words", false);
    ASSERT_TRUE(settings.IsOpen());
    for (const Case& c : cases) {
        if (c.stored) {
            ASSERT_TRUE(settings.WriteString("v", c.stored));
        } else {
            // A NULL value removes the entry from the file, which gives the missing case.
            WritePrivateProfileStringA("Words", "v", NULL, GlobalIni().c_str());
        }
        const char* shown = c.stored ? c.stored : "(missing)";
        EXPECT_EQ(settings.GetBool("v", true), c.withDefaultTrue) << "'" << shown << "'";
        EXPECT_EQ(settings.GetBool("v", false), c.withDefaultFalse) << "'" << shown << "'";
    }
}

TEST_F(SettingsMgrTest, IniNumbersCharactersAndTheirDefaults)
{
    CSettingsMgr settings(1, "Numbers", false);
    ASSERT_TRUE(settings.IsOpen());
    // Leading digits are taken and the rest ignored, so 12abc gives 12; text with no digits gives
    // 0; only an empty or a missing entry gives the default 55.
    struct IntCase {
        const char* stored;
        int expected;
    } ints[] = {{"12abc", 12}, {"abc", 0}, {"-7", -7}, {"", 55}, {NULL, 55}};
    for (const IntCase& c : ints) {
        if (c.stored) settings.WriteString("i", c.stored);
        else
            WritePrivateProfileStringA("Numbers", "i", NULL, GlobalIni().c_str());
        EXPECT_EQ(settings.GetInt("i", 55), c.expected) << (c.stored ? c.stored : "(missing)");
    }

    // A missing value gives the default as written with six decimals; a value stored empty gives it unchanged.
    EXPECT_DOUBLE_EQ(settings.GetDouble("d", 0.1234567), 0.123457);
    settings.WriteString("d", "");
    EXPECT_DOUBLE_EQ(settings.GetDouble("d", 0.1234567), 0.1234567);
    ASSERT_TRUE(settings.WriteDouble("d", 2.5));
    // WriteDouble stores six decimals, so 2.5 becomes 2.500000.
    EXPECT_EQ(RawIni("Numbers", "d"), "2.500000");
    EXPECT_DOUBLE_EQ(settings.GetDouble("d", 0.0), 2.5);
    ASSERT_TRUE(settings.WriteInt("i", -42));
    EXPECT_EQ(RawIni("Numbers", "i"), "-42");

    // GetChar returns the first character of the stored text; an empty text gives NUL rather than
    // the default, and only a missing entry gives the default.
    settings.WriteString("c", "Quiet");
    EXPECT_EQ(settings.GetChar("c", 'x'), 'Q');
    settings.WriteString("c", "");
    EXPECT_EQ(settings.GetChar("c", 'x'), '\0');
    EXPECT_EQ(settings.GetChar("missing", 'x'), 'x');

    // For strings an empty stored text is a real value, unlike GetInt, where an empty entry gave
    // the default.
    EXPECT_EQ(settings.GetString("missing", "dflt"), CString("dflt"));
    settings.WriteString("s", "");
    EXPECT_EQ(settings.GetString("s", "dflt"), CString(""));
}

// A text whose characters tell their places apart, so that a cut shows where it fell.
std::string PlacedText(size_t length)
{
    std::string text(length, ' ');
    // Each place holds 'a' + i % 26, so the letters repeat: place 26 is 'a' again, and a cut at
    // 1023 ends with place 1022, which holds 'i' because 1022 = 39 * 26 + 8.
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

TEST_F(SettingsMgrTest, IniValuesAreCutTo1023Characters)
{
    CSettingsMgr settings(1, "Long", false);
    const std::string text(2000, 'L');
    ASSERT_TRUE(settings.WriteString("v", text.c_str()));
    // The text written has 2000 characters, but the read delivers only the first 1023.
    EXPECT_EQ(settings.GetString("v", "").GetLength(), 1023);

    // At the edge of the 1024-character buffer: up to 1023 characters read back whole, longer ones are cut.
    for (size_t length : {1022u, 1023u, 1024u}) {
        const std::string placed = PlacedText(length);
        ASSERT_TRUE(settings.WriteString("edge", placed.c_str()));
        // substr(0, 1023) is the whole text for 1022 and 1023 and drops the last letter for 1024.
        EXPECT_EQ(std::string(settings.GetString("edge", "dflt")), placed.substr(0, 1023)) << length;
    }
}

TEST_F(SettingsMgrTest, RegistryTextsNearTheBufferSizeReadWholeOrGiveTheDefault)
{
    // The registry store reads a text through 10240 bytes: 10239 characters and the terminator fill them.
    ScratchKey key("SettingsMgrLong");
    // Mode 4 puts the section as a subkey under the scratch key path.
    CSettingsMgr settings(4, "Texts", key.Path().c_str(), false);
    ASSERT_TRUE(settings.IsOpen());
    // A text over the limit gives the default instead of a cut text, unlike the INI store, which
    // cuts at 1023 characters.
    const struct {
        size_t length;
        bool whole;
    } cases[] = {{10238, true}, {10239, true}, {10240, false}, {10241, false}};
    std::vector<char> buffer(12000);
    for (const auto& c : cases) {
        const std::string text = PlacedText(c.length);
        ASSERT_TRUE(settings.WriteString("v", text.c_str())) << c.length;
        const std::string expected = c.whole ? text : std::string("dflt");
        EXPECT_EQ(std::string(settings.GetString("v", "dflt")), expected) << c.length;
        // The caller's 12000-byte buffer is larger than every text, yet 10240 and 10241 characters
        // still give the default, with true and the default's length 4: the limit comes from the
        // store's own read, not from the caller's buffer.
        unsigned length = static_cast<unsigned>(buffer.size());
        EXPECT_TRUE(settings.GetString("v", "dflt", buffer.data(), &length)) << c.length;
        EXPECT_EQ(std::string(buffer.data()), expected) << c.length;
        EXPECT_EQ(length, expected.size()) << c.length;
    }

    // A text stored without its terminator: it still fits when there is room for the terminator behind it;
    // one that fills the 10240 bytes counts as too large.
    const std::string path = key.Path() + "\\Texts";
    for (const auto& c : {std::make_pair(size_t(10239), true), std::make_pair(size_t(10240), false)}) {
        const std::string text = PlacedText(c.first);
        HKEY raw = NULL;
        // The value is written straight through the platform call into the section's own subkey.
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_SET_VALUE, &raw), ERROR_SUCCESS);
        // The size is text.size(), so the stored bytes end without a terminator.
        RegSetValueExA(raw, "bare", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                       static_cast<DWORD>(text.size()));
        RegCloseKey(raw);
        EXPECT_EQ(std::string(settings.GetString("bare", "dflt")), c.second ? text : std::string("dflt")) << c.first;
    }
}

TEST_F(SettingsMgrTest, GetStringBufferForm)
{
    CSettingsMgr settings(1, "Buffers", false);
    settings.WriteString("v", "hello");

    char buffer[16];
    // length goes in as the buffer's capacity and comes back as the delivered text's length
    // without its terminator: 5 for hello.
    unsigned length = sizeof buffer;
    EXPECT_TRUE(settings.GetString("v", "d", buffer, &length));
    EXPECT_STREQ(buffer, "hello");
    EXPECT_EQ(length, 5u);

    length = sizeof buffer;
    EXPECT_TRUE(settings.GetString("missing", "dflt", buffer, &length));  // the default counts as delivered
    EXPECT_STREQ(buffer, "dflt");
    EXPECT_EQ(length, 4u);

    // Too small: cut to fit with its terminator, never beyond the buffer, and reported as false.
    char small[8];
    std::memset(small, '#', sizeof small);
    // A capacity of 4 holds 3 characters and the terminator, so hello becomes hel, and the '#'
    // bytes from place 4 on show that nothing was written past that capacity.
    length = 4;
    EXPECT_FALSE(settings.GetString("v", "d", small, &length));
    EXPECT_STREQ(small, "hel");
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(std::string(small + 4, 4), "####");

    // After Close the default is still copied in, but the call reports false; with no default
    // nothing is delivered and the length is 0.
    settings.Close();
    length = sizeof buffer;
    EXPECT_FALSE(settings.GetString("v", "closed", buffer, &length));
    EXPECT_STREQ(buffer, "closed");
    EXPECT_EQ(length, 6u);
    length = sizeof buffer;
    EXPECT_FALSE(settings.GetString("v", NULL, buffer, &length));
    EXPECT_EQ(length, 0u);
}

TEST_F(SettingsMgrTest, HexTextOfByteBlocks)
{
    const unsigned char bytes[] = {0x00, 0x0A, 0x1B, 0xFF, 0x7E};
    // Each byte becomes two upper-case hex digits with its leading zero kept, so 0x0A gives 0A.
    EXPECT_EQ(CSettingsMgr::BytesToHex(bytes, sizeof bytes), CString("000A1BFF7E"));
    unsigned char decoded[5] = {};
    EXPECT_TRUE(CSettingsMgr::HexToBytes("000A1BFF7E", decoded, 5));
    EXPECT_EQ(std::memcmp(decoded, bytes, sizeof bytes), 0);
    // Lower-case digits decode to other bytes without an error; a last unpaired digit is ignored.
    unsigned char lower[3] = {0, 0, 0x55};
    EXPECT_TRUE(CSettingsMgr::HexToBytes("0aff1", lower, 3));
    EXPECT_EQ(lower[0], 0x2A);                                               // 0, then 'a' - 'A' + 10 = 42
    EXPECT_EQ(lower[1], static_cast<unsigned char>(('f' - 'A' + 10) * 17));  // 47 * 16 + 47, in 8 bits
    // "0aff1" holds five digits: two pairs fill two bytes and the lone 1 is dropped, so the third
    // byte keeps its 0x55.
    EXPECT_EQ(lower[2], 0x55);

    CSettingsMgr settings(1, "Binary", false);
    ASSERT_TRUE(settings.WriteBinary("b", bytes, sizeof bytes));
    // In an INI store binary data is kept as that hex text.
    EXPECT_EQ(RawIni("Binary", "b"), "000A1BFF7E");
    unsigned char back[8] = {};
    unsigned size = sizeof back;
    // The buffer holds 8 bytes, but size comes back as the 5 actually stored.
    EXPECT_TRUE(settings.GetBinary("b", NULL, 0, back, &size));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::memcmp(back, bytes, sizeof bytes), 0);

    // A hex text written as a plain string reads back as bytes: 0A1B gives two of them.
    settings.WriteString("b", "0A1B");
    unsigned char four[4] = {};
    size = sizeof four;
    EXPECT_TRUE(settings.GetBinary("b", NULL, 0, four, &size));
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(four[0], 0x0A);
    EXPECT_EQ(four[1], 0x1B);

    const unsigned char fallback[3] = {9, 8, 7};
    unsigned char two[2] = {};
    size = sizeof two;
    // The fallback has 3 bytes but the buffer only 2, so only 9 and 8 are copied and size becomes
    // 2; the call still reports false because the value is missing.
    EXPECT_FALSE(settings.GetBinary("missing", fallback, sizeof fallback, two, &size));
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(two[1], 8);
    size = sizeof two;
    EXPECT_FALSE(settings.GetBinary("missing", NULL, 0, two, &size));
    EXPECT_EQ(size, 0u);
}

TEST_F(SettingsMgrTest, ConstructorsChooseModeSectionAndKeyPath)
{
    const char defaultKey[] = "Software\\Corvanta\\Tallyware Plus 8";
    KeyBackup defaultStore(HKEY_CURRENT_USER, defaultKey);
    // Sizes count the terminator: 9 bytes for settings, 4 for top and 6 for other. The three
    // values show which key each case opened: the Settings subkey, the key itself or the Other
    // subkey.
    RegSetKeyValueA(HKEY_CURRENT_USER, (std::string(defaultKey) + "\\Settings").c_str(), "where", REG_SZ, "settings",
                    9);
    RegSetKeyValueA(HKEY_CURRENT_USER, defaultKey, "where", REG_SZ, "top", 4);
    RegSetKeyValueA(HKEY_CURRENT_USER, (std::string(defaultKey) + "\\Other").c_str(), "where", REG_SZ, "other", 6);

    // A NULL section, or none at all, selects the Settings subkey, and a named section selects
    // that subkey; "" selects the key itself, except in the one-argument text form, where "" acts
    // like NULL. A leading backslash on the section and a trailing one on the key still meet at
    // Other, and forms without a key path use the default key.
    struct Case {
        const char* label;
        CSettingsMgr* settings;
        const char* expected;
    } cases[] = {
        {"()", new CSettingsMgr(), "settings"},
        {"(bool)", new CSettingsMgr(false), "settings"},
        {"(int)", new CSettingsMgr(4), "settings"},
        {"(int, bool)", new CSettingsMgr(4, true), "settings"},
        {"(\"\")", new CSettingsMgr(""), "settings"},
        {"(NULL)", new CSettingsMgr(static_cast<const char*>(NULL)), "settings"},
        {"(\"Other\")", new CSettingsMgr("Other"), "other"},
        {"(\"\", bool)", new CSettingsMgr("", true), "top"},
        {"(NULL, bool)", new CSettingsMgr(static_cast<const char*>(NULL), true), "settings"},
        {"(int, \"\")", new CSettingsMgr(4, ""), "top"},
        {"(int, NULL)", new CSettingsMgr(4, static_cast<const char*>(NULL)), "settings"},
        {"(int, \"Other\", bool)", new CSettingsMgr(4, "Other", true), "other"},
        {"(int, section, key, bool)", new CSettingsMgr(4, "\\Other", "Software\\Corvanta\\Tallyware Plus 8\\", true),
         "other"},
        {"(int, NULL, key, bool)", new CSettingsMgr(4, NULL, defaultKey, true), "top"},
    };
    for (const Case& c : cases) {
        // Every constructor form opens an existing key; each manager is deleted as soon as it has
        // been checked.
        EXPECT_TRUE(c.settings->IsOpen()) << c.label;
        EXPECT_EQ(std::string(c.settings->GetString("where", "none")), c.expected) << c.label;
        delete c.settings;
    }

    // Mode 3: the section under HKCU\Software\Corvanta, whatever the key path.
    RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Corvanta\\Settings", "where", REG_SZ, "mode3", 6);
    CSettingsMgr mode3(3, "Settings", "Software\\Elsewhere", true);
    EXPECT_EQ(std::string(mode3.GetString("where", "none")), "mode3");

    // Mode 2 names its file after the key path.
    CSettingsMgr mode2(2);
    // The expected name is the key path's text after Software\, with its backslash turned into '_'
    // and .ini added, in the common settings folder.
    EXPECT_EQ(std::string(mode2.GetIniPathName()), CommonSettingsFolder() + "\\Corvanta_Tallyware Plus 8.ini");
}

TEST_F(SettingsMgrTest, IniTextsThatCannotBeOneEntryAreRefusedAndWriteNothing)
{
    // By this table a CR or LF anywhere in a section, key or value is refused, as are '=' anywhere
    // in a key, '[' or ';' as a key's first character, and ']' anywhere in a section. ']' inside a
    // key and '[', '=' or ';' inside a section are accepted.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        bool accepted;
    } cases[] = {
        // A line break would write further lines: keys, or a section of its own.
        {"Main", "k", "x\r\n[Other]\r\nevil=1", false},
        {"Main", "k", "x\nevil=1", false},
        {"Main", "k", "x\r", false},
        {"Main", "k\r\nevil", "1", false},
        {"Main", "k\n", "1", false},
        {"Main\r\n[Other]", "k", "1", false},
        {"Main\n", "k", "1", false},
        // '=' would end the key early; ']' the section's name; '[' or ';' first make a section line or a comment.
        {"Main", "a=b", "1", false},
        {"Main", "=", "1", false},
        {"Ma]in", "k", "1", false},
        {"Main]", "k", "1", false},
        {"Main", "[Other]", "1", false},
        {"Main", "[k", "1", false},
        {"Main", ";k", "1", false},
        // Inside a value these characters are data; in a key or section only at the places above do they matter.
        {"Main", "k", "a=b", true},
        {"Main", "k", "x;y", true},
        {"Main", "k", "[Other]", true},
        {"Main", "k", "; not a comment", true},
        {"Main", "k", "]=[;", true},
        {"Main", "k;", "1", true},
        {"Main", "k]", "1", true},
        {"Main", "k[x]", "1", true},
        {"Ma[in", "k", "1", true},
        {"Ma=in;", "k", "1", true},
    };
    // A file with content before and after the place a write would go, so that any change shows.
    const std::string before = "[Main]\r\nkeep=1\r\n[Tail]\r\nlast=2\r\n";
    SHCreateDirectoryExA(NULL, CommonSettingsFolder().c_str(), NULL);
    for (const Case& c : cases) {
        // Every case starts from the same bytes, so a refused write can be checked as leaving the
        // file unchanged byte for byte.
        WriteWholeFile(GlobalIni(), before);
        ASSERT_EQ(ReadWholeFile(GlobalIni()), before);
        CSettingsMgr settings(1, c.section, false);
        ASSERT_TRUE(settings.IsOpen());
        const std::string what = std::string("[") + c.section + "] " + c.key + " = " + c.value;
        EXPECT_EQ(c.accepted, settings.WriteString(c.key, c.value)) << what;
        if (c.accepted) {
            // An accepted text must read back whole and leave the neighbouring entries, and the
            // absence of an [Other] entry, exactly as before.
            EXPECT_EQ(std::string(settings.GetString(c.key, "<missing>")), c.value) << what;
            EXPECT_EQ(RawIni("Main", "keep"), "1") << what;
            EXPECT_EQ(RawIni("Tail", "last"), "2") << what;
            EXPECT_EQ(RawIni("Other", "evil"), "<missing>") << what;
            continue;
        }
        EXPECT_EQ(ReadWholeFile(GlobalIni()), before) << what;
        // A section or key that cannot be one entry is refused by every writer, whatever text it would store.
        if (std::strcmp(c.value, "1") != 0) continue;
        const unsigned char bytes[2] = {0xAB, 0x01};
        EXPECT_FALSE(settings.WriteBool(c.key, true)) << what;
        // The BOOL overload reports its refusal as FALSE.
        EXPECT_EQ(settings.WriteBool(c.key, static_cast<BOOL>(TRUE)), FALSE) << what;
        EXPECT_FALSE(settings.WriteInt(c.key, 7)) << what;
        EXPECT_FALSE(settings.WriteDouble(c.key, 1.5)) << what;
        EXPECT_FALSE(settings.WriteBinary(c.key, bytes, sizeof bytes)) << what;
        EXPECT_EQ(ReadWholeFile(GlobalIni()), before) << what;
    }
}

TEST_F(SettingsMgrTest, RegistryStoresTextsAnIniFileRefusesAsTheyAre)
{
    ScratchKey key("SettingsMgrTexts");
    // A ']' in the section only becomes part of a subkey name here.
    CSettingsMgr settings(4, "Sec]tion", key.Path().c_str(), false);
    ASSERT_TRUE(settings.IsOpen());
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {
        {"k", "x\r\n[Other]\r\nevil=1"}, {"a=b", "1"}, {"[Other]", "1"}, {";k", "1"}, {"k\r\nevil", "2\n"},
    };
    // Each text is checked through a direct registry read, for type REG_SZ and the exact bytes,
    // and then through the manager.
    for (const Case& c : cases) {
        EXPECT_TRUE(settings.WriteString(c.key, c.value)) << c.key;
        char stored[64] = "";
        DWORD size = sizeof stored, type = 0;
        HKEY hkey;
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (key.Path() + "\\Sec]tion").c_str(), 0, KEY_READ, &hkey),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegQueryValueExA(hkey, c.key, NULL, &type, reinterpret_cast<BYTE*>(stored), &size), ERROR_SUCCESS)
            << c.key;
        RegCloseKey(hkey);
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(std::string(stored), c.value) << c.key;
        EXPECT_EQ(std::string(settings.GetString(c.key, "<missing>")), c.value) << c.key;
    }
    // A key containing '=' works in the registry store through WriteInt too.
    EXPECT_TRUE(settings.WriteInt("a=b", 5));
    EXPECT_EQ(settings.GetInt("a=b", 0), 5);
}

TEST_F(SettingsMgrTest, RegistryModesWriteTextFormsAndReadFirstCharacterBooleans)
{
    ScratchKey key("SettingsMgr");
    CSettingsMgr settings(4, "Section", key.Path().c_str(), false);
    ASSERT_TRUE(settings.IsOpen());
    // A read-write registry open creates the section's subkey at once.
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, (key.Path() + "\\Section").c_str()));
    EXPECT_TRUE(settings.WriteBool("b", true));
    EXPECT_TRUE(settings.WriteInt("i", 17));
    EXPECT_TRUE(settings.WriteDouble("d", 1.5));
    // Any nonzero BOOL is stored as 1, and the BOOL overload returns TRUE.
    EXPECT_EQ(settings.WriteBool("B", static_cast<BOOL>(7)), TRUE);

    CSettingsMgr reader(4, "Section", key.Path().c_str(), true);
    // Booleans are stored as the text 1 and doubles with six decimals, the same forms the INI
    // store writes.
    EXPECT_EQ(std::string(reader.GetString("b", "")), "1");
    EXPECT_EQ(std::string(reader.GetString("B", "")), "1");
    EXPECT_EQ(std::string(reader.GetString("d", "")), "1.500000");
    EXPECT_EQ(reader.GetInt("i", 0), 17);
    EXPECT_DOUBLE_EQ(reader.GetDouble("d", 0), 1.5);

    // The same text reads differently by store: Y is true in an INI file, false in the registry.
    settings.WriteString("y", "Y");
    // A stored Y and a stored empty text both read as false even with default true: the stored
    // value decides, and neither counts as true.
    EXPECT_FALSE(reader.GetBool("y", true));
    settings.WriteString("e", "");
    EXPECT_FALSE(reader.GetBool("e", true));
    CSettingsMgr ini(1, "Section", false);
    ini.WriteString("y", "Y");
    ini.WriteString("e", "");
    // The INI reader takes Y as true and treats an empty text as no value, so it returns the
    // default.
    EXPECT_TRUE(ini.GetBool("y", false));
    EXPECT_TRUE(ini.GetBool("e", true));

    const unsigned char bytes[3] = {1, 0, 2};
    EXPECT_TRUE(settings.WriteBinary("raw", bytes, sizeof bytes));
    unsigned char back[3] = {};
    unsigned size = sizeof back;
    // The zero byte in the middle must survive the round trip.
    EXPECT_TRUE(reader.GetBinary("raw", NULL, 0, back, &size));
    EXPECT_EQ(std::memcmp(back, bytes, 3), 0);

    // A read-only registry store on a missing key is not open.
    CSettingsMgr missing(4, "Nowhere", key.Path().c_str(), true);
    EXPECT_FALSE(missing.IsOpen());
    // Reads on the closed store give the default 3.
    EXPECT_EQ(missing.GetInt("i", 3), 3);
}

TEST_F(SettingsMgrTest, Mode5NeverWrites)
{
    ScratchKey machineKey("Machine", HKEY_LOCAL_MACHINE);
    machineKey.SetText("v", "stored");
    // An empty section reads the key itself, and passing readOnly as false does not make mode 5
    // writable.
    CSettingsMgr settings(5, "", machineKey.Path().c_str(), false);
    ASSERT_TRUE(settings.IsOpen());
    EXPECT_EQ(std::string(settings.GetString("v", "")), "stored");
    // Every writer is refused, and the stored value is unchanged afterwards.
    EXPECT_FALSE(settings.WriteString("v", "changed"));
    EXPECT_FALSE(settings.WriteBool("w", true));
    EXPECT_FALSE(settings.WriteBinary("w", "x", 1));
    EXPECT_EQ(std::string(settings.GetString("v", "")), "stored");

    // A missing section leaves the store closed and, unlike a read-write open in mode 4, creates
    // no key.
    CSettingsMgr missing(5, "Absent", machineKey.Path().c_str(), false);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, (machineKey.Path() + "\\Absent").c_str()));
}

TEST_F(SettingsMgrTest, CloseLeavesAnObjectThatReadsDefaultsAndRefusesWrites)
{
    CSettingsMgr settings(1, "Close", false);
    ASSERT_TRUE(settings.WriteInt("i", 5));
    // Close resets the mode to -1 and the INI path to empty; later reads give defaults and writes
    // are refused, while the value written before stays in the file.
    settings.Close();
    EXPECT_FALSE(settings.IsOpen());
    EXPECT_EQ(settings.GetMode(), -1);
    EXPECT_TRUE(settings.GetIniPathName().IsEmpty());
    EXPECT_EQ(settings.GetInt("i", 9), 9);
    EXPECT_EQ(settings.GetChar("i", 'c'), 'c');
    EXPECT_FALSE(settings.WriteInt("i", 6));
    EXPECT_EQ(RawIni("Close", "i"), "5");
}

TEST_F(SettingsMgrTest, ModeOutsideTheStoresIsOpenButStoresNothing)
{
    // Mode 7 matches no store: the object counts as open, yet reads give defaults and writes are
    // refused.
    CSettingsMgr settings(7, "Section", false);
    EXPECT_TRUE(settings.IsOpen());
    EXPECT_EQ(settings.GetInt("i", 9), 9);
    EXPECT_FALSE(settings.WriteInt("i", 1));
    EXPECT_EQ(std::string(settings.GetString("i", "d")), "d");
}

}  // namespace
