/*
 * Packs a BedState into a scanner family's 20-byte bed status record. The record is zeroed first,
 * and then each family sets its own bits. 7700x and Twain share one layout, with 7700x adding a
 * thickness error bit and a count byte. Orbital uses a different layout, reports ready inverted
 * and splits the thickness into nibbles. None leaves the record all zeros.
 */
#include "BedStatus.h"

#include <string.h>

namespace feedsim {

namespace {

// Only ever sets a bit. A false flag leaves the bit unchanged, so this relies on the memset in
// EncodeBedStatus to have cleared it.
void Put(uint8_t out[20], int byteIndex, int bit, bool on)
{
    if (on) out[byteIndex] = (uint8_t)(out[byteIndex] | (1u << bit));
}

}  // namespace

void EncodeBedStatus(Family family, const BedState& s, uint8_t out[20])
{
    memset(out, 0, 20);
    switch (family) {
    case Family::Model7700x:
    case Family::Twain:
        Put(out, 4, 0, s.ready);
        Put(out, 4, 1, s.hopperEmpty);  // byte 1 bit 4 stays clear: the bit means an empty hopper
        Put(out, 5, 2, s.bedClear);
        // Read done is reported for both normal and abnormal ends, and bit 6 of the same byte then
        // tells them apart.
        Put(out, 2, 7, s.readComplete || s.readAbnormal);
        Put(out, 2, 6, s.readAbnormal);
        if (family == Family::Model7700x) {
            Put(out, 4, 5, s.thicknessError);
            // Only the count's low 8 bits fit in the byte.
            out[13] = (uint8_t)s.thicknessCount;
        }
        break;
    case Family::Orbital:
        Put(out, 7, 0, !s.ready);
        Put(out, 7, 1, s.hopperEmpty);
        Put(out, 5, 2, s.bedClear);
        Put(out, 5, 3, s.readAbnormal);
        Put(out, 4, 3, s.readComplete || s.readAbnormal);
        Put(out, 9, 2, s.tooThin);
        Put(out, 9, 3, s.tooThick);
        // For example, 37 mils (0x25) gives 2 in byte 13 and 5 in byte 14. Bits above the low byte
        // are dropped.
        out[13] = (uint8_t)((s.thicknessMils >> 4) & 0x0F);
        out[14] = (uint8_t)(s.thicknessMils & 0x0F);
        break;
    case Family::None: break;
    }
}

}  // namespace feedsim
