// The guards of function-local statics. Those of the C++ runtime take one of the process's thousand
// thread-local slots each time the DLL is loaded, and never give it back.

#include "vanta/core/thread.h"

#include <atomic>
#include <cstdint>

namespace {

/// The guard of a function-local static. Compiled code reads the first byte itself.
struct StaticGuard {
    std::atomic<bool> isInitialized;
    std::atomic<bool> isClaimed;

    static StaticGuard& at(std::int64_t* word) { return *reinterpret_cast<StaticGuard*>(word); }
};

} // namespace

extern "C" {

/// 1 when the caller is to initialise the static; otherwise waits until another thread has.
int __cxa_guard_acquire(std::int64_t* word) {
    StaticGuard& guard = StaticGuard::at(word);
    while (!guard.isInitialized) {
        if (!guard.isClaimed.exchange(true))
            return 1;
        vanta::sleepMilliseconds(1);
    }
    return 0;
}

void __cxa_guard_release(std::int64_t* word) noexcept {
    StaticGuard::at(word).isInitialized = true;
}

void __cxa_guard_abort(std::int64_t* word) noexcept {
    StaticGuard::at(word).isClaimed = false;
}

} // extern "C"
