#pragma once

#include "vanta/core/pinned.h"

#include <atomic>

namespace vanta {

/// A recursive lock. A failing operation ends the process, so callers have nothing to check.
/// A process-wide lock is a function-local static, which runs no code when the module is loaded.
class UncheckedMutex : Pinned {
public:
    struct OnFirstUse {};

    /// Creates the system's lock at once, so that the audio thread never has to.
    UncheckedMutex() { lazyThreadSafeInitialization(); }
    constexpr explicit UncheckedMutex(OnFirstUse) {}
    ~UncheckedMutex();

    void lock();
    [[nodiscard]] bool tryLock();
    void unlock();

    /// Creates the system's lock unless it exists. Of threads that race here, one's lock is kept.
    void lazyThreadSafeInitialization();

private:
    friend class ConditionVariable;
    struct Native;

    static Native* createNative();
    static void destroyNative(Native* native);
    Native& native();

    std::atomic<Native*> handle_ = nullptr;
};

class [[nodiscard]] ScopedLock : Pinned {
public:
    explicit ScopedLock(UncheckedMutex& mutex) : mutex_(mutex) { mutex_.lock(); }
    ~ScopedLock() { mutex_.unlock(); }

private:
    UncheckedMutex& mutex_;
};

/// Takes the lock only if nobody else holds it: `if (ScopedTryLock lock{mutex}) ...`
class [[nodiscard]] ScopedTryLock : Pinned {
public:
    explicit ScopedTryLock(UncheckedMutex& mutex) : mutex_(mutex), taken_(mutex.tryLock()) {}
    ~ScopedTryLock() {
        if (taken_)
            mutex_.unlock();
    }
    explicit operator bool() const { return taken_; }

private:
    UncheckedMutex& mutex_;
    bool taken_;
};

class ConditionVariable : Pinned {
public:
    ConditionVariable();
    ~ConditionVariable();

    /// Releases `mutex`, which the caller holds exactly once, while it waits. May wake for no reason.
    void wait(UncheckedMutex& mutex);
    void signal();
    void broadcast();

private:
    struct Native;
    Native* native_;
};

} // namespace vanta
