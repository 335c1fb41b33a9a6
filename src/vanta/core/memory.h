#pragma once

#include <cstddef>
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

/// Tells the system that a fresh block is about to be written all over, and returns it. Null is allowed.
void* adviseDenseUse(void* block, std::size_t size);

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

struct Free {
    void operator()(void* block) const { std::free(block); }
};

/// A plain heap block of trivial elements, such as one that a C library returned.
template <class T>
using HeapBlock = std::unique_ptr<T[], Free>;

} // namespace vanta
