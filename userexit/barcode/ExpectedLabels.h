// The expected barcodes of the test sheets: five tables of six labels, and which table and how many labels
// each of the seven label positions of the set-up dialog compares.
#pragma once

enum { MAX_LABELS = 6, LABEL_POSITIONS = 7 };

struct EXPECTED_LABEL {
    const char* symbology;  // documents the table; only the value is compared, shown and printed
    const char* value;
};

extern const EXPECTED_LABEL g_aExpectedLabelTables[5][MAX_LABELS];

struct LabelPosition {
    const char* radioText;
    int table;
    int labelCount;
};

// The position of radio button index (0 to 6), or NULL for any other index.
const LabelPosition* GetLabelPosition(int index);
