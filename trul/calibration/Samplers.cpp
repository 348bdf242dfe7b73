/*
 * Samples mean grey along the timing-mark rows of image buffer 1. SampleBlockAt reads one block
 * and paints it 180, and SampleRun spaces a row of blocks using an accumulated remainder. The two
 * public samplers take the start, span and row from the mark tables that RunTimingMarkCheck fills,
 * and write into g_aMarkSamples or g_aMarkGroupSamples.
 */
#include "Samplers.h"

#include <string.h>

#include "CalibrationState.h"
#include "ScannerState.h"
#include "TimingMarks.h"

namespace {

// The block reader on 64-bit positions, so that spans computed from wild marks never wrap.
int SampleBlockAt(int64_t column, int64_t row)
{
    const bool small = g_b7700xFamily != 0;
    const int rows = small ? 13 : 21;
    const int width = small ? 9 : 7;
    const int64_t stride = g_nBufferWidth;
    unsigned char* image = g_pImageBuffer1;
    if (image == nullptr || stride <= 0 || g_nBufferHeight <= 0) return -1;
    // The whole block must fit, so a block at the edge returns −1 and leaves the image unchanged.
    if (column < 0 || row < 0 || column + width > stride || row + rows > g_nBufferHeight) return -1;

    uint32_t sums[21];
    for (int r = 0; r < rows; ++r) {
        const unsigned char* line = image + (row + r) * stride + column;
        uint32_t sum = 0;
        for (int c = 0; c < width; ++c) sum += line[c];
        sums[r] = sum;
    }
    SortAscending(sums, rows);
    uint32_t total = 0;
    for (int r = 0; r < rows; ++r) total += sums[r];
    const int mean = (int)(total / (uint32_t)(rows * width));
    // Painted only after reading, so a later pass over the same spot reads 180.
    for (int r = 0; r < rows; ++r) memset(image + (row + r) * stride + column, SAMPLED_BLOCK_GREY, (size_t)width);
    return mean;
}

// count blocks from x0 along row: step and rest from (span + 1) / divisor, the rest gathered until it makes a
// whole pixel (at 100). The last block's mean.
int SampleRun(int64_t x0, int64_t row, int64_t spanPlusOne, int divisor, int count, int* results)
{
    // With span 310 (311 columns) and divisor 100, step is 3 and rest is 11: one extra pixel about
    // every ninth block, so 100 blocks advance 300 + 11 = 311 columns.
    const int64_t step = spanPlusOne / divisor;
    const int64_t rest = spanPlusOne % divisor;
    int64_t x = x0;
    int64_t acc = 0;
    int last = 0;
    for (int i = 0; i < count; ++i) {
        // A block out of range stores −1 in its result slot, and the run goes on.
        last = results[i] = SampleBlockAt(x, row);
        acc += rest;
        x += step;
        if (acc >= 100) {
            acc -= 100;
            x += 1;
        }
    }
    return last;
}

}  // namespace

int SampleBlock(int column, int row)
{
    return SampleBlockAt(column, row);
}

int SampleAlongMark(int head, int width, int k)
{
    if (k < 1 || k > TIMING_MARK_TABLE_SIZE) return -1;
    const int h = head == 0 ? 0 : 1;
    const int64_t halfBuffer = g_nBufferWidth / 2;
    const int64_t halfWidth = width / 2;
    int64_t x0, span, row;
    if (h == 0) {
        x0 = (int64_t)g_TimingMarkTables.topColumns[k - 1] + 10;
        // Top side: from 10 past the mark to the buffer's middle less half the width (7700x
        // family), otherwise 7.75 widths long.
        span = g_b7700xFamily ? (halfBuffer - halfWidth) - x0 : (int64_t)width * 775 / 100;
        row = (int64_t)g_TimingMarkTables.topRows[k - 1] - 5;
    } else {
        const int64_t column = g_TimingMarkTables.bottomColumns[k - 1];
        // The bottom side mirrors this, ending 10 before the mark.
        x0 = g_b7700xFamily ? halfBuffer + halfWidth : column - (int64_t)width * 770 / 100;
        span = (column - 10) - x0;
        row = (int64_t)g_TimingMarkTables.bottomRows[k - 1] - 5;
    }
    return SampleRun(x0, row, span + 1, 100, MARK_SAMPLE_COUNT, g_aMarkSamples[h]);
}

int SampleAlongMarks(int head, int k)
{
    if (k < 1 || k + 4 > TIMING_MARK_TABLE_SIZE) return 0;
    const int h = head == 0 ? 0 : 1;
    int64_t offset, rowOffset;
    if (g_b7700xFamily) {
        offset = h == 0 ? 845 : -1041;
        rowOffset = -5;
    } else if (g_bOrbitalFamily) {
        offset = h == 0 ? 721 : -880;
        rowOffset = h == 0 ? -11 : -9;
    } else {
        offset = h == 0 ? 708 : -868;
        rowOffset = h == 0 ? -11 : -9;
    }
    // 201 gives step 10 and rest 1, so twenty blocks never gather a pixel; 171 gives step 8 and
    // rest 11, with one extra pixel after the tenth block.
    const int64_t spanPlusOne = g_b7700xFamily ? 201 : 171;
    for (int g = 0; g < 5; ++g) {
        const int mark = k - 1 + g;
        const int64_t column = h == 0 ? g_TimingMarkTables.topColumns[mark] : g_TimingMarkTables.bottomColumns[mark];
        const int64_t row = h == 0 ? g_TimingMarkTables.topRows[mark] : g_TimingMarkTables.bottomRows[mark];
        // Mark g's twenty means fill slots g × 20 to g × 20 + 19.
        SampleRun(column + offset, row + rowOffset, spanPlusOne, 20, 20, g_aMarkGroupSamples[h] + g * 20);
    }
    return MARK_SAMPLE_COUNT;
}
