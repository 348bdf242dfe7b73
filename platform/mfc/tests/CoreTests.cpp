// Run-time classes, exceptions, files, string resources and arrays of the layer.
#include "LayerTestApp.h"
#include "afxtempl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// GetTempPathA gives the folder with a trailing backslash, so the name is appended directly.
std::string TempPath(const char* name)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

TEST(RuntimeClass, KindAndDynamicCreation)
{
    // The object is made through its run-time class, so the test owns it and deletes it at the
    // end.
    CObject* object = RUNTIME_CLASS(CLayerView)->CreateObject();
    ASSERT_NE(object, nullptr);
    // IsKindOf is true for the class's bases as well, and false for an unrelated class such as
    // CDocument.
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CView)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CDocument)));
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "CLayerView");
    // DYNAMIC_DOWNCAST gives null where the object is not of the class, and the pointer where it
    // is.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CDocument, object), nullptr);
    EXPECT_NE(DYNAMIC_DOWNCAST(CView, object), nullptr);
    delete object;
    // A class without dynamic creation gives no object.
    EXPECT_EQ(RUNTIME_CLASS(CView)->CreateObject(), nullptr);
}

TEST(Exceptions, InvalidArgumentIsThrownAsPointer)
{
    bool caught = false;
    try {
        // The layer throws exceptions as heap pointers: the catch takes a CException*, and the
        // handler calls Delete.
        AfxThrowInvalidArgException();
    } catch (CException* e) {
        caught = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException)) != FALSE;
        char text[8];
        // The buffer holds 8 chars, so at most 7 characters and the terminator come back, whatever
        // the message's length.
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof(text)));
        EXPECT_EQ(std::string(text).size(), 7u);  // truncated to the buffer, terminated
        e->Delete();
    }
    EXPECT_TRUE(caught);
}

TEST(File, MissingFileThrowsFromConstructorAndFailsOpen)
{
    std::string path = TempPath("layer-missing-file.bin");
    // The file is deleted first, so the opens below find nothing even if an earlier run left it
    // behind.
    DeleteFileA(path.c_str());
    int cause = -1;
    try {
        // The constructor that takes a name throws on failure; the cause and the Windows error
        // code travel in the CFileException.
        CFile file(path.c_str(), CFile::modeRead);
    } catch (CFileException* e) {
        cause = e->m_cause;
        EXPECT_EQ(e->m_lOsError, ERROR_FILE_NOT_FOUND);
        e->Delete();
    }
    EXPECT_EQ(cause, CFileException::fileNotFound);

    // Open, by contrast, returns FALSE and fills the caller's exception object instead of
    // throwing.
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(path.c_str(), status));
}

TEST(File, WriteSeekReadAndLength)
{
    std::string path = TempPath("layer-file.bin");
    {
        // Create, write only, exclusive: the flags a TIFF writer uses for a new file.
        CFile file(path.c_str(), 0x1011);
        file.Write("II*\0", 4);
        file.Write("abcdef", 6);
        EXPECT_EQ(file.GetLength(), 10u);
        // Seek returns the new position; writing "XY" at 2 overwrites two bytes rather than
        // inserting, so the length stays 10.
        EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
        file.Write("XY", 2);
        EXPECT_EQ(file.SeekToEnd(), 10u);
        // Cutting to 8 drops "ef", leaving "IIXYabcd", which the read below expects.
        file.SetLength(8);
        file.Close();
        file.Close();  // a closed file closes again without complaint
    }
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.m_size, 8u);

    CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyNone);
    char buffer[16] = {};
    // The 16-byte buffer asks for more than the file holds: Read returns the 8 bytes there are,
    // and 0 once at the end.
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 8u);
    EXPECT_EQ(std::string(buffer, 8), std::string("IIXYabcd"));
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0u);
    // 3 back from the end of an 8-byte file lands at 8 - 3 = 5.
    file.Seek(-3, CFile::end);
    EXPECT_EQ(file.GetPosition(), 5u);
    ASSERT_TRUE(file.GetStatus(status));
    EXPECT_EQ(status.m_size, 8u);
}

TEST(File, ErrorsBecomeFileExceptions)
{
    std::string path = TempPath("layer-shared.bin");
    // The holder opens the file exclusively and write-only, which sets up the first two cases: a
    // second open is refused, and so is reading through it.
    CFile holder(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);

    struct Case {
        const char* name;
        std::function<void()> action;
        int cause;
    };
    const Case cases[] = {
        {"sharing violation", [&] { CFile second(path.c_str(), CFile::modeRead); }, CFileException::sharingViolation},
        {"read from a write-only file",
         [&] {
             char byte;
             holder.Read(&byte, 1);
         },
         CFileException::accessDenied},
        {"seek before the start", [&] { holder.Seek(-5, CFile::begin); }, CFileException::badSeek},
    };
    // Each action must throw a CFileException with the expected cause; if nothing is thrown, cause
    // stays -1 and the check fails with the case's name.
    for (const Case& c : cases) {
        int cause = -1;
        try {
            c.action();
        } catch (CFileException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, c.cause) << c.name;
    }
    // An unknown seek origin is an invalid argument, not a file error.
    bool invalid = false;
    try {
        // The catch takes only CInvalidArgException, so a CFileException here would leave the test
        // uncaught.
        holder.Seek(0, 7);
    } catch (CInvalidArgException* e) {
        invalid = true;
        e->Delete();
    }
    EXPECT_TRUE(invalid);
}

