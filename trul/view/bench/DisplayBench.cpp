// Display benchmark: copying a 4096 x 3120 sheet buffer into the display bitmap, side by side with a memcpy of
// the same bytes into the same bitmap, and drawing a full view (a 1728 x 1080 client) at 100%, 20% and 500%.
// Each figure is the median (and for the copy also the fastest) of repeated runs timed with the performance
// counter.
#include "Display.h"
#include "ScannerState.h"
#include "TrulResource.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int kWidth = 4096;
const int kHeight = 3120;

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

// Lays the image out in a client of this size at a zoom, from the top-left corner of the image.
void LayOut(int zoomCommand, int cx, int cy)
{
    ::SetRectEmpty(&g_rcImageVisible);
    ChangeZoom(nullptr, zoomCommand);
    g_nClientWidth = cx;
    g_nClientHeight = cy;
    ComputeImageArea();
    ResetScrollState();
    LayoutImage();
}

double TimeDraw(HDC dc, int zoomCommand, int repetitions)
{
    LayOut(zoomCommand, 1728, 1080);
    std::vector<double> times;
    for (int i = 0; i < std::min(repetitions, 15); ++i) {
        double start = Now();
        DrawImageAndFrames(dc);
        ::GdiFlush();
        times.push_back(Now() - start);
    }
    return Median(times);
}

}  // namespace

int main(int argc, char** argv)
{
    const int repetitions = argc > 1 ? std::max(3, std::atoi(argv[1])) : 101;

    InitDisplayDefaults();
    std::vector<unsigned char> sheet(static_cast<size_t>(kWidth) * kHeight);
    for (size_t i = 0; i < sheet.size(); ++i) sheet[i] = static_cast<unsigned char>((i * 2654435761u) >> 24);
    g_pImageBuffer1 = sheet.data();
    g_nBufferWidth = kWidth;
    g_nBufferHeight = kHeight;
    if (CreateDisplayDib() != 1) {
        std::fprintf(stderr, "the display bitmap could not be created\n");
        return 1;
    }

    // The copy and the memcpy take turns into the same bitmap, so both see the same caches and pages.
    const size_t bytes = sheet.size();
    std::vector<double> copyTimes;
    std::vector<double> memcpyTimes;
    CopyBufferToDisplay(nullptr, 0);
    for (int i = 0; i < repetitions; ++i) {
        double start = Now();
        std::memcpy(g_pDisplayBits, sheet.data(), bytes);
        memcpyTimes.push_back(Now() - start);
        start = Now();
        CopyBufferToDisplay(nullptr, 0);
        copyTimes.push_back(Now() - start);
    }
    const double copy = Median(copyTimes);
    const double plain = Median(memcpyTimes);
    const double copyFastest = Fastest(copyTimes);
    const double plainFastest = Fastest(memcpyTimes);
    // The copy's result: the sheet's first row is the bitmap's top (last) row.
    if (std::memcmp(g_pDisplayBits + static_cast<size_t>(kHeight - 1) * kWidth, sheet.data(), kWidth) != 0) {
        std::fprintf(stderr, "the copy put the sheet's first row in the wrong place\n");
        return 1;
    }

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 1728;
    info.bmiHeader.biHeight = -1080;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP target = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ previous = ::SelectObject(dc, target);
    g_nCharWidth = 8;
    g_nHScrollBarHeight = 16;
    g_nVScrollBarWidth = 16;
    const double draw100 = TimeDraw(dc, ID_ZOOM_100, repetitions);
    const double draw20 = TimeDraw(dc, ID_ZOOM_20, repetitions);
    const double draw500 = TimeDraw(dc, ID_ZOOM_500, repetitions);
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    ::DeleteObject(target);
    DeleteDisplayDib();

    std::printf("display copy of a %d x %d sheet (%zu bytes), %d runs each, taking turns\n", kWidth, kHeight, bytes,
                repetitions);
    std::printf("                        median   fastest\n");
    std::printf("  CopyBufferToDisplay  %8.3f  %8.3f ms\n", copy, copyFastest);
    std::printf("  memcpy               %8.3f  %8.3f ms\n", plain, plainFastest);
    std::printf("  ratio                %8.3f  %8.3f (goal: at most 1.5)\n", copy / plain, copyFastest / plainFastest);
    std::printf("full view drawn into a 1728 x 1080 client\n");
    std::printf("  100%%                 %8.3f ms\n", draw100);
    std::printf("  20%%                  %8.3f ms\n", draw20);
    std::printf("  500%%                 %8.3f ms\n", draw500);
    return 0;
}
