#pragma once

#include "vanta/core/memory.h"

#include <cstdint>
#include <functional>

namespace vanta {

/// A thread that is joined at the latest when its owner dies. Failing to start or join one is fatal.
class Thread {
public:
    using Body = std::function<void()>;

    Thread() = default;
    /// Starts at once. A `stackSize` of 0 is the platform's default.
    explicit Thread(Body body, std::size_t stackSize = 0);
    Thread(Thread&&) noexcept = default;
    Thread& operator=(Thread&& other) noexcept {
        join();
        body_ = std::move(other.body_);
        handle_ = other.handle_;
        return *this;
    }
    ~Thread() { join(); }

    /// Waits for the body to return; does nothing when no thread was started.
    void join();

private:
    Owned<Body> body_;
    void* handle_ = nullptr;
};

/// Differs between threads that live at the same time, and is never 0.
std::uintptr_t currentThreadId();

void yieldThread();
void sleepMilliseconds(int milliseconds);

/// Online processors (physical cores on macOS), at least 1.
int processorCount();

struct MacOSVersion {
    int major, minor, patch;
};

/// macOS only. 100.0.0 for a version after 12, and for one that cannot be told.
MacOSVersion getMacOSVersion();

} // namespace vanta
