// CLIP_HEADER: the 128-byte page descriptor that the TIFF page writer takes and stores whole in the file's
// private tag 34939. The offsets in the comments are those of the 32-bit build and of the file; the 64-bit
// build keeps the same declaration (with a wider image address) and writes the file bytes with
// SerializeClipHeader, so the file is the same in both builds.
#pragma once

#include <stdint.h>

enum { CLIP_HEADER_SIZE = 128, CLIP_HEADER_KIND = 2 };

struct CLIP_HEADER {
    uint16_t kind;            // 0: always 2
    uint16_t reserved2;       // 2
    const void* image;        // 4: the image bytes while the page is written
    uint16_t compression;     // 8: TIFF compression 1, 3, 4 or 32773
    uint16_t reserved10;      // 10
    uint32_t codingOptions;   // 12: T4Options or T6Options
    uint32_t byteCount;       // 16
    uint32_t rawSize;         // 20
    uint16_t bitsPerSample;   // 24: 1, 4 or 8
    uint8_t reserved26[6];    // 26
    uint32_t width;           // 32
    uint32_t height;          // 36
    uint8_t reserved40[8];    // 40
    uint32_t widthMils;       // 48
    uint32_t heightMils;      // 52
    uint32_t xResolution;     // 56
    uint32_t yResolution;     // 60
    int32_t groupId;          // 64
    uint8_t reserved68[12];   // 68
    uint16_t position80;      // 80: the link's position and size values
    uint16_t position82;      // 82
    uint32_t position84;      // 84
    uint32_t position88;      // 88
    uint32_t position92;      // 92
    uint16_t position96;      // 96
    uint16_t position98;      // 98
    uint16_t position100;     // 100
    uint16_t position102;     // 102
    uint8_t reserved104[12];  // 104
    uint16_t skew116;         // 116: the link's skew values
    uint16_t skew118;         // 118
    uint16_t skew120;         // 120
    uint16_t skew122;         // 122
    uint8_t reserved124[4];   // 124
};

// The header's 128 file bytes, little-endian at the 32-bit offsets (the image address as its low 32 bits).
void SerializeClipHeader(const CLIP_HEADER& header, uint8_t (&bytes)[CLIP_HEADER_SIZE]);
