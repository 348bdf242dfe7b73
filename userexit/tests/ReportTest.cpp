// The printed barcode report, drawn on an enhanced-metafile device context and read back record by record:
// its lines, at x = 0, one line step (text height + 10) apart.
#include "BarcodeReport.h"
#include "BarprobeResource.h"
#include "DlgBarcodeError.h"
#include "RunState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One text-output record: its reference point and its characters narrowed to char.
struct DrawnLine {
    int x, y;
    std::string text;
};

// The first GetEnhMetaFileBits call gives the size and the second copies the records. The walk
// then steps record by record by nSize, stopping when fewer bytes than an EMR header remain.
std::vector<DrawnLine> TextsOf(HENHMETAFILE metafile)
{
    const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    std::vector<BYTE> bytes(size);
    GetEnhMetaFileBits(metafile, size, bytes.data());
    std::vector<DrawnLine> lines;
    for (size_t at = 0; at + sizeof(EMR) <= bytes.size();) {
        const EMR* record = reinterpret_cast<const EMR*>(&bytes[at]);
        // The ANSI and wide text records share one layout, so a single cast reads the position and
        // offset of both; only the character width differs.
        if (record->iType == EMR_EXTTEXTOUTW || record->iType == EMR_EXTTEXTOUTA) {
            const EMREXTTEXTOUTW* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
            DrawnLine line{text->emrtext.ptlReference.x, text->emrtext.ptlReference.y, std::string()};
            const BYTE* chars = &bytes[at] + text->emrtext.offString;
            for (DWORD i = 0; i < text->emrtext.nChars; ++i) {
                // Wide characters keep only their low byte, which is enough for the report texts
                // compared against here.
                line.text += record->iType == EMR_EXTTEXTOUTW
                                 ? static_cast<char>(reinterpret_cast<const WCHAR*>(chars)[i])
                                 : static_cast<char>(chars[i]);
            }
            lines.push_back(line);
        }
        // A zero-sized record would leave at unchanged and repeat the same record forever.
        if (record->nSize == 0) break;
        at += record->nSize;
    }
    return lines;
}

class Report : public ::testing::Test {
protected:
    // The totals follow from these globals. One sheet scanned and one in error gives 0.00 percent
    // of sheets correct. One error in four labels gives 75.00 percent of labels correct.
    void SetUp() override
    {
        // A four-label run of one sheet: label 2 missing, label 4 out of order.
        g_pExpectedLabels = g_aExpectedLabelTables[1];
        g_nLabelCount = 4;
        g_nSheetsScanned = 1;
        g_nSheetsInError = 1;
        g_nWrappedSheets = 1;
        const int errors[6] = {0, 1, 0, 0, 0, 0};
        const int missing[6] = {0, 1, 0, 0, 0, 0};
        const int order[6] = {0, 0, 0, 1, 0, 0};
        for (int n = 0; n < 6; ++n) {
            g_anLabelErrors[n] = errors[n];
            g_abLabelMissing[n] = missing[n];
            g_abLabelOutOfOrder[n] = order[n];
        }
        const char* received[6] = {"012345678905", "A LONG RECEIVED LABEL TEXT", "CODE 39", "012345", "", ""};
        for (int n = 0; n < 6; ++n) g_astrReceivedLabels[n] = received[n];
    }
    // The run globals are cleared so that no later test sees this sheet's counts or its label
    // table.
    void TearDown() override
    {
        g_pExpectedLabels = nullptr;
        g_nLabelCount = g_nSheetsScanned = g_nSheetsInError = g_nWrappedSheets = g_bSummaryMode = 0;
    }

