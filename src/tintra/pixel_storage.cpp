/*
 * Computes the geometry of a pixel buffer from its layout constraints and allocates it as one
 * block. The sides are checked before any arithmetic, which keeps the 64-bit products in range.
 * The first pixel is placed only after the allocation, because its alignment depends on the
 * address of the block.
 */
#include "tintra/pixel_storage.h"

#include <algorithm>
#include <cstring>

namespace tintra {
namespace {

constexpr std::int64_t roundUp(std::int64_t value, std::int64_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

constexpr bool within(int value, int limit) {
    return value >= 0 && value <= limit;
}

} // namespace

PixelBlock resizeBlock(PixelBlock& block, std::size_t size) {
    return vanta::reallocateDense(block, size);
}

std::optional<PixelStorage> allocatePixelStorage(PixelBlock existing, PixelType type, int layers, int width,
                                                 int height, LayoutConstraints layout, std::size_t extraBytes,
                                                 bool zeroFill) {
    if (!within(layers, maxImageLayers) || !within(width, maxImageSide) || !within(height, maxImageSide) ||
        extraBytes > std::size_t(maxImageBytes))
        return std::nullopt;

    const std::int64_t pixelSize = pixelTypeSize(type);
    const std::int64_t multiplicity = 1 << layoutCode(layout, LAYOUT_MULTIPLICITY);
    const std::int64_t trailing = (1 << layoutCode(layout, LAYOUT_TRAILING)) - 1;
    const std::int64_t alignment = 1 << layoutCode(layout, LAYOUT_ALIGN);
    const std::int64_t border = layoutCode(layout, LAYOUT_BORDER);

    // The right border and the trailing pixels share this room. Five `rgb8` pixels with
    // multiplicity 4, alignment 16 and no border get 3 more, and their 8 * 3 = 24 bytes round up
    // to a pitch of 32.
    const std::int64_t pixelsAfter = std::max(roundUp(width + border, multiplicity) - width, trailing);
    const std::int64_t pitch = roundUp((border + width + pixelsAfter) * pixelSize, alignment);
    const std::int64_t layerSize = pitch * (height + 2 * border);
    // Tested first, as it also keeps the product below from overflowing.
    if (layers > 1 && layerSize > INT32_MAX)
        return std::nullopt;
    // The spare `alignment - 1` bytes let the first pixel move up to an aligned address.
    const std::int64_t size = layers * layerSize + std::int64_t(extraBytes) + alignment - 1;
    if (size > maxImageBytes)
        return std::nullopt;

    PixelStorage storage{resizeBlock(existing, std::size_t(size))};
    if (!storage.block)
        return std::nullopt;
    if (zeroFill)
        std::memset(storage.block.get(), 0, std::size_t(size));

    const auto start = std::int64_t(reinterpret_cast<std::uintptr_t>(storage.block.get()));
    const std::int64_t firstPixel = start + std::int64_t(extraBytes) + border * (pitch + pixelSize);
    storage.data = storage.block.get() + (roundUp(firstPixel, alignment) - start);
    storage.pitch = int(pitch);
    storage.layerOffset = layers > 1 ? int(layerSize) : 0;
    if (layout & LAYOUT_FLIPPED) {
        // Row 0 becomes the last one in memory: with 4 rows and a pitch of 32, `data` moves by 96
        // bytes and the pitch turns into -32. An image without rows stays put.
        storage.data += std::max(height - 1, 0) * pitch;
        storage.pitch = -storage.pitch;
    }
    return storage;
}

} // namespace tintra
