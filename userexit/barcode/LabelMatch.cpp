#include "LabelMatch.h"

#include <string.h>

LabelMatch MatchLabels(const EXPECTED_LABEL* expected, const char* const* received, int count)
{
    LabelMatch match;
    for (int k = 0; k < MAX_LABELS; ++k) {
        match.found[k] = -1;
        match.missing[k] = 0;
        match.outOfOrder[k] = 0;
    }
    match.anyMissing = false;
    match.anyOutOfOrder = false;
    if (count > MAX_LABELS) count = MAX_LABELS;

    for (int k = 0; k < count; ++k) {
        for (int r = 0; r < count; ++r) {
            if (strcmp(expected[k].value, received[r]) == 0) {
                match.found[k] = r;
                break;
            }
        }
        if (match.found[k] == -1) {
            match.missing[k] = 1;
            match.anyMissing = true;
        }
    }

    // A label is out of order when a label expected ahead of it was received at or after its place; a
    // missing label never puts a later one out of order.
    for (int k = 1; k < count; ++k) {
        if (match.found[k] == -1) continue;
        for (int l = 0; l < k; ++l) {
            if (match.found[l] >= match.found[k]) {
                match.outOfOrder[k] = 1;
                match.anyOutOfOrder = true;
            }
        }
    }
    return match;
}
