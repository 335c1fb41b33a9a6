/*
 * Lays out an image with margins in one block and fills the margins from the edge pixels. `size`
 * points the view at the first picture pixel, behind the top and left margins, so that negative
 * rows and columns reach them. Replication comes after drawing, since it copies what the picture
 * holds at that moment.
 */
#include "vanta/graphics/owned_image.h"

#include "vanta/core/fatal.h"

#include <cstdint>

namespace vanta {
namespace {

// Zero for a multiple: with alignment 16, a value of 20 needs 12 and 32 needs none.
std::size_t paddingTo(std::size_t alignment, std::size_t value) {
    return (alignment - value % alignment) % alignment;
}

} // namespace

template <class Pixel>
void OwnedImage<Pixel>::size(int width, int height, int border, int rightBorder, int rowAlignment) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const std::size_t rowBytes = (std::size_t(border) + width + rightBorder) * sizeof(Pixel);
    const std::size_t pitch = rowBytes + paddingTo(rowAlignment, rowBytes);
    // The extra bytes leave room to move the first pixel up to an aligned address. The pitch is a
    // multiple of the alignment, so all rows are then aligned.
    const std::size_t bytes = (height + 2 * std::size_t(border)) * pitch + (rowAlignment - 1);

    // An equal byte count keeps the block and its old content, even if the shape differs.
    if (!block_ || bytes != blockBytes_) {
        block_.reset();
        // Zeroed, so that whatever a caller fails to draw is at least the same every time.
        block_ = tintra::allocateZeroedBlock(bytes);
        require(block_ != nullptr, "out of memory");
        blockBytes_ = bytes;
    }
    std::uint8_t* first = block_.get() + border * (pitch + sizeof(Pixel));
    first += paddingTo(rowAlignment, reinterpret_cast<std::uintptr_t>(first));
    view_ = {width, height, std::ptrdiff_t(pitch), reinterpret_cast<Pixel*>(first)};
    border_ = border;
    rightBorder_ = rightBorder;
}

template <class Pixel>
void OwnedImage<Pixel>::replicateBordersTouching(const box2i& area) {
    if (empty())
        return;
    // A side is extended only where `area` touches it: with a border of 2, columns 0 to 4 become
    // -2 to 4.
    const int left = area.min.x == 0 ? -border_ : area.min.x;
    const int right = area.max.x == width() ? width() + rightBorder_ : area.max.x;
    const int top = area.min.y == 0 ? -border_ : area.min.y;
    const int bottom = area.max.y == height() ? height() + border_ : area.max.y;

    for (int y = top; y < bottom; ++y) {
        // Margin rows take the nearest picture row, so the corners get the corner pixel.
        const Pixel* source = row(std::clamp(y, 0, height() - 1));
        Pixel* line = row(y);
        std::fill(line + left, line + area.min.x, source[0]);
        // Inside the picture both are the same row, which must not be copied onto itself.
        if (line != source)
            std::copy(source + area.min.x, source + area.max.x, line + area.min.x);
        std::fill(line + area.max.x, line + right, source[width() - 1]);
    }
}

template class OwnedImage<L8>;
template class OwnedImage<L16>;
template class OwnedImage<RGBA>;
template class OwnedImage<RGBA16>;
template class OwnedImage<RGBf>;
template class OwnedImage<RGBAf>;
template class OwnedImage<Lf>;

} // namespace vanta
