#pragma once

#include "vanta/dsp/stereo.h"

#include <span>

namespace vanta {

/// For y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2. The defaults pass the signal unchanged.
template <class T>
struct BiquadCoefficients {
    T b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    /// One step of a one-pole glide towards `target`.
    void approach(const BiquadCoefficients& target, T factor) {
        b0 += (target.b0 - b0) * factor;
        b1 += (target.b1 - b1) * factor;
        b2 += (target.b2 - b2) * factor;
        a1 += (target.a1 - a1) * factor;
        a2 += (target.a2 - a2) * factor;
    }
};

/// A filter for each of the two channels.
using StereoBiquad = BiquadCoefficients<Stereo>;

/// The memory of a biquad in direct form I.
template <class T>
struct BiquadDelay {
    T x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    T nextSample(T x, const BiquadCoefficients<T>& c) {
        // The last output comes last in the sum, since everything else can be ready before it is.
        const T y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a2 * y2 - c.a1 * y1;
        *this = {x, x1, y, y1};
        return y;
    }

    void nextBuffer(std::span<T> block, const BiquadCoefficients<T>& coefficients) {
        // Here and in the other block loops: local copies cannot alias the block, so they stay in registers.
        const BiquadCoefficients<T> c = coefficients;
        BiquadDelay memory = *this;
        for (T& sample : block)
            sample = memory.nextSample(sample, c);
        *this = memory;
    }
};

} // namespace vanta
