// Hands each gate to the barcode check: gates 1, 5 and 99 to its handlers, gate 2 to FlxThickSet; every other
// code does nothing.
#pragma once

#include "HostRecords.h"

void DispatchGate(int gate, GATE_PARAMS* params);
