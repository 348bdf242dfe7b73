// The 20-byte bed status as each scanner family reports it, built from the transport's state.
#pragma once

#include <stdint.h>

#include "Scenario.h"

namespace feedsim {

struct BedState {
    bool ready = true;
    bool hopperEmpty = false;
    bool bedClear = true;
    bool readComplete = false;    // the last read reached its end of page
    bool readAbnormal = false;    // ... and ended abnormally (jam on the bed)
    int thicknessMils = 0;        // last sheet
    int thicknessCount = 0;       // last sheet, in the thickness sensor's counts
    bool thicknessError = false;  // outside t1_set_thickness_range (7700x) at the prehead station
    bool tooThin = false;         // outside FlxThickSet's range (serial Orbital)
    bool tooThick = false;
};

// Fills the record for the family; bytes the family does not use stay 0.
void EncodeBedStatus(Family family, const BedState& state, uint8_t out[20]);

}  // namespace feedsim
