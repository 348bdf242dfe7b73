// Bounded copies of texts into callers' buffers.
#pragma once

#include <string>

namespace twxgen {

// Copies text into buffer of size characters, cut to fit and always terminated; nothing for a null buffer
// or a zero size.
void CopyText(const std::string& text, char* buffer, unsigned size);

}  // namespace twxgen
