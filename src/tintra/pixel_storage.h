#pragma once

#include "tintra/load_flags.h"
#include "vanta/core/memory.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tintra {

constexpr int maxImageSide = 16'777'216;
constexpr int maxImageLayers = 4'194'303;
constexpr std::int64_t maxImageBytes = std::int64_t(1) << 35;

/// An array of the heap, or of pages of its own when it is large. Files dictate the sizes here, so a failed
/// allocation is an error of the image (a null block), not the end of the process as it is for the
/// framework's containers.
template <class T>
using Block = vanta::HeapBlock<T>;
using PixelBlock = Block<std::uint8_t>;

template <class T = std::uint8_t>
Block<T> allocateBlock(std::size_t count, bool zeroed = false) {
    if (count > SIZE_MAX / sizeof(T))
        return nullptr;
    vanta::HeapBlock<std::uint8_t> block = vanta::allocateDense(count * sizeof(T), zeroed);
    const vanta::Free free = block.get_deleter();
    return Block<T>(reinterpret_cast<T*>(block.release()), free);
}

template <class T = std::uint8_t>
Block<T> allocateZeroedBlock(std::size_t count) {
    return allocateBlock<T>(count, true);
}

/// Moves the content of `block` into a block of `size` bytes. On failure: null, and `block` is as it was.
PixelBlock resizeBlock(PixelBlock& block, std::size_t size);

struct PixelStorage {
    PixelBlock block; ///< Null when the pixels belong to someone else.
    std::uint8_t* data =
        nullptr;         ///< The first pixel of the first scanline; not always the start of the block.
    int pitch = 0;       ///< Bytes from one scanline to the next.
    int layerOffset = 0; ///< Bytes from one layer to the next; 0 with a single layer.
};

/// Makes room for pixels that satisfy `layout`, reusing `existing` when there is one. The first `extraBytes`
/// of the block are the caller's. Nothing when a size is out of range or memory is exhausted.
std::optional<PixelStorage> allocatePixelStorage(PixelBlock existing, PixelType type, int layers, int width,
                                                 int height, LayoutConstraints layout, std::size_t extraBytes,
                                                 bool zeroFill);

} // namespace tintra
