/*
 * Holds the five expected-label tables and the seven radio positions that select them.
 * GetLabelPosition maps a radio index to a position. The position names a table and how many of
 * its leading labels are compared.
 */
#include "ExpectedLabels.h"

#include <stddef.h>

const EXPECTED_LABEL g_aExpectedLabelTables[5][MAX_LABELS] = {
    {{"UPC-A", "012345678905"},
     {"EAN-13", "7012345678908"},
     {"CODE 128 A", "CODE 128A"},
     {"CODABAR", "A012345B"},
     {"I 2 OF 5", "25012345678925"},
     {"CODE 39", "CODE 39"}},
    {{"UPC-A", "012345678905"},
     {"CODABAR", "A012345B"},
     {"I 2 OF 5", "012345"},
     {"CODE 39", "CODE 39"},
     {NULL, NULL},
     {NULL, NULL}},
    {{"EAN-8", "40123455"},
     {"UPC-E", "00166690"},
     {"CODE 128 C", "12801234567128"},
     {"CODE 128 B", "Z9Y8X7W6V5"},
     {NULL, NULL},
     {NULL, NULL}},
    {{"CODE 39", "CODE 39"},
     {"I 2 OF 5", "25012345678925"},
     {"CODABAR", "A012345B"},
     {"CODE 128 A", "CODE 128A"},
     {"EAN-13", "7012345678908"},
     {"UPC-A", "012345678905"}},
    {{"CODE 39", "CODE 39"},
     {"I 2 OF 5", "012345"},
     {"CODABAR", "A012345B"},
     {"UPC-A", "012345678905"},
     {NULL, NULL},
     {NULL, NULL}},
};

namespace {

// Positions 25 and 80 share table 0, and 30 and 75 share table 1. Each label count equals the
// number of non-NULL entries in its table, so no NULL value is compared.
const LabelPosition kPositions[LABEL_POSITIONS] = {
    {"Position 25", 0, 6}, {"Position 30", 1, 4}, {"Position 53", 2, 4}, {"Position 62", 3, 6},
    {"Position 67", 4, 4}, {"Position 75", 1, 4}, {"Position 80", 0, 6},
};

}  // namespace

const LabelPosition* GetLabelPosition(int index)
{
    // An index outside 0 to 6 yields NULL; OnGateStart then falls back to position 0.
    return index >= 0 && index < LABEL_POSITIONS ? &kPositions[index] : NULL;
}
