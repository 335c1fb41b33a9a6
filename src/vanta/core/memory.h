#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <source_location>
#include <type_traits>
#include <utility>

namespace vanta {

/// The alignment of a plain heap block on all three systems.
inline constexpr std::size_t heapAlignment = 16;

/// `malloc` that ends the process instead of returning null.
[[gnu::returns_nonnull]] void* mallocOrDie(std::size_t size,
                                           std::source_location where = std::source_location::current());

/// Resizes a block aligned to a power of two, keeping its bytes; a null block is created. Alignment 1 is
/// a plain heap block. A size of 0 frees nothing, and running out of memory is fatal.
void* alignedReallocImpl(void* block, std::size_t size, std::size_t alignment);

/// Frees a block of `alignedReallocImpl`, given the alignment it was made with. Null is allowed.
void alignedFree(void* block, std::size_t alignment);

/// Destroys and frees an object of `mallocNew`, also through a base class with a virtual destructor.
struct DestroyFree {
    template <class T>
    void operator()(T* object) const {
        const void* block = object;
        if constexpr (std::is_polymorphic_v<T>)
            block = dynamic_cast<const void*>(object);
        std::destroy_at(object);
        std::free(const_cast<void*>(block));
    }
};

template <class T>
using Owned = std::unique_ptr<T, DestroyFree>;

/// Creates an object on the C heap, so that a host's replacement of `operator new` never sees it.
template <class T, class... Arguments>
Owned<T> mallocNew(Arguments&&... arguments) {
    static_assert(alignof(T) <= heapAlignment, "keep over-aligned data in a Vec");
    return Owned<T>(::new (mallocOrDie(sizeof(T))) T(std::forward<Arguments>(arguments)...));
}

/// Frees a block of the C heap, or the pages of `allocateDense`.
struct Free {
    std::size_t mappedBytes = 0; ///< Of pages of the block's own; 0 for a heap block.
    void operator()(void* block) const;
};

/// A block of trivial elements: from the C heap, as a C library returns one, or of pages of its own.
template <class T>
using HeapBlock = std::unique_ptr<T[], Free>;

/// From this size on, a block of `allocateDense` has pages of its own, which go back to the system when it is
/// freed. The C heap keeps what it frees, and would keep a freed picture for as long as the host runs; it is
/// also the size from which the C heap itself starts to map a block.
inline constexpr std::size_t ownPagesFrom = 128 << 10;

/// A block that is about to be written all over, such as pixels; null when memory is exhausted. Fresh pages
/// are zero, so `zeroed` costs a large block nothing.
HeapBlock<std::uint8_t> allocateDense(std::size_t size, bool zeroed = false);

/// Moves the content of `block` into a block of `size` bytes, as `realloc` does. On failure: null, and
/// `block` is as it was.
HeapBlock<std::uint8_t> reallocateDense(HeapBlock<std::uint8_t>& block, std::size_t size);

/// The bytes of all blocks of `allocateDense` that have pages of their own and are not yet freed: the heap's
/// own figures leave them out. Any thread.
std::size_t densePagesInUse();

/// Has the C heap give back to the system the pages that it has free, in all its arenas. It takes each
/// arena's lock in turn, so it belongs to moments when much was freed at once, such as the end of the last
/// editor.
void returnFreeHeapPages();

/// Pages of their own, or null where the heap serves large blocks just as well. Platform code.
void* mapPages(std::size_t size);
void unmapPages(void* pages, std::size_t size);

} // namespace vanta
