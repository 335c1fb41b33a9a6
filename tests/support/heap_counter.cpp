/*
 * Counts heap calls per thread and live bytes for the whole process, either through the
 * sanitizer's hooks or by replacing the C allocation functions with wrappers around glibc's own.
 * Because the call count is thread-local, other threads do not disturb `countHeapCalls`.
 */
#include "tests/support/heap_counter.h"

#include "vanta/core/memory.h"

#include <atomic>
#include <malloc.h>

namespace {

// Constant initialization matters here: the counter is touched inside `malloc` itself, possibly
// before any dynamic initializer has run.
constinit thread_local int heapCalls = 0;

} // namespace

#if defined(QUOREL_SANITIZED)

// The sanitizers own the allocator, and report each call to these hooks.
extern "C" {
std::size_t __sanitizer_get_current_allocated_bytes();

[[gnu::visibility("default")]] void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++heapCalls;
}
[[gnu::visibility("default")]] void __sanitizer_free_hook(const volatile void*) {
    ++heapCalls;
}
}

#else

namespace {

constinit std::atomic<std::size_t> liveBytes = 0;

// Adds the usable size, not the requested one, because that is what `free` can look up and
// subtract again. A null block counts as a call but adds 0 bytes.
void* allocated(void* block) {
    ++heapCalls;
    liveBytes += malloc_usable_size(block);
    return block;
}

} // namespace

// These take the place of the C library's functions for the whole process.
#pragma GCC visibility push(default)
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) noexcept {
    return allocated(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    return allocated(__libc_calloc(count, size));
}
void* realloc(void* block, std::size_t size) noexcept {
    // The old size has to be read first, since the block may be gone after the call.
    liveBytes -= malloc_usable_size(block);
    return allocated(__libc_realloc(block, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return allocated(__libc_memalign(alignment, size));
}
void free(void* block) noexcept {
    // Freeing null is not counted.
    heapCalls += block != nullptr;
    liveBytes -= malloc_usable_size(block);
    __libc_free(block);
}
}
#pragma GCC visibility pop

#endif

namespace testing_support {

int countHeapCalls(vanta::FunctionRef<void()> action) {
    const int before = heapCalls;
    action();
    return heapCalls - before;
}

std::size_t liveHeapBytes() {
#if defined(QUOREL_SANITIZED)
    return __sanitizer_get_current_allocated_bytes() + vanta::densePagesInUse();
#else
    return liveBytes + vanta::densePagesInUse();
#endif
}

} // namespace testing_support
