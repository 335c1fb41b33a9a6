#pragma once

#include "vanta/vst3/references.h"

#include <span>

namespace vanta::vst3 {

/// Calls its listener about ten times a second on the host's main thread, for as long as it lives. Create and
/// destroy it on that thread. Windows has timers of its own; elsewhere it takes the run loop that a host may
/// lend through one of its objects (Linux hosts do).
class MainThreadTimer : Pinned {
public:
    class Listener {
    public:
        virtual void onMainThreadTick() = 0;

    protected:
        ~Listener() = default;
    };

    static constexpr std::uint64_t intervalMilliseconds = 100;

    /// Nothing when neither the system nor any of `hostObjects` has a timer to offer.
    static Owned<MainThreadTimer> start(std::span<FUnknown* const> hostObjects, Listener& listener);

    virtual ~MainThreadTimer() = default;

protected:
    MainThreadTimer() = default;
};

} // namespace vanta::vst3
