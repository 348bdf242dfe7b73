// The picture loader with real BMP, PNG and TIFF files at both placements, the files it cannot load, and the file
// dialog that picks one.
#include <gtest/gtest.h>

#include <wincodec.h>

#include <commdlg.h>
#include <string.h>

#include <fstream>
#include <string>
#include <vector>

#include "BoxRobot.h"
#include "CalibrationState.h"
#include "ImageFiles.h"
#include "ImportPatch.h"
#include "MainFrame.h"
#include "ScannerState.h"
#include "TestImageFiles.h"
#include "TrulTestHarness.h"

using trul::testing::BoxRobot;
using trul::testing::SeenBox;
using namespace twximage_testing;

namespace {

// Each buffer is 300 rows of 4096 columns. Every byte starts as kEmpty, so any write the loader
// makes shows up.
const int kRows = 300;
const unsigned char kEmpty = 0x5A;

class ImageFiles : public ::testing::Test {
protected:
    // Points the program's buffer globals at the fixture's vectors and selects the 7700x family.
    // Tests call SetUp again to get fresh buffers and flags between cases.
    void SetUp() override
    {
        ASSERT_NE(nullptr, trul::testing::OpenTrulWindow());
        ResetScannerState();
        m_buffers[0].assign((size_t)kRows * 4096, kEmpty);
        m_buffers[1].assign((size_t)kRows * 4096, kEmpty);
        g_pImageBuffer1 = m_buffers[0].data();
        g_pImageBuffer2 = m_buffers[1].data();
        g_nBufferWidth = 4096;
        g_nBufferHeight = kRows;
        g_b7700xFamily = 1;
    }
    void TearDown() override { ResetScannerState(); }

    // Buffer 1 is m_buffers[0], and any other number is m_buffers[1]. Rows are 4096 bytes apart.
    unsigned char At(int buffer, int row, int column) const
    {
        return m_buffers[buffer == 1 ? 0 : 1][(size_t)row * 4096 + column];
    }

    // The picture lies with its top-left pixel at (row, column) and nothing else of the buffer was touched.
    void ExpectPicture(int buffer, const GreyPicture& picture, int row, int column, const std::string& what) const
    {
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < 4096; ++c) {
                // Maps a buffer pixel to picture coordinates. Example with the picture at row 2,
                // column 4: buffer (5, 10) is compared with picture.At(6, 3).
                const int y = r - row, x = c - column;
                const bool inside = y >= 0 && y < picture.height && x >= 0 && x < picture.width;
                // ASSERT stops at the first mismatch, so one bad placement does not flood the
                // output.
                ASSERT_EQ(inside ? picture.At(x, y) : kEmpty, At(buffer, r, c)) << what << " at " << r << "," << c;
            }
        }
    }

    bool Untouched(int buffer) const
    {
        for (unsigned char v : m_buffers[buffer == 1 ? 0 : 1])
            if (v != kEmpty) return false;
        return true;
    }

    std::vector<unsigned char> m_buffers[2];
};

struct PictureFile {
    const char* kind;
    std::string path;
};

// Writes one picture as an 8-bit BMP, then as PNG and as TIFF through WIC. A failed write is
// recorded, and the list is still returned.
std::vector<PictureFile> WritePictureFiles(const GreyPicture& picture)
{
    std::vector<PictureFile> files = {{"BMP", TestFilePath("load.bmp")},
                                      {"PNG", TestFilePath("load.png")},
                                      {"TIFF", TestFilePath("load.tif")}};
    EXPECT_TRUE(WriteBmp8(files[0].path, picture));
    EXPECT_TRUE(WriteWithWic(files[1].path, picture, GUID_ContainerFormatPng));
    EXPECT_TRUE(WriteWithWic(files[2].path, picture, GUID_ContainerFormatTiff));
    return files;
}

// What the program handed to the file dialog, read as the dialog was called.
struct SeenDialog {
    DWORD structSize;
    HWND owner;
    std::vector<std::string> filter;  // description and pattern of each entry
    bool customFilter;
    std::string file;
    DWORD maxFile;
    bool fileTitle;
    DWORD maxFileTitle;
    bool initialDirGiven;
    std::string initialDir;
    std::string title;
    DWORD flags;
};
// One entry is added per dialog call, and tests clear the list before use.
std::vector<SeenDialog> g_seenDialogs;
std::string g_dialogChoice;  // the file the user chooses; empty: Cancel

