/*
 * Builds the picture files the image tests read. PatternPicture fills a GreyPicture with a
 * computed grey pattern, WriteBmp lays it out as a BMP byte by byte, and WriteWithWic encodes it
 * through WIC into the container GUID it is given. TestFilePath names files in a temporary folder
 * tied to the process id, and FileStart reads back a file's first bytes so a test can check the
 * signature a writer produced. Each WIC write initializes and uninitializes COM on its own, so no
 * COM state is kept between calls.
 */
#include "TestImageFiles.h"

#include <objbase.h>
#include <wincodec.h>

#include <fstream>
#include <iterator>

namespace twximage_testing {

GreyPicture PatternPicture(int width, int height, int seed)
{
    GreyPicture p;
    p.width = width;
    p.height = height;
    p.pixels.resize((size_t)width * height);
    // Example: with seed 0, pixel (1, 1) = (7 + 13) % 256 = 20; the modulo keeps every value in
    // 0..255.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.pixels[(size_t)y * width + x] = (unsigned char)((x * 7 + y * 13 + seed) % 256);
    return p;
}

namespace {

bool WriteBmp(const std::string& path, const GreyPicture& picture, int bitCount)
{
    const int bytesPerPixel = bitCount / 8;
    // Rows pad to whole 32-bit words: width 37 gives (296 + 31) / 32 · 4 = 40 bytes at 8 bits and
    // (888 + 31) / 32 · 4 = 112 at 24 bits.
    const size_t rowBytes = (((size_t)picture.width * bitCount + 31) / 32) * 4;
    const size_t paletteBytes = bitCount == 8 ? 256 * 4 : 0;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;  // "BM"
    // Pixel data follows the 14-byte file header, the 40-byte info header and, at 8 bits only, the
    // 1024-byte palette: offset 1078 for an 8-bit file, 54 for a 24-bit one.
    file.bfOffBits = (DWORD)(sizeof file + sizeof info + paletteBytes);
    file.bfSize = (DWORD)(file.bfOffBits + rowBytes * picture.height);
    info.biSize = sizeof info;
    info.biWidth = picture.width;
    // A positive height marks the rows as bottom-up, which is why the loop below writes the last
    // picture row first.
    info.biHeight = picture.height;
    info.biPlanes = 1;
    info.biBitCount = (WORD)bitCount;
    info.biCompression = BI_RGB;
    info.biSizeImage = (DWORD)(rowBytes * picture.height);
    info.biClrUsed = bitCount == 8 ? 256 : 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    // Entry i is grey i, with blue, green and red equal, so an 8-bit pixel byte is its own grey
    // value.
    for (int i = 0; i < (bitCount == 8 ? 256 : 0); ++i) {
        const unsigned char entry[4] = {(unsigned char)i, (unsigned char)i, (unsigned char)i, 0};
        out.write(reinterpret_cast<const char*>(entry), 4);
    }
    // One row buffer is reused; only the first width · bytesPerPixel bytes are rewritten, so the
    // padding stays zero. At 24 bits the grey goes into blue, green and red alike.
    std::vector<unsigned char> row(rowBytes, 0);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x)
            for (int b = 0; b < bytesPerPixel; ++b) row[(size_t)x * bytesPerPixel + b] = picture.At(x, y);
        out.write(reinterpret_cast<const char*>(row.data()), (std::streamsize)row.size());
    }
    // The stream state covers the open and every write, so a file that could not be created or
    // filled gives false.
    return (bool)out;
}

// Releases a COM pointer at scope end; holders die in reverse order of declaration, so the frame
// goes before the encoder, the encoder before the stream, the stream before the factory.
template <class T>
struct Released {
    T* p = nullptr;
    ~Released()
    {
        if (p != nullptr) p->Release();
    }
};

}  // namespace

bool WriteBmp8(const std::string& path, const GreyPicture& picture)
{
    return WriteBmp(path, picture, 8);
}
bool WriteBmp24(const std::string& path, const GreyPicture& picture)
{
    return WriteBmp(path, picture, 24);
}

bool WriteWithWic(const std::string& path, const GreyPicture& picture, const GUID& container)
{
    // COM is uninitialized at the end only when this call succeeded (S_OK or S_FALSE), keeping
    // each CoInitializeEx balanced.
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool ok = false;
    {
        Released<IWICImagingFactory> factory;
        Released<IWICStream> stream;
        Released<IWICBitmapEncoder> encoder;
        Released<IWICBitmapFrameEncode> frame;
        Released<IPropertyBag2> options;
        std::wstring widePath(path.begin(), path.end());
        WICPixelFormatGUID format = GUID_WICPixelFormat8bppGray;
        if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                       reinterpret_cast<void**>(&factory.p))) &&
            SUCCEEDED(factory.p->CreateStream(&stream.p)) &&
            SUCCEEDED(stream.p->InitializeFromFilename(widePath.c_str(), GENERIC_WRITE)) &&
            SUCCEEDED(factory.p->CreateEncoder(container, nullptr, &encoder.p)) &&
            SUCCEEDED(encoder.p->Initialize(stream.p, WICBitmapEncoderNoCache)) &&
            SUCCEEDED(encoder.p->CreateNewFrame(&frame.p, &options.p)) && SUCCEEDED(frame.p->Initialize(options.p)) &&
            SUCCEEDED(frame.p->SetSize((UINT)picture.width, (UINT)picture.height)) &&
            SUCCEEDED(frame.p->SetPixelFormat(&format))) {
            // SetPixelFormat may replace the requested format with one the encoder supports; only
            // 8-bit grey and 24-bit BGR are filled in, any other leaves ok false.
            int bytes = 0;
            if (IsEqualGUID(format, GUID_WICPixelFormat8bppGray)) bytes = 1;
            if (IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) bytes = 3;
            if (bytes != 0) {
                // Example: width 37 gives a stride of 40 at one byte a pixel and 112 at three.
                const UINT stride = (UINT)(((picture.width * bytes) + 3) / 4 * 4);
                std::vector<BYTE> data((size_t)stride * picture.height, 0);
                for (int y = 0; y < picture.height; ++y)
                    for (int x = 0; x < picture.width; ++x)
                        for (int b = 0; b < bytes; ++b)
                            data[(size_t)y * stride + (size_t)x * bytes + b] = picture.At(x, y);
                // All rows go in one WritePixels call; the frame is committed before the encoder,
                // and the file is complete only after both.
                ok = SUCCEEDED(frame.p->WritePixels((UINT)picture.height, stride, (UINT)data.size(), data.data())) &&
                     SUCCEEDED(frame.p->Commit()) && SUCCEEDED(encoder.p->Commit());
            }
        }
    }
    if (SUCCEEDED(init)) CoUninitialize();
    return ok;
}

std::string TestFilePath(const std::string& name)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    // The process id keeps concurrent test processes apart; CreateDirectoryA failing on an
    // existing folder is ignored, and the temporary path already ends in a backslash.
    const std::string dir = std::string(folder) + "twximage-tests-" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(dir.c_str(), nullptr);
    return dir + name;
}

std::string FileStart(const std::string& path, size_t count)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(&bytes[0], (std::streamsize)count);
    // A short or missing file yields fewer bytes, down to the empty string, so a signature
    // comparison then fails.
    bytes.resize((size_t)in.gcount());
    return bytes;
}

}  // namespace twximage_testing
