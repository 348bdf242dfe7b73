/*
 * Writes a CLIP_HEADER into its 128 file bytes field by field, little-endian, at fixed offsets, so
 * the bytes do not depend on the build's struct layout or pointer width. Put32 is built from two
 * Put16 calls, low half first. In the 32-bit Windows build the static asserts tie the in-memory
 * struct to the same offsets.
 */
#include "ClipHeader.h"

#include <stddef.h>
#include <string.h>

#if defined(_WIN32) && !defined(_WIN64)
// Only the 32-bit Windows build is checked: there a pointer is 4 bytes wide, while a wider image
// pointer moves every later field.
static_assert(sizeof(CLIP_HEADER) == CLIP_HEADER_SIZE, "CLIP_HEADER is 128 bytes");
static_assert(offsetof(CLIP_HEADER, image) == 4, "CLIP_HEADER image address at 4");
static_assert(offsetof(CLIP_HEADER, compression) == 8, "CLIP_HEADER compression at 8");
static_assert(offsetof(CLIP_HEADER, bitsPerSample) == 24, "CLIP_HEADER bits per sample at 24");
static_assert(offsetof(CLIP_HEADER, width) == 32, "CLIP_HEADER width at 32");
static_assert(offsetof(CLIP_HEADER, widthMils) == 48, "CLIP_HEADER width in mils at 48");
static_assert(offsetof(CLIP_HEADER, groupId) == 64, "CLIP_HEADER group id at 64");
static_assert(offsetof(CLIP_HEADER, position80) == 80, "CLIP_HEADER position values at 80");
static_assert(offsetof(CLIP_HEADER, position92) == 92, "CLIP_HEADER position value at 92");
static_assert(offsetof(CLIP_HEADER, position102) == 102, "CLIP_HEADER position value at 102");
static_assert(offsetof(CLIP_HEADER, skew116) == 116, "CLIP_HEADER skew values at 116");
static_assert(offsetof(CLIP_HEADER, reserved124) == 124, "CLIP_HEADER tail at 124");
#endif

namespace {

// Stores the low byte first and drops bits above 16 through the casts; for example, 0x12345 gives
// 0x45 at `at` and 0x23 at `at + 1`.
void Put16(uint8_t* bytes, int at, uint32_t value)
{
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// 0x11223344 becomes the bytes 44 33 22 11.
void Put32(uint8_t* bytes, int at, uint32_t value)
{
    Put16(bytes, at, value & 0xFFFFu);
    Put16(bytes, at + 2, value >> 16);
}

}  // namespace

void SerializeClipHeader(const CLIP_HEADER& h, uint8_t (&bytes)[CLIP_HEADER_SIZE])
{
    memset(bytes, 0, sizeof(bytes));
    Put16(bytes, 0, h.kind);
    Put16(bytes, 2, h.reserved2);
    // Only the low 32 bits of the address reach the file.
    Put32(bytes, 4, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(h.image)));
    Put16(bytes, 8, h.compression);
    Put16(bytes, 10, h.reserved10);
    Put32(bytes, 12, h.codingOptions);
    Put32(bytes, 16, h.byteCount);
    Put32(bytes, 20, h.rawSize);
    Put16(bytes, 24, h.bitsPerSample);
    // Reserved bytes are copied as the caller left them.
    memcpy(bytes + 26, h.reserved26, sizeof(h.reserved26));
    Put32(bytes, 32, h.width);
    Put32(bytes, 36, h.height);
    memcpy(bytes + 40, h.reserved40, sizeof(h.reserved40));
    Put32(bytes, 48, h.widthMils);
    Put32(bytes, 52, h.heightMils);
    Put32(bytes, 56, h.xResolution);
    Put32(bytes, 60, h.yResolution);
    // The cast keeps the two's-complement bits, so -1 is stored as FF FF FF FF.
    Put32(bytes, 64, static_cast<uint32_t>(h.groupId));
    memcpy(bytes + 68, h.reserved68, sizeof(h.reserved68));
    Put16(bytes, 80, h.position80);
    Put16(bytes, 82, h.position82);
    Put32(bytes, 84, h.position84);
    Put32(bytes, 88, h.position88);
    Put32(bytes, 92, h.position92);
    Put16(bytes, 96, h.position96);
    Put16(bytes, 98, h.position98);
    Put16(bytes, 100, h.position100);
    Put16(bytes, 102, h.position102);
    memcpy(bytes + 104, h.reserved104, sizeof(h.reserved104));
    Put16(bytes, 116, h.skew116);
    Put16(bytes, 118, h.skew118);
    Put16(bytes, 120, h.skew120);
    Put16(bytes, 122, h.skew122);
    memcpy(bytes + 124, h.reserved124, sizeof(h.reserved124));
}
