/*
 * Provides two families of blocks on top of the C heap. Aligned blocks carry a hidden header in
 * front, from which resizing and freeing recover the pointer that the heap knows. Dense blocks are
 * either heap blocks or page mappings, and their deleter's mappedBytes tells which, so it must
 * travel with the pointer. The aligned family ends the process when memory runs out, while the
 * dense one returns null.
 */
#include "vanta/core/memory.h"

#include "vanta/core/fatal.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace vanta {
namespace {

constexpr const char* outOfMemory = "out of memory";

constinit std::atomic<std::size_t> densePages = 0;

/// Stands right in front of an aligned block.
struct BlockHeader {
    std::size_t size;
    void* raw;
};

BlockHeader headerOf(const void* block) {
    BlockHeader header;
    std::memcpy(&header, static_cast<const char*>(block) - sizeof header, sizeof header);
    return header;
}

// The worst case: the header, the content and up to alignment - 1 bytes of padding.
std::size_t rawSize(std::size_t size, std::size_t alignment) {
    return size + alignment + sizeof(BlockHeader) - 1;
}

void* alignedMalloc(std::size_t size, std::size_t alignment) {
    // A sum that wraps around comes out no larger than size, so an absurd request ends here and
    // not in a short block.
    require(rawSize(size, alignment) > size, outOfMemory);
    const BlockHeader header{size, mallocOrDie(rawSize(size, alignment))};
    // Starts at the highest possible address and rounds down, which always leaves room for the
    // header. With a 16-byte header and alignment 64, raw 0x1010 gives 0x105F, then 0x1040, and
    // the header lies at 0x1030.
    char* block = static_cast<char*>(header.raw) + rawSize(0, alignment);
    block -= reinterpret_cast<std::uintptr_t>(block) & (alignment - 1);
    std::memcpy(block - sizeof header, &header, sizeof header);
    return block;
}

} // namespace

void* mallocOrDie(std::size_t size, std::source_location where) {
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    require(block != nullptr, outOfMemory, where);
    return block;
}

void* alignedReallocImpl(void* block, std::size_t size, std::size_t alignment) {
    // Such blocks have no header, so the alignment must be the same in every call for a block.
    if (alignment == 1) {
        void* resized = std::realloc(block, std::max<std::size_t>(size, 1));
        require(resized != nullptr, outOfMemory);
        return resized;
    }
    if (!block)
        return alignedMalloc(size, alignment);

    const BlockHeader old = headerOf(block);
    // Shrinking moves the block only when it frees much. At alignment 64 with a 16-byte header,
    // 1000 bytes take 1079: shrinking to 200 (4 * 279 = 1116) stays, to 100 (4 * 179 = 716) moves.
    // A block that stays keeps its old size in the header, so it can grow back in place.
    const bool moreThanAQuarterUsed = rawSize(old.size, alignment) < 4 * rawSize(size, alignment);
    if (size <= old.size && moreThanAQuarterUsed)
        return block;

    void* moved = alignedMalloc(size, alignment);
    std::memcpy(moved, block, std::min(size, old.size));
    std::free(old.raw);
    return moved;
}

void alignedFree(void* block, std::size_t alignment) {
    std::free(block && alignment != 1 ? headerOf(block).raw : block);
}

void Free::operator()(void* block) const {
    if (mappedBytes != 0) {
        unmapPages(block, mappedBytes);
        densePages -= mappedBytes;
    } else
        std::free(block);
}

HeapBlock<std::uint8_t> allocateDense(std::size_t size, bool zeroed) {
    size = std::max<std::size_t>(size, 1);
    if (size >= ownPagesFrom) {
        // If no pages are to be had, the heap serves the block, and its deleter keeps mappedBytes
        // at 0.
        if (void* const pages = mapPages(size)) {
            densePages += size;
            return HeapBlock<std::uint8_t>(static_cast<std::uint8_t*>(pages), Free{size});
        }
    }
    return HeapBlock<std::uint8_t>(
        static_cast<std::uint8_t*>(zeroed ? std::calloc(size, 1) : std::malloc(size)));
}

std::size_t densePagesInUse() {
    return densePages;
}

HeapBlock<std::uint8_t> reallocateDense(HeapBlock<std::uint8_t>& block, std::size_t size) {
    const std::size_t mapped = block.get_deleter().mappedBytes;
    // A heap block does not tell its size, so it stays on the heap.
    if (mapped == 0 && block) {
        // realloc frees the old block when it succeeds, so block must not own it any more; on
        // failure it gets it back.
        std::uint8_t* const old = block.release();
        HeapBlock<std::uint8_t> resized(
            static_cast<std::uint8_t*>(std::realloc(old, std::max<std::size_t>(size, 1))));
        if (!resized)
            block.reset(old);
        return resized;
    }
    // Here block is null or mapped. Both blocks exist during the copy, and a small enough size
    // moves the content to the heap.
    HeapBlock<std::uint8_t> resized = allocateDense(size);
    if (resized && block)
        std::memcpy(resized.get(), block.get(), std::min(size, mapped));
    if (resized)
        block.reset();
    return resized;
}

} // namespace vanta
