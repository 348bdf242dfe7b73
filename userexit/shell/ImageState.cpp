/*
 * Keeps the depth and compression that the next clip uses, and the side, position and image type
 * of the last clip, all in file-scope state. The setters take small codes, refuse GATE_END, and
 * store the raw value at that index of a table. The getters turn the raw value back into its code.
 * Depth value 32 clashes with some compression values, so which call is refused depends on which
 * setting came first.
 */
#include "ImageState.h"

#include "ExitContext.h"
#include "ResultCodes.h"

namespace {

// Depth code n stores kDepthValues[n]; the default 64 reads back as code 2.
const int kDepthValues[] = {16, 32, 64, 128};
// Compression code n stores kCompressionValues[n]; codes 2 and 3 give the values 1 and 2 that
// IsCcitt tests, and the default 2 reads back as code 3.
const int kCompressionValues[] = {0, 4, 1, 2, 512};

int g_depthValue = 64;       // 8 bits per pixel
int g_compressionValue = 2;  // CCITT Group 4
int g_lastClipSide = 0;
int g_lastClipX = 0;
int g_lastClipY = 0;
int g_lastClipImageType = 0;

bool IsCcitt(int compressionValue)
{
    return compressionValue == 1 || compressionValue == 2;
}

// This is a linear search. A value missing from the table gives code 0, the same as the first
// entry.
template <size_t N>
int CodeOf(const int (&values)[N], int value)
{
    for (size_t i = 0; i < N; ++i) {
        if (values[i] == value) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

int SetImageDepth(int code)
{
    if (CurrentGate() == GATE_END) return UE_WRONG_GATE;
    // The clash test runs before the range test, so code 1 with compression value 1 or 2 set
    // returns the clash code.
    if (code == 1 && IsCcitt(g_compressionValue)) return UE_DEPTH_COMPRESSION_CLASH;
    if (code < 0 || code > 3) return UE_BAD_DEPTH;
    g_depthValue = kDepthValues[code];
    return UE_OK;
}

int GetImageDepth()
{
    return CodeOf(kDepthValues, g_depthValue);
}

int SetImageCompression(int code)
{
    if (CurrentGate() == GATE_END) return UE_WRONG_GATE;
    if (code < 0 || code > 4) return UE_BAD_COMPRESSION;
    // While depth value 32 (code 1) is set, codes 2, 3 and 4 (values 1, 2 and 512) are refused;
    // codes 0 and 1 pass.
    if (code >= 2 && g_depthValue == 32) return UE_DEPTH_COMPRESSION_CLASH;
    g_compressionValue = kCompressionValues[code];
    return UE_OK;
}

int GetImageCompression()
{
    return CodeOf(kCompressionValues, g_compressionValue);
}

int GetBitsPerPixel(int depthValue)
{
    if (depthValue == 32) return 4;
    if (depthValue == 64 || depthValue == 128) return 8;
    return 1;
}

int GetDepthValue()
{
    return g_depthValue;
}
int GetCompressionValue()
{
    return g_compressionValue;
}

void SetLastClip(int side, int x, int y)
{
    g_lastClipSide = side;
    g_lastClipX = x;
    g_lastClipY = y;
}

int GetLastClipSide()
{
    return g_lastClipSide;
}
int GetLastClipX()
{
    return g_lastClipX;
}
int GetLastClipY()
{
    return g_lastClipY;
}

void SetLastClipImageType(int imageType)
{
    g_lastClipImageType = imageType;
}
int GetLastClipImageType()
{
    return g_lastClipImageType;
}
