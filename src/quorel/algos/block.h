#pragma once

#include "vanta/dsp/stereo.h"

#include <algorithm>
#include <array>
#include <cassert>

/// Every pan algorithm is a value with two operations. `initialize(sampleRate)` clears its state, and calls
/// the heap only when the rate has changed. `nextBuffer(block, settings...)` processes at most
/// `maxBlockFrames` frames in place and never calls the heap.
namespace quorel {

using vanta::Stereo;
using vanta::StereoBlock;

/// Settings change at least this often, and scratch space fits on the stack.
inline constexpr int maxBlockFrames = 32;

/// Uninitialised room for one value per frame of a block.
template <class T>
class Scratch {
public:
    explicit Scratch(std::size_t frames) : frames_(frames) { assert(frames <= maxBlockFrames); }
    explicit Scratch(std::span<const T> source) : Scratch(source.size()) {
        std::copy(source.begin(), source.end(), values_.begin());
    }

    T& operator[](std::size_t frame) { return values_[frame]; }
    std::span<T> span() { return {values_.data(), frames_}; }

private:
    std::array<T, maxBlockFrames> values_;
    std::size_t frames_;
};

/// A block as two separate channels, for work that differs between the ears.
template <class Sample>
struct SplitBlock {
    explicit SplitBlock(StereoBlock block) : left(block.size()), right(block.size()) {
        for (std::size_t i = 0; i < block.size(); ++i) {
            left[i] = Sample(block[i][0]);
            right[i] = Sample(block[i][1]);
        }
    }

    Stereo frame(std::size_t i) { return {left[i], right[i]}; }

    Scratch<Sample> left, right;
};

} // namespace quorel
