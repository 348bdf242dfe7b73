#include "DispatchGate.h"

#include "BarcodeCheck.h"

void DispatchGate(int gate, GATE_PARAMS* params)
{
    switch (gate) {
    case GATE_START: OnGateStart(params); break;
    case 2: FlxThickSet(0, 0, 15); break;
    case GATE_SHEET: OnGateSheet(params); break;
    case GATE_END: OnGateEnd(params); break;
    default: break;  // gates 3, 4, 6 to 11, 14, 15, 18, 98 and any other code: nothing to do
    }
}
