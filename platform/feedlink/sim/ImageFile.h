// Reads an 8-bit grey picture from a binary PGM file (P5, maximum value 255).
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace feedsim {

struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // row after row, width bytes each
};

// False with a reason when the file cannot be read or is not such a picture.
bool ReadPgmFile(const std::string& path, GreyImage* image, std::string* why);

}  // namespace feedsim
