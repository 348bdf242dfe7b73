/*
 * Installs test image buffers as the program's two image-buffer globals. Storage for each row
 * count lives in a static map for the whole run and is refilled by every constructor. The
 * constructor also resets scanner and calibration state and sets up a 4096-column, 7700x,
 * image-mode sheet. The destructor resets that state again.
 */
#include "SheetBuffer.h"

#include <string.h>

#include <array>
#include <map>

#include "CalibrationState.h"
#include "ScannerState.h"

namespace {

std::vector<unsigned char>* StorageOf(int rows)
{
    static std::map<int, std::array<std::vector<unsigned char>, 2>> storage;
    std::array<std::vector<unsigned char>, 2>& pair = storage[rows];
    for (auto& b : pair) b.resize((size_t)rows * 4096);
    return pair.data();
}

}  // namespace

SheetBuffers::SheetBuffers(int rowCount, unsigned char fill) : rows(rowCount), image(StorageOf(rowCount))
{
    ResetScannerState();
    ResetCalibrationState();
    ResetFakeLink();
    for (int i = 0; i < 2; ++i) memset(image[i].data(), fill, image[i].size());
    g_pImageBuffer1 = image[0].data();
    g_pImageBuffer2 = image[1].data();
    g_nBufferWidth = 4096;
    g_nBufferHeight = rows;
    g_b7700xFamily = 1;
    g_nScannerMode = SCANNER_MODE_IMAGE;
}

SheetBuffers::~SheetBuffers()
{
    ResetScannerState();
    ResetCalibrationState();
}

unsigned char& SheetBuffers::At(int buffer, int row, int column)
{
    // Buffer 1 is image[0], installed as g_pImageBuffer1; any other number selects the second.
    // Rows step by 4096 whatever g_nBufferWidth holds.
    return image[buffer == 1 ? 0 : 1][(size_t)row * 4096 + column];
}

void SheetBuffers::Fill(int buffer, int column, int row, int width, int height, unsigned char grey)
{
    for (int r = row; r < row + height; ++r) memset(&At(buffer, r, column), grey, (size_t)width);
}

void SetFamily(Family family)
{
    g_b7700xFamily = family == Family::Model7700x;
    g_bOrbitalFamily = family == Family::Orbital;
    g_bTwainFamily = family == Family::Twain;
}
