// A vertical-line finder that says in the caller's text which line it could not find.
#include "SpareFinders.h"

#include <string.h>

#include <string>

#include "ScanWalk.h"
#include "ScannerState.h"

namespace {

// Appends to a text of size bytes; what does not fit is cut and the text stays terminated. A text with no
// terminator inside its size is left alone.
void AppendText(char* text, size_t size, const char* addition)
{
    if (text == nullptr || size == 0 || addition == nullptr) return;
    const size_t length = strnlen(text, size);
    if (length >= size) return;
    const size_t room = size - 1 - length;
    size_t n = strlen(addition);
    if (n > room) n = room;
    memcpy(text + length, addition, n);
    text[length + n] = '\0';
}

}  // namespace

int FindVLineWithReport(int buffer, int side, ProfileStats& stats, int firstRow, int endRow, int firstColumn,
                        int columnLimit, int* raw, int* filtered, const char* lineName, char* frontText, char* backText,
                        size_t textSize)
{
    const ScanPlan plan = RowBandPlan(firstRow, endRow, firstColumn, columnLimit);

    const SheetImage image = GetSheetImage(buffer);
    const int window = FilterWindow();
    int failRow = ScanPlanFirstLine(plan);
    if (raw != nullptr && filtered != nullptr && ScanPlanUsable(image, plan, window) &&
        WalkLineProfile(image, plan, REPORT_VLINE_THRESHOLD, raw, failRow)) {
        ReduceProfile(firstRow, endRow, raw, filtered, window, stats);
        return 1;
    }

    char* text = side == 0 ? frontText : backText;
    AppendText(text, textSize,
               side == 0 ? "Front Side Line Acquisition Failure:\n" : "Back Side Line Acquisition Failure:\n");
    const std::string line = std::string(lineName != nullptr ? lineName : "") +
                             " line not found at pixel row = " + std::to_string(failRow) + "\n\n";
    AppendText(text, textSize, line.c_str());
    return 0;
}
