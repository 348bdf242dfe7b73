// libFuzzer target: every input runs through the measurements or the statistics record (AnalyzeSheetInput.cpp).
// Any read or write outside a buffer is caught by AddressSanitizer.
#include "AnalyzeSheetInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunAnalysisInput(data, size, nullptr);
    return 0;
}