    // The report data is taken from a dialog created and destroyed here, then drawn to a metafile.
    // lineHeight is the height of "B" measured on the reference context, the same context the
    // printing measures on.
    std::vector<DrawnLine> Print(bool summary, int* lineHeight)
    {
        g_bSummaryMode = summary ? 1 : 0;
        CDlgBarcodeError dialog(nullptr);
        EXPECT_TRUE(dialog.Create(IDD_BARCODE_ERROR, nullptr));
        const BarcodeReport report = BarcodeReportOf(dialog, summary);
        dialog.DestroyWindow();

        // Output to the metafile, measures from a separate attribute context (a metafile context itself does
        // not measure text under Wine), as the class library pairs them for metafiles.
        HDC reference = CreateCompatibleDC(nullptr);
        HDC metafileDC = CreateEnhMetaFileA(reference, nullptr, nullptr, nullptr);
        SIZE extent = {0, 0};
        GetTextExtentPoint32A(reference, "B", 1, &extent);
        *lineHeight = extent.cy;
        CDC dc;
        dc.Attach(metafileDC);
        // Detach releases both handles from the CDC, so its destructor deletes neither.
        // CloseEnhMetaFile and DeleteDC then free them.
        dc.m_hAttribDC = reference;
        PrintBarcodeReport(dc, report);
        dc.Detach();
        HENHMETAFILE metafile = CloseEnhMetaFile(metafileDC);
        DeleteDC(reference);
        // The text records are read out before the metafile handle is deleted.
        std::vector<DrawnLine> lines = TextsOf(metafile);
        DeleteEnhMetaFile(metafile);
        return lines;
    }
};

TEST_F(Report, PerSheetLinesAndTheirPositions)
{
    int h = 0;
    const std::vector<DrawnLine> lines = Print(false, &h);
    ASSERT_GT(h, 0);
    // Labels 5 and 6 lie past the count of 4, so they print "None" with no error columns. Label
    // 2's long received text overruns its column, pushing the rest of that line right.
    const std::vector<std::string> expected = {
        "        B A R   C O D E   E R R O R   R E P O R T",
        "Label#  Label Expected    Out Of Order    Label Received        Error   #Error   %Correct",
        "   1    012345678905            No 012345678905            No       0      100.00",
        "   2    A012345B                No A LONG RECEIVED LABEL TEXT   Yes       1        0.00",
        "   3    012345                  No CODE 39                 No       0      100.00",
        "   4    CODE 39                Yes 012345                  No       0      100.00",
        "   5    None                    No None                    No",
        "   6    None                    No None                    No",
        "Total Sheets Scanned = 1                         Total Labels Scanned = 4                    ",
        "Total Sheets in Error = 1                        Total Labels In Error = 1                   ",
        "Total Percent of Sheets Correct =  0.00          Total Percent of Labels Correct = 75.00     ",
    };
    // The line count must match exactly, so the loop below can pair each drawn line with its
    // expected text and y.
    ASSERT_EQ(lines.size(), expected.size());
    // For example, with h = 16 the step is 26. The title is at 10 and the header at 46. The six
    // label rows run from 72 to 202, and the three totals are at 248, 274 and 300, a gap of 20
    // more than one step after the last row.
    const int step = h + 10;
    std::vector<int> ys = {10, h + 30};
    for (int n = 0; n < 6; ++n) ys.push_back(2 * h + 40 + n * step);
    for (int i = 0; i < 3; ++i) ys.push_back(2 * h + 60 + 6 * step + i * step);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i]) << "line " << i;
        EXPECT_EQ(lines[i].x, 0) << "line " << i;
        EXPECT_EQ(lines[i].y, ys[i]) << "line " << i;
    }
}

TEST_F(Report, SummaryTitleAndHeader)
{
    int h = 0;
    const std::vector<DrawnLine> lines = Print(true, &h);
    // Only the summary's title and header are pinned; the rest of the summary is not checked here.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "   B A R   C O D E   E R R O R   S U M M A R Y   R E P O R T");
    EXPECT_EQ(lines[1].text,
              "Label#  Last Label Expected    Out Of Order    Last Label Received   Error   #Error   %Correct");
}

}  // namespace
