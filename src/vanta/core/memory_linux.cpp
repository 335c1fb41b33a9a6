#include "vanta/core/memory.h"

#include <malloc.h>
#include <sys/mman.h>

namespace vanta {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool heapIsGuarded = true;
#elif defined(__has_feature)
constexpr bool heapIsGuarded = __has_feature(address_sanitizer);
#else
constexpr bool heapIsGuarded = false;
#endif

} // namespace

void* mapPages(std::size_t size) {
    // The address sanitizer guards the edges of the blocks of its heap, not of pages.
    if (heapIsGuarded)
        return nullptr;
    void* const pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return nullptr;
    // Taking in a large picture one small page at a time costs more than decoding it. Only a mapping of the
    // block's own may take this advice: the heap would keep the large pages after the block is freed.
    constexpr std::size_t hugePageSize = 2 << 20;
    if (size >= hugePageSize)
        madvise(pages, size, MADV_HUGEPAGE);
    return pages;
}

void unmapPages(void* pages, std::size_t size) {
    munmap(pages, size);
}

// The C library keeps what a thread frees for its next allocations, and what libraries map and free raises
// the size from which it gives pages back: a host would hold the editors' memory for as long as it runs.
void returnFreeHeapPages() {
    malloc_trim(0);
}

} // namespace vanta
