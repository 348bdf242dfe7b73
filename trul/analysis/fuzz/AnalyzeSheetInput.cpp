// One fuzz input through the measurements: random scanner modes, heads, row counts, page margins and images
// (random bytes or a test sheet with random knobs) through AcquirePageMargins and AnalyzeSheet, or random lists
// through the statistics record and its report. Shared by the fuzz target and the corpus replay.
#include "AnalyzeSheetInput.h"

#include <string.h>

#include <vector>

#include "ScannerState.h"
#include "SheetRender.h"
#include "SheetStatsReport.h"

namespace {

// Reads the fuzzer's bytes front to back; zeros once they run out.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int32_t Int()
    {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v = (v << 8) | Byte();
        return (int32_t)v;
    }
    // A value near the interesting range most of the time, anything at all otherwise.
    int32_t Coordinate()
    {
        const uint8_t kind = Byte();
        if (kind < 200) return (int32_t)(((uint32_t)Byte() << 8 | Byte()) % 5000) - 200;
        return Int();
    }
    const uint8_t* Rest(size_t& size)
    {
        size = m_size - m_pos;
        return m_data + m_pos;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

int32_t g_margins[2][4];
int g_status[2];

int FLXAPI FuzzMargins(int, int head, int* trailing, int* leading, int* guide, int* outboard)
{
    const int h = head == 0 ? 0 : 1;
    *trailing = g_margins[h][0];
    *leading = g_margins[h][1];
    *guide = g_margins[h][2];
    *outboard = g_margins[h][3];
    return g_status[h];
}

// Golden sheets rendered once per mode, spectrum and head mode, copied into the image under test.
void CopyGolden(const SheetSpec& spec, unsigned char* image, int rows)
{
    static std::vector<unsigned char> cache[3][2][2];
    std::vector<unsigned char>& golden = cache[spec.mode - 1][spec.spectrum == 32][spec.headMode == 2];
    if (golden.empty()) {
        golden.resize((size_t)SHEET_BUFFER_ROWS * SHEET_BUFFER_COLUMNS);
        RenderSheet(spec, golden.data(), SHEET_BUFFER_ROWS);
    }
    const int copied = rows < SHEET_BUFFER_ROWS ? rows : SHEET_BUFFER_ROWS;
    memcpy(image, golden.data(), (size_t)copied * SHEET_BUFFER_COLUMNS);
    if (rows > copied) memset(image + (size_t)copied * SHEET_BUFFER_COLUMNS, 20, (size_t)(rows - copied) * 4096);
}

void FuzzSheet(Input& in, AnalysisOutcome* outcome)
{
    static const int kModes[] = {1, 2, 3, 4, 0, -9};
    ResetScannerState();
    g_nScannerMode = kModes[in.Byte() % 6];
    g_nSpectrum = in.Byte() & 1 ? 32 : 16;
    g_bSingleHead = in.Byte() & 1;
    g_nHeadMode = g_bSingleHead ? 2 : 0;
    g_bOrbitalFamily = in.Byte() & 1;
    g_b7700xFamily = !g_bOrbitalFamily;
    const int buffer = in.Byte() & 1 ? 1 : 2;
    const int rowsKind = in.Byte() % 4;
    const int rows = rowsKind == 0 ? 1 + in.Byte() * 13 : SHEET_BUFFER_ROWS - (rowsKind == 1 ? in.Byte() : 0);
    g_nBufferHeight = rows;
    g_nBufferWidth = SHEET_BUFFER_COLUMNS;
    g_anSheetRows[0] = in.Byte() & 1 ? in.Coordinate() : 2450;
    g_anSheetRows[1] = in.Byte() & 1 ? in.Coordinate() : 2450;

    // The buffer holds exactly `rows` rows, so a read past them is a sanitizer error.
    std::vector<unsigned char> image((size_t)rows * SHEET_BUFFER_COLUMNS);
    const uint8_t source = in.Byte() % 4;
    if (source != 0) {
        SheetSpec spec;
        spec.mode = g_nScannerMode >= 1 && g_nScannerMode <= 3 ? g_nScannerMode : 2;
        spec.spectrum = g_nSpectrum;
        spec.headMode = g_nHeadMode;
        if (source == 1) {
            // A freshly rendered sheet with random knobs (slow: a quarter of the inputs).
            for (SideKnobs* side : {&spec.front, &spec.back}) {
                const int feature = in.Byte() % SHEET_FEATURE_COUNT;
                FeatureKnobs& k = side->feature[feature];
                k.move = (int8_t)in.Byte();
                k.skew = (int8_t)in.Byte() / 8;
                k.stretch = (int8_t)in.Byte() / 8;
                k.grey = in.Byte() & 1 ? in.Byte() : -1;
                k.remove = in.Byte() & 1;
            }
            spec.noise = in.Byte() % 16;
            spec.seed = in.Byte();
            RenderSheet(spec, image.data(), rows);
        } else {
            // The golden sheet of the mode with random patches painted over it.
            CopyGolden(spec, image.data(), rows);
            const int patches = in.Byte() % 8;
            for (int p = 0; p < patches; ++p) {
                const int row = (int)((uint32_t)(in.Byte() << 8 | in.Byte()) % (uint32_t)rows);
                const int column = (in.Byte() << 8 | in.Byte()) % SHEET_BUFFER_COLUMNS;
                const int height = 1 + in.Byte() * 4, width = 1 + in.Byte() * 4;
                const uint8_t grey = in.Byte();
                for (int r = row; r < rows && r < row + height; ++r)
                    for (int c = column; c < SHEET_BUFFER_COLUMNS && c < column + width; ++c)
                        image[(size_t)r * SHEET_BUFFER_COLUMNS + c] = grey;
            }
        }
        for (int side = 0; side < 2; ++side) {
            const SheetMargins m = RenderedMargins(spec, side);
            const int32_t v[4] = {m.trailing, m.leading, m.guide, m.outboard};
            for (int k = 0; k < 4; ++k) g_margins[side][k] = in.Byte() & 1 ? in.Coordinate() : v[k];
        }
    } else {
        size_t size = 0;
        const uint8_t* rest = in.Rest(size);
        // The rest of the input, repeated over the whole image.
        if (size == 0) memset(image.data(), 0, image.size());
        for (size_t filled = 0; size && filled < image.size();) {
            const size_t n = filled == 0 ? (size < image.size() ? size : image.size())
                                         : (filled < image.size() - filled ? filled : image.size() - filled);
            memcpy(image.data() + filled, filled == 0 ? rest : image.data(), n);
            filled += n;
        }
        for (auto& side : g_margins)
            for (int32_t& v : side) v = in.Coordinate();
    }
    g_status[0] = in.Int();
    g_status[1] = in.Int();
    (buffer == 1 ? g_pImageBuffer1 : g_pImageBuffer2) = image.data();

    AnalysisOutcome local;
    AnalysisOutcome& o = outcome ? *outcome : local;
    ResetSheetStats(o.stats, o.range);
    o.edges = SheetEdges();
    o.margins = AcquirePageMargins(buffer, o.edges, o.stats, &FuzzMargins);
    o.result = AnalyzeSheet(buffer, o.edges, o.stats, o.range);
    ResetScannerState();
}

void FuzzStats(Input& in, AnalysisOutcome* outcome)
{
    SheetStats pass, total;
    ClearSheetStats(total);
    for (int round = 0; round < 3; ++round) {
        for (size_t k = 0; k < sizeof(pass); ++k) reinterpret_cast<uint8_t*>(&pass)[k] = in.Byte();
        // Keep the counters small so the sums stay inside 32 bits; the list stays as the bytes made it.
        int* head = &pass.sheets_scanned;
        head[0] &= 0xFFFF;
        head[1] &= 0xFFFF;
        int* tail = &pass.omr_red_errors;
        for (int k = 0; k < 4 + 2 * SIDE_COUNTER_COUNT; ++k) tail[k] &= 0xFFFF;
        AccumulateSheetStats(pass, total);
        AppendErrorSheet(total, in.Int());
    }
    g_b7700xFamily = in.Byte() & 1;
    g_bOrbitalFamily = in.Byte() & 1;
    g_bSingleHead = in.Byte() & 1;
    BuildSheetStatsPages(total);
    ResetScannerState();
    if (outcome) outcome->stats = total;
}

}  // namespace

void RunAnalysisInput(const uint8_t* data, size_t size, AnalysisOutcome* outcome)
{
    Input in(data, size);
    if (in.Byte() & 1) FuzzStats(in, outcome);
    else
        FuzzSheet(in, outcome);
}