// Stands in for the user at the dialog: records its settings, then chooses g_dialogChoice or cancels.
BOOL WINAPI RecordOpenFileName(LPOPENFILENAMEA ofn)
{
    SeenDialog seen;
    seen.structSize = ofn->lStructSize;
    seen.owner = ofn->hwndOwner;
    // The filter is a run of NUL-terminated strings ended by an empty one. Each pass takes a
    // description and then its pattern.
    for (const char* p = ofn->lpstrFilter; p != nullptr && *p != '\0';) {
        seen.filter.push_back(p);
        p += strlen(p) + 1;
        seen.filter.push_back(p);
        p += strlen(p) + 1;
    }
    seen.customFilter = ofn->lpstrCustomFilter != nullptr;
    // "<null>" marks a missing pointer, so it cannot be confused with an empty string.
    seen.file = ofn->lpstrFile != nullptr ? ofn->lpstrFile : "<null>";
    seen.maxFile = ofn->nMaxFile;
    seen.fileTitle = ofn->lpstrFileTitle != nullptr;
    seen.maxFileTitle = ofn->nMaxFileTitle;
    seen.initialDirGiven = ofn->lpstrInitialDir != nullptr;
    seen.initialDir = seen.initialDirGiven ? ofn->lpstrInitialDir : "";
    seen.title = ofn->lpstrTitle != nullptr ? ofn->lpstrTitle : "<null>";
    seen.flags = ofn->Flags;
    g_seenDialogs.push_back(seen);
    // Cancels when no choice is set, when no file buffer was given, or when the choice plus its
    // terminator does not fit. For example, a 260-character path with nMaxFile 260 is refused.
    if (g_dialogChoice.empty() || ofn->lpstrFile == nullptr || g_dialogChoice.size() >= ofn->nMaxFile) return FALSE;
    // The copy includes the terminating NUL.
    memcpy(ofn->lpstrFile, g_dialogChoice.c_str(), g_dialogChoice.size() + 1);
    return TRUE;
}

}  // namespace

TEST_F(ImageFiles, BmpPngAndTiffLoadAtBothPlacements)
{
    const GreyPicture picture = PatternPicture(123, 45);
    for (const PictureFile& file : WritePictureFiles(picture)) {
        struct Case {
            bool twain;
            int placement;
            int row, column;
        };
        // The picture is 123 columns wide, so 4090 - 122 and 4094 - 122 are the first columns that
        // put its last column on 4090 or 4094. Placement 0 uses row 0, column 0.
        for (const Case& c : {Case{false, 1, 2, 4}, Case{false, 2, 2, 4090 - 122}, Case{true, 1, 0, 0},
                              Case{true, 2, 0, 4094 - 122}, Case{false, 0, 0, 0}}) {
            // Fresh buffers and flags for each case; the TWAIN cases then swap the family flags.
            SetUp();
            if (c.twain) {
                g_b7700xFamily = 0;
                g_bTwainFamily = 1;
            }
            BoxRobot robot;
            ASSERT_EQ(1, LoadImageFile(file.path.c_str(), g_pImageBuffer2, c.placement)) << file.kind;
            // A successful load must not show any box.
            EXPECT_EQ(0u, robot.Count());
            const std::string what = std::string(file.kind) + " placement " + std::to_string(c.placement);
            ExpectPicture(2, picture, c.row, c.column, what);
            EXPECT_TRUE(Untouched(1)) << what;
        }
    }
}

TEST_F(ImageFiles, APictureLargerThanTheBufferIsCut)
{
    // The picture is 4200 columns by 320 rows, so it is larger than the 4096 × 300 buffer in both
    // directions.
    const GreyPicture picture = PatternPicture(4200, 320, 9);
    const std::string path = TestFilePath("large.png");
    ASSERT_TRUE(WriteWithWic(path, picture, GUID_ContainerFormatPng));
    ASSERT_EQ(1, LoadImageFile(path.c_str(), g_pImageBuffer1, 2));  // right-aligned at 4090, from row 2
    // Right-aligned, the picture's last column 4199 lands on buffer column 4090, so buffer column
    // 0 shows picture column 109. Starting at row 2, buffer row 299 shows picture row 297.
    EXPECT_EQ(picture.At(4199, 0), At(1, 2, 4090));
    EXPECT_EQ(picture.At(4199 - 4090, 297), At(1, kRows - 1, 0));
    // Nothing is written right of column 4090 or above row 2.
    EXPECT_EQ(kEmpty, At(1, 2, 4091));
    EXPECT_EQ(kEmpty, At(1, 1, 100));
}

TEST_F(ImageFiles, AFileThatIsNoPictureIsReportedAndTheBufferStays)
{
    const std::string path = TestFilePath("notes.tif");
    std::ofstream(path, std::ios::binary) << "not a picture";
    // A file that is not a picture and a name that does not exist must both fail with the same box
    // and leave buffer 1 untouched.
    for (const std::string& name : {path, TestFilePath("absent.bmp")}) {
        BoxRobot robot;
        robot.Press(IDOK);
        EXPECT_EQ(0, LoadImageFile(name.c_str(), g_pImageBuffer1, 1));
        ASSERT_EQ(1u, robot.Count());
        EXPECT_EQ("Unable to load file:\n" + name, robot.Last().text);
        EXPECT_TRUE(Untouched(1));
    }
}

