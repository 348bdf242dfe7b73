// The barcode check's gate handlers: set-up at GATE_START, the comparison of each sheet at GATE_SHEET and the
// summary at GATE_END. None reads the GATE_PARAMS block; the sheet's fields come through GetField.
#pragma once

#include "HostRecords.h"

void OnGateStart(GATE_PARAMS* params);
void OnGate2();
void OnGateSheet(GATE_PARAMS* params);
void OnGateEnd(GATE_PARAMS* params);

// Handlers of the other gates; the dispatcher does nothing at those gates and calls none of them.
void OnGate3(GATE_PARAMS* params);
void OnGate4(GATE_PARAMS* params);
void OnGate6(GATE_PARAMS* params);
void OnGate7(GATE_PARAMS* params);
void OnGate8(GATE_PARAMS* params);
void OnGate9(GATE_PARAMS* params);
void OnGate10(GATE_PARAMS* params);
void OnGate11(GATE_PARAMS* params);
void OnGate14(GATE_PARAMS* params);
void OnGate15(GATE_PARAMS* params);
void OnGate18(GATE_PARAMS* params);
void OnGate98(GATE_PARAMS* params);
