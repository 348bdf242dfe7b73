// Matching one sheet's received labels against the expected ones: which expected label was found where,
// which are missing and which were received out of order.
#pragma once

#include "ExpectedLabels.h"

struct LabelMatch {
    int found[MAX_LABELS];       // index of the received label that matched, -1 when missing
    int missing[MAX_LABELS];     // 1 when the expected label was not received
    int outOfOrder[MAX_LABELS];  // 1 when it was received before a label expected ahead of it
    bool anyMissing;
    bool anyOutOfOrder;
};

// Compares labels 0 to count - 1 (count at most MAX_LABELS) by exact, case-sensitive equality; the first
// received label equal to an expected one is where it was found.
LabelMatch MatchLabels(const EXPECTED_LABEL* expected, const char* const* received, int count);
