#pragma once

#include "vanta/core/vec.h"

#include <bit>
#include <span>

namespace vanta {

/// A ring of past samples. Each is stored twice, one ring apart, so that readers never have to wrap an index.
template <class T>
class Delayline {
public:
    /// Makes room for delays of up to `numSamples`, all silent. Calls the heap only to grow.
    void resize(int numSamples) {
        require(numSamples >= 0 && numSamples < longest, "delay line too long");
        size_ = int(std::bit_ceil(unsigned(numSamples) + 1));
        index_ = size_ - 1;
        storage_.assign(2 * std::size_t(size_), T{});
    }

    void feedSample(T sample) { feedBuffer({&sample, 1}); }

    void feedBuffer(std::span<const T> samples) {
        T* const ring = storage_.data();
        const int size = size_;
        int index = index_;
        for (const T sample : samples) {
            index = (index + 1) & (size - 1);
            ring[index] = ring[index + size] = sample;
        }
        index_ = index;
    }

    /// `newest()[-k]` is the sample fed `k` samples ago, for `k` below `size()`.
    const T* newest() const { return storage_.data() + index_ + size_; }

    /// Where the `frames` samples that were fed last begin.
    const T* lastBlock(std::size_t frames) const { return newest() + 1 - frames; }

    /// A power of two.
    int size() const { return size_; }
    /// The place in the ring that the next sample takes; 0 after `resize`.
    int writeIndex() const { return (index_ + 1) & (size_ - 1); }

private:
    static constexpr int longest = 1 << 29;

    Vec<T> storage_;
    int index_ = 0;
    int size_ = 0;
};

} // namespace vanta
