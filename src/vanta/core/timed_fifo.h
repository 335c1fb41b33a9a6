#pragma once

#include "vanta/core/mutex.h"
#include "vanta/core/vec.h"

#include <bit>

namespace vanta {

/// A bounded queue from the audio thread to the editor on which neither ever waits. The reader removes
/// items at the pace at which they are produced, so a host that processes in large, irregular blocks
/// still gives a smooth display.
template <class T>
class TimedFIFO {
public:
    /// `capacity` is a power of two. Call before either thread uses the queue.
    void setup(int capacity) {
        require(std::has_single_bit(unsigned(capacity)), "the capacity must be a power of two");
        items_ = Vec<T>(std::size_t(capacity));
        count_ = readIndex_ = 0;
        accumulatedTime_ = dropRemainder_ = 0;
    }

    /// Producer. Overwrites the oldest item when full; drops `item` when the reader holds the lock.
    void pushData(const T& item, float itemsPerSecond) {
        itemsPerSecond_.store(itemsPerSecond);
        const ScopedTryLock lock(lock_);
        if (!lock || items_.empty())
            return;
        slot(count_) = item;
        if (count_ < items_.size())
            ++count_;
        else
            ++readIndex_;
    }

    /// Consumer. Copies the oldest items to `output` and returns how many, then removes as many as were
    /// produced in the time elapsed. An item that is not removed is read again by the next call.
    int readOldestDataAndDropSome(std::span<T> output, double elapsedSeconds, int keepAtLeast = 0) {
        accumulatedTime_ += float(elapsedSeconds * drainSurplus);
        const ScopedTryLock lock(lock_);
        const int copied = lock ? int(std::min(count_, output.size())) : 0;
        if (copied == 0)
            return 0;
        for (int age = 0; age < copied; ++age)
            output[age] = slot(age);

        const int keep = std::clamp(keepAtLeast, 0, copied - 1);
        const float due = itemsPerSecond_.load() * accumulatedTime_ + dropRemainder_;
        const float allowed = due > 0 ? std::min(due, float(int(count_) - keep)) : 0.0f;
        const auto dropped = std::size_t(allowed);
        accumulatedTime_ = 0;
        dropRemainder_ = allowed - float(dropped);
        count_ -= dropped;
        readIndex_ += dropped;
        return copied;
    }

private:
    /// Draining one per cent too fast keeps items from piling up when the two clocks drift.
    static constexpr double drainSurplus = 1.01;

    T& slot(std::size_t fromOldest) { return items_[(readIndex_ + fromOldest) & (items_.size() - 1)]; }

    UncheckedMutex lock_;
    Vec<T> items_;
    std::size_t count_ = 0;
    std::size_t readIndex_ = 0;
    std::atomic<float> itemsPerSecond_ = 44100.0f;
    float accumulatedTime_ = 0;
    float dropRemainder_ = 0;
};

} // namespace vanta
