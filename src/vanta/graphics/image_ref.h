#pragma once

#include "vanta/graphics/pixel.h"
#include "vanta/math/box.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>

namespace vanta {

/// A borrowed view on a block of pixels, copied freely. `ImageRef<const Pixel>` is the read-only view, to
/// which a writable one converts. Views on areas that do not overlap may be drawn by different threads at
/// once.
template <class Pixel>
struct ImageRef {
    int w = 0;
    int h = 0;
    std::ptrdiff_t pitch = 0; ///< Bytes from one row to the next.
    Pixel* pixels = nullptr;

    /// The first pixel of row `y`. Unchecked, so that the margins of an `OwnedImage` can be reached.
    Pixel* row(int y) const {
        using Byte = std::conditional_t<std::is_const_v<Pixel>, const std::byte, std::byte>;
        return reinterpret_cast<Pixel*>(reinterpret_cast<Byte*>(pixels) + y * pitch);
    }

    /// The `w` pixels of row `y`.
    std::span<Pixel> scanline(int y) const { return {row(y), std::size_t(w)}; }

    Pixel& at(int x, int y) const { return row(y)[x]; }

    box2i bounds() const { return {0, 0, w, h}; }
    bool empty() const { return w <= 0 || h <= 0; }

    /// The part of `area` that lies inside the view; it always lies within `bounds()`, even when empty.
    box2i clip(const box2i& area) const {
        const int left = std::clamp(area.min.x, 0, w);
        const int top = std::clamp(area.min.y, 0, h);
        return {left, top, std::clamp(area.max.x, left, w), std::clamp(area.max.y, top, h)};
    }

    /// The view on `area`, which must lie inside this one.
    ImageRef cropped(const box2i& area) const {
        return {area.width(), area.height(), pitch, row(area.min.y) + area.min.x};
    }

    void fill(Pixel value) const {
        for (int y = 0; y < h; ++y)
            std::fill_n(row(y), w, value);
    }

    /// Copies a view of the same size, which must not overlap this one.
    void copyFrom(ImageRef<const Pixel> source) const {
        for (int y = 0; y < h; ++y)
            std::copy_n(source.row(y), w, row(y));
    }

    operator ImageRef<const Pixel>() const
        requires(!std::is_const_v<Pixel>)
    {
        return {w, h, pitch, pixels};
    }
};

} // namespace vanta
