#pragma once

#include "vanta/dsp/delayline.h"
#include "vanta/math/simd.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace quorel {

/// A fractional delay of one channel, read through a windowed sinc. It comes in two forms: `float`, with 64
/// taps under a Blackman window, and `double`, with 128 taps under a Blackman-Nuttall window.
///
/// A delay that stands still is an FIR filter with a stored kernel, or a copy when it is whole. Only a delay
/// that moves pays for the sinc's divisions.
template <class Sample>
class SincDelay {
public:
    static constexpr int taps = std::is_same_v<Sample, float> ? 64 : 128;
    /// The taps reach this far ahead of the read point.
    static constexpr int shortestDelay = taps / 2 - 1;

    /// A delay of `whole - fraction` samples, with `fraction` in [0, 1) and `whole` at least `shortestDelay`.
    struct ReadPoint {
        int whole;
        Sample fraction;

        bool operator==(const ReadPoint&) const = default;
    };

    /// Clears the history, a ring of the smallest power of two that holds `length` samples.
    void resize(int length);
    /// Whether the delay is read through AVX registers where the processor has them, as it is after `resize`.
    /// The two ways agree to a few last places.
    void allowWideRegisters(bool allowed);
    const vanta::Delayline<Sample>& history() const { return history_; }

    /// In place, with a read point for each sample.
    void nextBuffer(std::span<Sample> samples, std::span<const ReadPoint> points);

private:
    /// At most `maxBlockFrames` frames, the first of them at `undelayed` in the history.
    void readBlock(const Sample* undelayed, std::span<const ReadPoint> points, std::span<Sample> output);
    /// Frames that each need the sinc's divisions, with their fractions in a row, and a bit for each frame,
    /// the first in the lowest, where its whole delay is the next frame's.
    void readMoving(const Sample* undelayed, std::span<const ReadPoint> points, const Sample* fractions,
                    std::uint32_t sameWholes, std::span<Sample> output);
    void readRun(const Sample* centre, Sample fraction, std::span<Sample> output);
    void tuneKernel(Sample fraction);
    void convolve(const Sample* oldest, std::span<Sample> output) const;

    vanta::Delayline<Sample> history_;
    bool wide_ = false;
    /// The fraction of the last frame read.
    Sample lastFraction_ = 0;
    Sample kernelFraction_ = 0;
    alignas(16) std::array<Sample, taps> kernel_ = {};
};

extern template class SincDelay<float>;
extern template class SincDelay<double>;

} // namespace quorel
