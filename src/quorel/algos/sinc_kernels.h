#pragma once

#include "vanta/dsp/sine_series.h"

#include <cstddef>
#include <numbers>

// The windowed sinc's two sums, written once for a register type `V` of `Sample`s: those of `simd.h` in the
// SSE2 build, and those of `simd_wide.h` in the one file compiled for AVX. There are only templates here, so
// nothing is compiled but for the registers of the file that uses it.
//
// The taps run from the oldest sample to the newest, and their count is a multiple of four registers.
namespace quorel::sinc {

/// The sum over the taps n of weights[n] x[n] / (fraction - offsets[n]), for a fraction that is used once.
/// Two terms over a common denominator cost one division.
template <class V, class Sample>
Sample sumOverDistances(const Sample* oldest, Sample fraction, const Sample* weights, const Sample* offsets,
                        int taps) {
    constexpr int lanes = int(sizeof(V) / sizeof(Sample));
    V total = Sample(0);
    for (int i = 0; i < taps; i += 2 * lanes) {
        const V a = V::load(weights + i) * V::load(oldest + i);
        const V b = V::load(weights + i + lanes) * V::load(oldest + i + lanes);
        const V distanceA = V(fraction) - V::load(offsets + i);
        const V distanceB = V(fraction) - V::load(offsets + i + lanes);
        total += (a * distanceB + b * distanceA) / (distanceA * distanceB);
    }
    return sum(total);
}

/// The same sums for as many frames in a row as `V` has lanes, each with its own fraction and all with the
/// same whole delay, so that the frame of a lane reads from `oldest` plus its lane. No sum crosses lanes.
template <class V, class Sample>
[[gnu::always_inline]] inline V sumsInLanes(const Sample* oldest, const Sample* fractions,
                                            const Sample* weights, const Sample* offsets, int taps) {
    const V fraction = V::load(fractions);
    // Two totals, so that the additions of the pairs do not wait on each other.
    V even = Sample(0), odd = Sample(0);
    const auto pair = [&](int i) {
        const V a = V(weights[i]) * V::load(oldest + i);
        const V b = V(weights[i + 1]) * V::load(oldest + i + 1);
        const V distanceA = fraction - V(offsets[i]);
        const V distanceB = fraction - V(offsets[i + 1]);
        return (a * distanceB + b * distanceA) / (distanceA * distanceB);
    };
    for (int i = 0; i < taps; i += 4) {
        even += pair(i);
        odd += pair(i + 2);
    }
    return even + odd;
}

template <class V, class Sample>
void sumsOverDistances(const Sample* oldest, const Sample* fractions, const Sample* weights,
                       const Sample* offsets, int taps, Sample* sums) {
    sumsInLanes<V>(oldest, fractions, weights, offsets, taps).store(sums);
}

/// The sinc's numerator sin(pi f) / pi of the fractions in the lanes of `V`.
template <class V>
V numerators(V fraction) {
    return vanta::series::sine(std::numbers::pi * min(fraction, 1 - fraction)) * std::numbers::inv_pi;
}

/// `frames` outputs of a stored kernel, the first of them reading from `oldest` on.
template <class V, class Sample>
void convolve(const Sample* kernel, int taps, const Sample* oldest, Sample* output, std::size_t frames) {
    constexpr int lanes = int(sizeof(V) / sizeof(Sample));
    constexpr std::size_t group = 4 * lanes;

    // Four registers of outputs at a time share each load of a tap ...
    std::size_t frame = 0;
    for (; frame + group <= frames; frame += group) {
        V a = Sample(0), b = a, c = a, d = a;
#pragma GCC unroll 16
        for (int i = 0; i < taps; ++i) {
            const Sample* const x = oldest + frame + i;
            const V tap = kernel[i];
            a += tap * V::load(x);
            b += tap * V::load(x + lanes);
            c += tap * V::load(x + 2 * lanes);
            d += tap * V::load(x + 3 * lanes);
        }
        a.store(output + frame);
        b.store(output + frame + lanes);
        c.store(output + frame + 2 * lanes);
        d.store(output + frame + 3 * lanes);
    }
    // ... and what is left over is a dot product each.
    for (; frame < frames; ++frame) {
        const auto product = [&](int i) { return V::load(kernel + i) * V::load(oldest + frame + i); };
        V total = Sample(0);
        for (int i = 0; i < taps; i += 4 * lanes)
            total += (product(i) + product(i + lanes)) + (product(i + 2 * lanes) + product(i + 3 * lanes));
        output[frame] = sum(total);
    }
}

} // namespace quorel::sinc
