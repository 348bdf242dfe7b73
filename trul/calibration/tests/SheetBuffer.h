// Image buffers for the native tests: 4096 columns, exactly rows × 4096 bytes (so the sanitizer sees any step
// outside), installed as the program's two image buffers with the scanner state reset. The storage of each size
// is kept for the whole run and refilled, since large allocations are slow under the sanitizer.
#pragma once

#include <vector>

#include "FakeLink.h"

struct SheetBuffers {
    explicit SheetBuffers(int rows = 3120, unsigned char fill = 230);
    ~SheetBuffers();
    SheetBuffers(const SheetBuffers&) = delete;
    SheetBuffers& operator=(const SheetBuffers&) = delete;

    unsigned char& At(int buffer, int row, int column);
    // Sets the pixels of rows [row, row + height) and columns [column, column + width) of a buffer.
    void Fill(int buffer, int column, int row, int width, int height, unsigned char grey);

    int rows;
    std::vector<unsigned char>* image;  // two buffers
};

// Scanner family flags: exactly one set.
enum class Family { Model7700x, Orbital, Twain };
void SetFamily(Family family);
