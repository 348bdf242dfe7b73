// The display bitmap: an 8-bit DIB section with the grey palette, the size of the image buffers, and the copy
// of an image buffer into it (the sheet's first row becomes the bitmap's top row).
#include "Display.h"

#include "PixelPeek.h"
#include "ScannerState.h"

#include "afxwin.h"

#include <cstdint>
#include <cstring>
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <emmintrin.h>
#endif

namespace {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define TRUL_STREAMING_COPY 1
// Copies one bitmap row with streaming stores: the sheet goes into the bitmap without first reading the
// bitmap's memory into the cache, as a large block copy does. The C library's copy of a row of a few kilobytes
// reads it first and costs about twice as much.
__attribute__((target("sse2"))) void StreamRow(unsigned char* target, const unsigned char* source, size_t count)
{
    size_t head = (16 - (reinterpret_cast<uintptr_t>(target) & 15)) & 15;
    if (head > count) head = count;
    if (head != 0) std::memcpy(target, source, head);
    size_t done = head;
    for (; done + 64 <= count; done += 64) {
        const __m128i* from = reinterpret_cast<const __m128i*>(source + done);
        __m128i* to = reinterpret_cast<__m128i*>(target + done);
        const __m128i a = _mm_loadu_si128(from);
        const __m128i b = _mm_loadu_si128(from + 1);
        const __m128i c = _mm_loadu_si128(from + 2);
        const __m128i d = _mm_loadu_si128(from + 3);
        _mm_stream_si128(to, a);
        _mm_stream_si128(to + 1, b);
        _mm_stream_si128(to + 2, c);
        _mm_stream_si128(to + 3, d);
    }
    if (done < count) std::memcpy(target + done, source + done, count - done);
}

__attribute__((target("sse2"))) void EndStreaming()
{
    _mm_sfence();
}

bool CanStream()
{
    static const bool sse2 = ::IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE) != FALSE;
    return sse2;
}
#endif

}  // namespace

int CreateDisplayDib()
{
    if (g_nBufferWidth <= 0 || g_nBufferHeight <= 0) return 0;
    g_bmiDisplay.bmiHeader.biWidth = g_nBufferWidth;
    g_bmiDisplay.bmiHeader.biHeight = g_nBufferHeight;
    void* bits = nullptr;
    g_hDisplayDib = ::CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&g_bmiDisplay), DIB_RGB_COLORS,
                                       &bits, nullptr, 0);
    if (g_hDisplayDib == nullptr) {
        g_pDisplayBits = nullptr;
        return 0;
    }
    if (bits == nullptr) {
        ::DeleteObject(g_hDisplayDib);
        g_hDisplayDib = nullptr;
        g_pDisplayBits = nullptr;
        return 0;
    }
    g_pDisplayBits = static_cast<unsigned char*>(bits);
    return 1;
}

void DeleteDisplayDib()
{
    // The Pixel Peek block points into this bitmap: it is dropped before the bitmap goes.
    ForgetPixelPeekBlock();
    g_pDisplayBits = nullptr;
    if (g_hDisplayDib != nullptr) ::DeleteObject(g_hDisplayDib);
    g_hDisplayDib = nullptr;
}

int DisplayDibStride()
{
    if (g_pDisplayBits == nullptr) return 0;
    return (static_cast<int>(g_bmiDisplay.bmiHeader.biWidth) + 3) & ~3;
}

void CopyBufferToDisplay(CCmdTarget* waitCursorTarget, int buffer2)
{
    if (g_pDisplayBits == nullptr) return;
    if (waitCursorTarget != nullptr) waitCursorTarget->BeginWaitCursor();
    const unsigned char* source = buffer2 != 0 ? g_pImageBuffer2 : g_pImageBuffer1;
    if (source != nullptr && g_nBufferWidth > 0 && g_nBufferHeight > 0) {
        // The buffer's rows are g_nBufferWidth bytes apart; the bitmap's rows are padded to 4 bytes. Only what
        // fits the bitmap is copied, should the buffer size ever differ from the bitmap's.
        const int width = g_bmiDisplay.bmiHeader.biWidth;
        const int height = g_bmiDisplay.bmiHeader.biHeight;
        const size_t count = static_cast<size_t>(g_nBufferWidth < width ? g_nBufferWidth : width);
        const int rows = g_nBufferHeight < height ? g_nBufferHeight : height;
        const size_t stride = static_cast<size_t>(DisplayDibStride());
        const size_t sourceStride = static_cast<size_t>(g_nBufferWidth);
        // Bitmap memory row m holds buffer row height - 1 - m; the bitmap is written in address order.
        bool stream = false;
#ifdef TRUL_STREAMING_COPY
        stream = CanStream();
#endif
        for (int memoryRow = height - rows; memoryRow < height; ++memoryRow) {
            unsigned char* target = g_pDisplayBits + static_cast<size_t>(memoryRow) * stride;
            const unsigned char* from = source + static_cast<size_t>(height - 1 - memoryRow) * sourceStride;
#ifdef TRUL_STREAMING_COPY
            if (stream) {
                StreamRow(target, from, count);
                continue;
            }
#endif
            std::memcpy(target, from, count);
        }
#ifdef TRUL_STREAMING_COPY
        if (stream) EndStreaming();
#endif
    }
    if (waitCursorTarget != nullptr) waitCursorTarget->EndWaitCursor();
}
