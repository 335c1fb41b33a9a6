/*
 * Copies a 32-bit buffer to a window, one rectangle at a time. `paint` saves the update region,
 * begins the paint, has `rectanglesOf` break up the region that applies, and sends each rectangle
 * after clipping it to the buffer.
 */
#include "vanta/window/win32_painter.h"

#include <string_view>

namespace vanta {
namespace {

constexpr LONG bitmapResolution = 72;

bool isHostBridge() {
    wchar_t path[1024];
    // A null module means the process's executable. A failure gives length 0 and so false; a path
    // that is too long is cut at the buffer's size.
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return std::wstring_view(path, length).ends_with(L"ilbridge.exe");
}

BITMAPINFO describe(ImageRef<const RGBA> buffer) {
    BITMAPINFO info{};
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = sizeof header;
    // The width is the whole pitch in pixels, so that padding at the end of the rows does not skew
    // the picture.
    header.biWidth = LONG(buffer.pitch / std::ptrdiff_t(sizeof(RGBA)));
    header.biHeight = -buffer.h; // The top row comes first.
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    header.biSizeImage = DWORD(buffer.h * buffer.pitch);
    header.biXPelsPerMeter = header.biYPelsPerMeter = bitmapResolution;
    return info;
}

} // namespace

Win32Painter::Win32Painter()
    : updateRegion_(CreateRectRgn(0, 0, 0, 0)), clipRegion_(CreateRectRgn(0, 0, 0, 0)),
      isInHostBridge_(isHostBridge()) {}

Win32Painter::~Win32Painter() {
    DeleteObject(updateRegion_);
    DeleteObject(clipRegion_);
}

void Win32Painter::paint(HWND window, ImageRef<const RGBA> buffer) {
    GetUpdateRgn(window, updateRegion_, FALSE); // BeginPaint empties it.
    PAINTSTRUCT painting;
    const HDC context = BeginPaint(window, &painting);
    const bool isClipped = isInHostBridge_ && GetClipRgn(context, clipRegion_) == 1;

    const BITMAPINFO bitmap = describe(buffer);
    for (const RECT& rect : rectanglesOf(isClipped ? clipRegion_ : updateRegion_)) {
        // A region may reach beyond the buffer; clipping keeps the copy from reading outside it.
        const box2i area = buffer.clip({int(rect.left), int(rect.top), int(rect.right), int(rect.bottom)});
        if (area.empty())
            continue;
        // The source's y counts from the bottom, whichever way the rows are stored.
        SetDIBitsToDevice(context, area.min.x, area.min.y, DWORD(area.width()), DWORD(area.height()),
                          area.min.x, buffer.h - area.max.y, 0, UINT(buffer.h), buffer.pixels, &bitmap,
                          DIB_RGB_COLORS);
    }
    EndPaint(window, &painting);
}

std::span<const RECT> Win32Painter::rectanglesOf(HRGN region) {
    static_assert(sizeof(RGNDATAHEADER) % sizeof(RECT) == 0);
    constexpr std::size_t headerLength = sizeof(RGNDATAHEADER) / sizeof(RECT);

    const DWORD size = GetRegionData(region, 0, nullptr);
    // Made of whole `RECT`s, so that the rectangles behind the header are aligned and can be lent
    // without a copy. One rectangle takes 32 + 16 bytes, which is three elements, and `subspan`
    // drops the first two.
    regionData_.resize((size + sizeof(RECT) - 1) / sizeof(RECT));
    if (size == 0 || GetRegionData(region, size, reinterpret_cast<RGNDATA*>(regionData_.data())) != size)
        return {};
    return std::span<const RECT>(regionData_).subspan(headerLength);
}

} // namespace vanta