TEST(StringResource, LoadsTextOfCurrentModule)
{
    CString text("unchanged");
    EXPECT_TRUE(text.LoadString(IDS_PLAIN));
    EXPECT_EQ(text, "Plain string 40100");
    CString missing("unchanged");
    // An id without a string returns FALSE and leaves the string as it was.
    EXPECT_FALSE(missing.LoadString(39999));
    EXPECT_EQ(missing, "unchanged");
}

TEST(Array, GrowsAndRejectsIndexOutside)
{
    CArray<CWnd*, CWnd*> array;
    EXPECT_EQ(array.Add(nullptr), 0);
    EXPECT_EQ(array.Add(nullptr), 1);
    EXPECT_EQ(array.GetSize(), 2);
    bool thrown = false;
    try {
        // Index 2 equals the size, one past the last item, so the check throws rather than reading
        // outside the vector.
        array.GetAt(2);
    } catch (CInvalidArgException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(Application, NamesAndHelpPathFromTheProgram)
{
    EXPECT_STREQ(theLayerApp.m_pszAppName, "Layer Test");  // from the string resource
    EXPECT_STREQ(theLayerApp.m_pszExeName, "mfc_tests");
    std::string help = theLayerApp.m_pszHelpFilePath;
    // The default help type gives a .HLP path, while the fixture program, which sets afxHTMLHelp,
    // gets a .CHM one; the folder part depends on where the program runs, so only the name is
    // checked.
    EXPECT_NE(help.find("mfc_tests.HLP"), std::string::npos) << help;
    EXPECT_STREQ(theLayerApp.m_pszProfileName, "mfc_tests.INI");
    EXPECT_EQ(AfxGetApp(), &theLayerApp);
    // The instance handle is the executable's own module, the one GetModuleHandleA(nullptr)
    // returns.
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleA(nullptr));
}

TEST(Application, ProfileIntInIniAndRegistry)
{
    // Both are saved because SetRegistryKey below changes them, and later tests use the INI file
    // again.
    const char* savedKey = theLayerApp.m_pszRegistryKey;
    const char* savedProfile = theLayerApp.m_pszProfileName;
    // Without a registry key, values go to the INI file named by m_pszProfileName; a missing entry
    // returns the default, here -1 seen as a UINT.
    EXPECT_EQ(theLayerApp.GetProfileInt("Layer", "Missing", -1), static_cast<UINT>(-1));
    EXPECT_TRUE(theLayerApp.WriteProfileInt("Layer", "Value", 17));
    EXPECT_EQ(theLayerApp.GetProfileInt("Layer", "Value", -1), 17u);

    // After SetRegistryKey, values go under HKEY_CURRENT_USER\Software\<key>\<application
    // name>\<section>, as the RegOpenKeyExA below checks.
    theLayerApp.SetRegistryKey("Layer Tests");
    EXPECT_TRUE(theLayerApp.WriteProfileInt("Section", "Number", -5));
    // The -5 comes back as a UINT; the cast to int recovers it.
    EXPECT_EQ(static_cast<int>(theLayerApp.GetProfileInt("Section", "Number", 0)), -5);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Layer Tests\\Layer Test\\Section", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // The section key is removed so the test leaves no value behind; its parent keys stay.
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Layer Tests\\Layer Test\\Section");
    theLayerApp.m_pszRegistryKey = savedKey;
    theLayerApp.m_pszProfileName = savedProfile;
}

TEST(Application, StandardProfileSettingsReadTheRecentFiles)
{
    // A null entry deletes the whole section, so entries from earlier runs cannot reach the list.
    theLayerApp.WriteProfileString("Recent File List", nullptr, nullptr);
    theLayerApp.WriteProfileString("Recent File List", "File1", "C:\\one.txt");
    theLayerApp.WriteProfileString("Recent File List", "File2", "C:\\two.txt");
    theLayerApp.WriteProfileString("Recent File List", "File5", "C:\\beyond.txt");
    // With a limit of 4, File5 is never read, and File3 and File4 are absent, so two entries
    // remain.
    theLayerApp.LoadStdProfileSettings(4);
    ASSERT_EQ(theLayerApp.GetRecentFiles().size(), 2u);
    EXPECT_EQ(theLayerApp.GetRecentFiles()[0], "C:\\one.txt");
    EXPECT_EQ(theLayerApp.GetRecentFiles()[1], "C:\\two.txt");
    theLayerApp.WriteProfileString("Recent File List", nullptr, nullptr);
}

TEST(CommandLine, FileNameAndSwitches)
{
    struct Case {
        std::vector<std::pair<const char*, BOOL>> params;
        CCommandLineInfo::ShellCommand command;
        const char* file;
    };
    // Each case lists parameters with their switch flag: none gives FileNew, a plain name
    // FileOpen, the switch p then a name FilePrint, and of two names only the first is kept, its
    // case unchanged.
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, ""},
        {{{"complete", FALSE}}, CCommandLineInfo::FileOpen, "complete"},
        {{{"p", TRUE}, {"doc.txt", FALSE}}, CCommandLineInfo::FilePrint, "doc.txt"},
        {{{"RED", FALSE}, {"second", FALSE}}, CCommandLineInfo::FileOpen, "RED"},
    };
    for (const Case& c : cases) {
        CCommandLineInfo info;
        for (size_t i = 0; i < c.params.size(); ++i)
            info.ParseParam(c.params[i].first, c.params[i].second, i + 1 == c.params.size());
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_strFileName, c.file);
    }
}

}  // namespace
