/*
 * Copies a string into a caller's fixed buffer, cut to size - 1 characters and terminated.
 */
#include "TextCopy.h"

#include <cstring>

namespace twxgen {

void CopyText(const std::string& text, char* buffer, unsigned size)
{
    if (buffer == nullptr || size == 0) return;
    size_t length = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

}  // namespace twxgen
