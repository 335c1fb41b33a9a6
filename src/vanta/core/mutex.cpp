/*
 * Creates the native lock on demand and publishes it through one atomic pointer, without needing
 * another lock.
 */
#include "vanta/core/mutex.h"

namespace vanta {

UncheckedMutex::~UncheckedMutex() {
    if (Native* native = handle_.exchange(nullptr))
        destroyNative(native);
}

void UncheckedMutex::lazyThreadSafeInitialization() {
    if (handle_.load(std::memory_order_acquire))
        return;
    Native* expected = nullptr;
    Native* created = createNative();
    // Must be the strong form: a spurious failure would leave the handle null for native() to
    // dereference.
    if (!handle_.compare_exchange_strong(expected, created))
        destroyNative(created);
}

UncheckedMutex::Native& UncheckedMutex::native() {
    lazyThreadSafeInitialization();
    return *handle_.load(std::memory_order_acquire);
}

} // namespace vanta
