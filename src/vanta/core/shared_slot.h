#pragma once

#include "vanta/core/mutex.h"

#include <memory>

namespace vanta {

/// Where the instances of a plug-in find an object that is too large for each to have its own. The slot does
/// not keep the object alive. It is meant to be a function-local static.
template <class T>
class SharedSlot : Pinned {
public:
    /// The object that others hold, or else the `std::shared_ptr` that `make` returns. Any thread.
    template <class Make>
    std::shared_ptr<T> obtain(Make make) {
        const ScopedLock lock(lock_);
        std::shared_ptr<T> object = held_.lock();
        if (!object)
            held_ = object = make();
        return object;
    }

private:
    UncheckedMutex lock_;
    std::weak_ptr<T> held_;
};

} // namespace vanta
