#include "vanta/core/memory.h"

#include <cstdint>

#include <sys/mman.h>

namespace vanta {

// Taking in a large picture one small page at a time costs more than decoding it.
void* adviseDenseUse(void* block, std::size_t size) {
    constexpr std::size_t pageSize = 4096;
    constexpr std::size_t hugePageSize = 2 << 20;
    if (block && size >= hugePageSize) {
        // Every page that the block touches: `realloc` has to copy a mapping that is advised only in part.
        const std::size_t before = reinterpret_cast<std::uintptr_t>(block) % pageSize;
        madvise(static_cast<char*>(block) - before, before + size, MADV_HUGEPAGE);
    }
    return block;
}

} // namespace vanta
