/*
 * Loads a binary PGM file whole into memory, reads the width, height and maximum value from its
 * header with HeaderNumber, and copies exactly width times height pixel bytes into a GreyImage. On
 * any failure the image is left untouched and why gets the reason.
 */
#include "ImageFile.h"

#include <ctype.h>

#include <fstream>
#include <iterator>

namespace feedsim {

namespace {

// Next header number, skipping blanks and '#' comments; false at the end or on a non-digit.
bool HeaderNumber(const std::vector<uint8_t>& data, size_t* pos, long* value)
{
    while (*pos < data.size()) {
        if (data[*pos] == '#') {
            while (*pos < data.size() && data[*pos] != '\n') ++*pos;
        } else if (isspace(data[*pos])) {
            ++*pos;
        } else {
            break;
        }
    }
    if (*pos >= data.size() || !isdigit(data[*pos])) return false;
    long v = 0;
    while (*pos < data.size() && isdigit(data[*pos])) {
        v = v * 10 + (data[*pos] - '0');
        // The cap stops long digit strings from overflowing v, and any size above it is refused
        // here. ReadPgmFile's own limit of 8192 is lower anyway.
        if (v > 1000000) return false;
        ++*pos;
    }
    *value = v;
    return true;
}

}  // namespace

bool ReadPgmFile(const std::string& path, GreyImage* image, std::string* why)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = "the file cannot be read";
        return false;
    }
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 2 || data[0] != 'P' || data[1] != '5') {
        *why = "not a binary PGM picture (P5)";
        return false;
    }
    size_t pos = 2;
    long width = 0, height = 0, maxValue = 0;
    if (!HeaderNumber(data, &pos, &width) || !HeaderNumber(data, &pos, &height) ||
        !HeaderNumber(data, &pos, &maxValue) || pos >= data.size() || !isspace(data[pos])) {
        *why = "damaged PGM header";
        return false;
    }
    ++pos;  // the one blank after the maximum value
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        *why = "picture size out of range";
        return false;
    }
    if (maxValue != 255) {
        *why = "only 8-bit pictures (maximum value 255) are read";
        return false;
    }
    size_t bytes = (size_t)width * (size_t)height;
    // pos is at most data.size() here, so the subtraction cannot wrap. Bytes after the picture are
    // ignored. For example, a 100 by 50 picture needs 5000 bytes after the header.
    if (data.size() - pos < bytes) {
        *why = "the picture's pixels are cut short";
        return false;
    }
    image->width = (int)width;
    image->height = (int)height;
    image->pixels.assign(data.begin() + (long)pos, data.begin() + (long)(pos + bytes));
    return true;
}

}  // namespace feedsim
