/*
 * Implements the lock and the condition variable with pthreads. Each native object lives in an
 * aligned block of its own, made by createOnCacheLine and freed by alignedFree with the same
 * alignment. Errors go through check, which ends the process, except in tryLock and on
 * destruction.
 */
#include "vanta/core/fatal.h"
#include "vanta/core/memory.h"
#include "vanta/core/mutex.h"

#include <pthread.h>

namespace vanta {
namespace {

/// Each lock has a cache line to itself, so that threads on different locks don't slow each other.
constexpr std::size_t cacheLine = 64;

// Plain T without parentheses leaves a pthread object uninitialized; the caller must run its init
// function before use.
template <class T>
T* createOnCacheLine() {
    return ::new (alignedReallocImpl(nullptr, sizeof(T), cacheLine)) T;
}

// The default argument is evaluated at the call, so a failure names the line that called check.
void check(int error, std::source_location where = std::source_location::current()) {
    require(error == 0, "a lock operation failed", where);
}

} // namespace

struct UncheckedMutex::Native {
    pthread_mutex_t mutex;
};

UncheckedMutex::Native* UncheckedMutex::createNative() {
    auto* native = createOnCacheLine<Native>();
    pthread_mutexattr_t attributes;
    check(pthread_mutexattr_init(&attributes));
    // The default type need not let the owner lock again.
    check(pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE));
    check(pthread_mutex_init(&native->mutex, &attributes));
    check(pthread_mutexattr_destroy(&attributes));
    return native;
}

void UncheckedMutex::destroyNative(Native* native) {
    pthread_mutex_destroy(&native->mutex);
    alignedFree(native, cacheLine);
}

void UncheckedMutex::lock() {
    check(pthread_mutex_lock(&native().mutex));
}

bool UncheckedMutex::tryLock() {
    // Any error, not just a lock that is held, counts as not taken.
    return pthread_mutex_trylock(&native().mutex) == 0;
}

void UncheckedMutex::unlock() {
    check(pthread_mutex_unlock(&native().mutex));
}

struct ConditionVariable::Native {
    pthread_cond_t condition;
};

ConditionVariable::ConditionVariable() : native_(createOnCacheLine<Native>()) {
    check(pthread_cond_init(&native_->condition, nullptr));
}

ConditionVariable::~ConditionVariable() {
    pthread_cond_destroy(&native_->condition);
    alignedFree(native_, cacheLine);
}

void ConditionVariable::wait(UncheckedMutex& mutex) {
    // The wait gives up a single level of the recursive lock; a second level would keep out the
    // thread that is to signal.
    check(pthread_cond_wait(&native_->condition, &mutex.native().mutex));
}

void ConditionVariable::signal() {
    check(pthread_cond_signal(&native_->condition));
}

void ConditionVariable::broadcast() {
    check(pthread_cond_broadcast(&native_->condition));
}

} // namespace vanta