TEST_F(ImageFiles, NoBufferNoLoadAndNoDialog)
{
    // With buffer 2 gone, argument 1 is refused with a box and no dialog, while argument 0 below
    // still reaches the dialog.
    g_pImageBuffer2 = nullptr;
    BoxRobot robot;
    robot.Press(IDOK);
    EXPECT_EQ(0, OpenImageFile(1));
    ASSERT_EQ(1u, robot.Count());
    EXPECT_EQ("Requested buffer not available.", robot.Last().text);
    EXPECT_EQ((UINT)MB_ICONHAND, robot.Last().icon);

    // The loader itself refuses a missing destination before it reads the file.
    robot.Press(IDOK);
    EXPECT_EQ(0, LoadImageFile(TestFilePath("load.bmp").c_str(), nullptr, 1));
    ASSERT_EQ(2u, robot.Count());
    EXPECT_EQ("Requested buffer not available.", robot.Last().text);

    // Buffer 1 is there: the dialog opens (and is cancelled).
    robot.Press(IDCANCEL);
    // The robot sees the dialog as a box too, and cancelling it makes OpenImageFile return 0.
    EXPECT_EQ(0, OpenImageFile(0));
    ASSERT_EQ(3u, robot.Count());
    EXPECT_EQ("Open Image File", robot.Last().caption);
}

TEST_F(ImageFiles, TheChosenFileGoesToTheChosenBufferAtRowZeroColumnZero)
{
    const GreyPicture picture = PatternPicture(64, 16, 3);
    const std::string path = TestFilePath("chosen.bmp");
    ASSERT_TRUE(WriteBmp8(path, picture));
    auto choose = [path](HWND box, const SeenBox&) {
        // The file name field of the dialog (an edit in some versions, a combo box in others).
        ::SetDlgItemTextA(box, 0x480, path.c_str());
        ::SetDlgItemTextA(box, 0x47C, path.c_str());
        return IDOK;
    };
    BoxRobot robot;
    robot.Then(choose);
    // One box is seen, the dialog itself, and the picture lands in buffer 2 at row 0, column 0.
    EXPECT_EQ(1, OpenImageFile(2));
    EXPECT_EQ(1u, robot.Count());
    ExpectPicture(2, picture, 0, 0, "chosen");
    EXPECT_TRUE(Untouched(1));

    // A chosen file that cannot be loaded still counts as chosen.
    const std::string text = TestFilePath("chosen.txt");
    std::ofstream(text, std::ios::binary) << "text";
    auto chooseText = [text](HWND box, const SeenBox&) {
        ::SetDlgItemTextA(box, 0x480, text.c_str());
        ::SetDlgItemTextA(box, 0x47C, text.c_str());
        return IDOK;
    };
    // The dialog and then the load error add two boxes, three in all. The call still returns 1
    // because a file was chosen.
    robot.Then(chooseText).Press(IDOK);
    EXPECT_EQ(1, OpenImageFile(0));
    ASSERT_EQ(3u, robot.Count());
    EXPECT_EQ("Unable to load file:\n" + text, robot.Last().text);
    EXPECT_TRUE(Untouched(1));
}

TEST_F(ImageFiles, TheFileDialogIsOpenedWithItsSettingsAndAFreshFileName)
{
    const GreyPicture picture = PatternPicture(64, 16, 3);
    const std::string path = TestFilePath("chosen.bmp");
    ASSERT_TRUE(WriteBmp8(path, picture));
    g_seenDialogs.clear();
    // Routes the program's GetOpenFileNameA calls to RecordOpenFileName while the patch is active,
    // so no real dialog opens.
    ImportPatch dialog("comdlg32.dll", "GetOpenFileNameA", reinterpret_cast<void*>(&RecordOpenFileName));
    ASSERT_TRUE(dialog.Active());

    g_dialogChoice = path;
    EXPECT_EQ(1, OpenImageFile(0));
    ExpectPicture(1, picture, 0, 0, "chosen");
    // The next dialog starts from "*.tif" again, not from the file chosen before.
    g_dialogChoice.clear();
    EXPECT_EQ(0, OpenImageFile(1));
    EXPECT_TRUE(Untouched(2));

    // One record per call; both dialogs must have been opened with identical settings.
    ASSERT_EQ(2u, g_seenDialogs.size());
    for (const SeenDialog& seen : g_seenDialogs) {
        EXPECT_EQ(sizeof(OPENFILENAMEA), seen.structSize);
        EXPECT_EQ(trul::testing::TrulFrame()->GetSafeHwnd(), seen.owner);
        EXPECT_EQ((std::vector<std::string>{"Image Files", ""}), seen.filter);
        EXPECT_FALSE(seen.customFilter);
        EXPECT_EQ("*.tif", seen.file);
        EXPECT_EQ(260u, seen.maxFile);
        EXPECT_TRUE(seen.fileTitle);
        EXPECT_EQ(512u, seen.maxFileTitle);
        EXPECT_TRUE(seen.initialDirGiven);
        // An initial directory pointer is passed, but it points to an empty string.
        EXPECT_EQ("", seen.initialDir);
        EXPECT_EQ("Open Image File", seen.title);
        EXPECT_EQ((DWORD)(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON), seen.flags);
    }
}
