#pragma once

#include "tintra/pixel_storage.h"
#include "vanta/graphics/image_ref.h"

#include <utility>

namespace vanta {

/// Pixels on the heap, with optional margins around them. Move-only. It exists for the pixel types of
/// pixel.h, and converts to a view wherever one is expected; views die when it is sized again or destroyed.
template <class Pixel>
class OwnedImage {
public:
    OwnedImage() = default;
    OwnedImage(int width, int height) { size(width, height); }

    /// Takes over a decoder's `block`, in which the pixels of `view` lie.
    OwnedImage(ImageRef<Pixel> view, tintra::PixelBlock block) : view_(view), block_(std::move(block)) {}

    OwnedImage(OwnedImage&& other) noexcept { *this = std::move(other); }
    OwnedImage& operator=(OwnedImage&& other) noexcept {
        view_ = std::exchange(other.view_, {});
        block_ = std::move(other.block_);
        blockBytes_ = std::exchange(other.blockBytes_, 0);
        border_ = std::exchange(other.border_, 0);
        rightBorder_ = std::exchange(other.rightBorder_, 0);
        return *this;
    }
    ~OwnedImage() = default;

    /// Makes room for `width` x `height` pixels, `border` more to the left, above and below, and
    /// `rightBorder` more to the right; every row starts on a multiple of `rowAlignment` bytes. The pixels
    /// survive only when nothing changes. `size(0, 0)` gives the memory back.
    void size(int width, int height, int border = 0, int rightBorder = 0, int rowAlignment = 1);

    int width() const { return view_.w; }
    int height() const { return view_.h; }
    std::ptrdiff_t pitch() const { return view_.pitch; }
    box2i bounds() const { return view_.bounds(); }
    bool empty() const { return view_.empty(); }
    bool hasSize(int width, int height) const { return view_.w == width && view_.h == height; }
    /// The bytes of the block that `size` made, margins included; 0 for a decoder's, whose size is not told.
    std::size_t heapBytes() const { return block_ ? blockBytes_ : 0; }

    ImageRef<Pixel> view() { return view_; }
    ImageRef<const Pixel> view() const { return view_; }
    operator ImageRef<Pixel>() { return view_; }
    operator ImageRef<const Pixel>() const { return view_; }

    Pixel* row(int y) { return view_.row(y); }
    const Pixel* row(int y) const { return view_.row(y); }
    Pixel& at(int x, int y) { return view_.at(x, y); }
    const Pixel& at(int x, int y) const { return view_.at(x, y); }

    /// Copies edge pixels into the margins beside the parts of the edge that `area` touches.
    void replicateBordersTouching(const box2i& area);

private:
    ImageRef<Pixel> view_;
    tintra::PixelBlock block_;
    std::size_t blockBytes_ = 0;
    int border_ = 0;
    int rightBorder_ = 0;
};

} // namespace vanta
