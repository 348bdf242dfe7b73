// Test support: a small hand-drawn image in image buffer 1 (4096-byte rows), for the finders' unit tests.
#pragma once

#include <stddef.h>

#include <vector>

class SmallImage {
public:
    SmallImage(int rows, unsigned char fill);
    ~SmallImage();
    void Set(int row, int column, unsigned char value) { m_pixels[(size_t)row * 4096 + column] = value; }
    void FillRect(int row, int column, int height, int width, unsigned char value);

private:
    std::vector<unsigned char> m_pixels;
};
