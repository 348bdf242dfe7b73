/*
 * Loads the first frame of an image file through Windows Imaging Component into an 8-bit grey copy
 * in m_pixels, one byte per pixel, with rows from top to bottom. The constructor runs Load, and on
 * any failure it leaves the object invalid with zero size and no pixels; GetPixel then returns -1
 * and ExportToDib returns null. Load decodes through a 32-bit BGRA converter in bands of kBandRows
 * rows. ExportToDib packs the grey copy into a movable global block that holds a bottom-up 8-bit
 * DIB with a 256-grey palette.
 */
#include "TwxImage.h"

#include <objbase.h>
#include <wincodec.h>

#include <string.h>

#include <string>

namespace {

// Releases a COM interface when the scope ends.
template <class T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef()
    {
        if (m_p != nullptr) m_p->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    // Use Out only on an empty ComRef: it hands back the raw slot, and a pointer already held
    // there would not be released.
    T** Out() { return &m_p; }
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }

private:
    T* m_p = nullptr;
};

// COM for this thread while a file is read; a thread that already runs COM keeps its own set-up.
class ComScope {
public:
    // S_FALSE, for a thread already in an apartment, still counts as success and is balanced by
    // CoUninitialize. A thread in the multithreaded apartment gets a failure, so it is not
    // uninitialized and keeps its own mode.
    ComScope() : m_hr(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope()
    {
        if (SUCCEEDED(m_hr)) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT m_hr;
};

std::wstring Widen(const char* text)
{
    // The first call learns the length with the terminator included; a failed conversion gives an
    // empty text.
    const int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring wide((size_t)n, L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], n);
    // Drops the terminator the conversion wrote, so an empty path also widens to an empty text,
    // which Load refuses.
    wide.resize((size_t)n - 1);
    return wide;
}

// Rows converted at a time, so that a large picture never needs its full 32-bit copy.
const UINT kBandRows = 256;

}  // namespace

CTwxImage::CTwxImage(const char* path, int /*flags*/)
{
    // A null or empty path makes the object invalid without touching the file system; flags are
    // ignored.
    m_bValid = path != nullptr && path[0] != '\0' && Load(path);
    if (!m_bValid) {
        m_nWidth = m_nHeight = 0;
        m_pixels.clear();
    }
}

CTwxImage::~CTwxImage() = default;

bool CTwxImage::Load(const char* path)
{
    const std::wstring widePath = Widen(path);
    if (widePath.empty()) return false;
    // COM must stay set up until every interface below has released. It does, because com is
    // declared before them and so is destroyed after them.
    ComScope com;
    ComRef<IWICImagingFactory> factory;
    if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(factory.Out()))))
        return false;
    ComRef<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromFilename(widePath.c_str(), nullptr, GENERIC_READ,
                                                  WICDecodeMetadataCacheOnDemand, decoder.Out())))
        return false;
    ComRef<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, frame.Out()))) return false;
    UINT width = 0, height = 0;
    if (FAILED(frame->GetSize(&width, &height))) return false;
    // The width limit keeps the 4-byte stride within a signed 32-bit value (0x1FFFFFFF pixels wide
    // gives 0x7FFFFFFC bytes). The height limit keeps rows castable to INT for WICRect, and
    // kMaxPixels caps the grey copy.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu / 4 || height > 0x7FFFFFFFu ||
        (long long)width * height > kMaxPixels)
        return false;

    // Every source format goes through 32-bit BGRA, then to grey by the usual luma weights.
    ComRef<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(converter.Out()))) return false;
    if (FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return false;

    // A failure after this point returns false with the pixels only partly filled; the constructor
    // then clears them.
    m_pixels.assign((size_t)width * height, 0);
    const UINT stride = width * 4;
    // Only min(height, 256) rows of BGRA exist at a time: a 600-row picture goes through in bands
    // of 256, 256 and 88 rows.
    std::vector<BYTE> band((size_t)stride * (height < kBandRows ? height : kBandRows));
    for (UINT top = 0; top < height; top += kBandRows) {
        const UINT rows = height - top < kBandRows ? height - top : kBandRows;
        const WICRect rect = {0, (INT)top, (INT)width, (INT)rows};
        if (FAILED(converter->CopyPixels(&rect, stride, stride * rows, band.data()))) return false;
        for (UINT r = 0; r < rows; ++r) {
            const BYTE* bgra = band.data() + (size_t)r * stride;
            unsigned char* grey = m_pixels.data() + (size_t)(top + r) * width;
            for (UINT x = 0; x < width; ++x, bgra += 4)
                grey[x] = (unsigned char)((114u * bgra[0] + 587u * bgra[1] + 299u * bgra[2] + 500u) / 1000u);
        }
    }
    // The size is set only once every band has converted.
    m_nWidth = (int)width;
    m_nHeight = (int)height;
    return true;
}

int CTwxImage::GetPixel(int x, int y) const
{
    // Returns the grey value 0..255, or -1 outside the picture or when the object is invalid.
    if (!m_bValid || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return -1;
    return m_pixels[(size_t)y * m_nWidth + x];
}

HGLOBAL CTwxImage::ExportToDib(int format) const
{
    if (!m_bValid || format != DIB_GREY8) return nullptr;
    // DIB rows are padded to a multiple of 4 bytes: a width of 5 takes 8.
    const size_t rowBytes = (((size_t)m_nWidth * 8 + 31) / 32) * 4;
    const size_t paletteBytes = 256 * sizeof(RGBQUAD);
    const size_t total = sizeof(BITMAPINFOHEADER) + paletteBytes + rowBytes * m_nHeight;
    // Zero-filling leaves each row's padding bytes at 0.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, total);
    if (block == nullptr) return nullptr;
    BYTE* bytes = static_cast<BYTE*>(::GlobalLock(block));
    if (bytes == nullptr) {
        ::GlobalFree(block);
        return nullptr;
    }
    BITMAPINFOHEADER header;
    memset(&header, 0, sizeof header);
    header.biSize = sizeof header;
    header.biWidth = m_nWidth;
    header.biHeight = m_nHeight;  // positive: bottom-up rows
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biCompression = BI_RGB;
    header.biSizeImage = (DWORD)(rowBytes * m_nHeight);
    header.biClrUsed = 256;
    memcpy(bytes, &header, sizeof header);
    RGBQUAD* palette = reinterpret_cast<RGBQUAD*>(bytes + sizeof header);
    // Entry i is grey level i, so each stored byte indexes its own shade.
    for (int i = 0; i < 256; ++i) palette[i] = RGBQUAD{(BYTE)i, (BYTE)i, (BYTE)i, 0};
    BYTE* rows = bytes + sizeof header + paletteBytes;
    // Source row y lands at height - 1 - y, since the DIB's first stored row is the bottom of the
    // picture.
    for (int y = 0; y < m_nHeight; ++y)
        memcpy(rows + (size_t)(m_nHeight - 1 - y) * rowBytes, m_pixels.data() + (size_t)y * m_nWidth, (size_t)m_nWidth);
    ::GlobalUnlock(block);
    // The block is unlocked and handed over; freeing it is the caller's job.
    return block;
}
