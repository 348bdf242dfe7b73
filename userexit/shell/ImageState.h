// The clip image state: depth and compression of the next clip, and where the last clip was made.
// Codes of ResultCodes.h.
#pragma once

int SetImageDepth(int code);
int GetImageDepth();
int SetImageCompression(int code);
int GetImageCompression();
// Bits per pixel of a depth value: 32 gives 4, 64 and 128 give 8, any other value 1.
int GetBitsPerPixel(int depthValue);

// The raw values behind the codes (depth 16, 32, 64, 128; compression 0, 4, 1, 2, 512).
int GetDepthValue();
int GetCompressionValue();

void SetLastClip(int side, int x, int y);
int GetLastClipSide();
int GetLastClipX();
int GetLastClipY();
// The image type the last clip was asked for (compression value OR depth value, or 68); 0 before any clip.
void SetLastClipImageType(int imageType);
int GetLastClipImageType();
