#pragma once

#include "vanta/dsp/stereo.h"

#include <array>
#include <numbers>

/// Sine and cosine for per-sample use, good to a few units in the last place of a double. They need no range
/// reduction and no library call, take `double` or `Stereo`, and give the same bits on every system.
namespace vanta {

/// For `angle` within [-pi/2, pi/2].
template <class T>
constexpr T sine(T angle) {
    constexpr auto taylor = [] {
        std::array<double, 10> terms = {1};
        for (std::size_t n = 1; n < terms.size(); ++n)
            terms[n] = -terms[n - 1] / double(2 * n * (2 * n + 1));
        return terms;
    }();
    // Even and odd terms form two chains, which the processor runs side by side.
    const T x2 = angle * angle;
    const T x4 = x2 * x2;
    const T even = taylor[0] + x4 * (taylor[2] + x4 * (taylor[4] + x4 * (taylor[6] + x4 * taylor[8])));
    const T odd = taylor[1] + x4 * (taylor[3] + x4 * (taylor[5] + x4 * (taylor[7] + x4 * taylor[9])));
    return angle * (even + x2 * odd);
}

/// For `angle` within [-pi, pi].
constexpr double cosine(double angle) {
    return sine(std::numbers::pi / 2 - (angle < 0 ? -angle : angle));
}

inline Stereo cosine(Stereo angle) {
    return sine(std::numbers::pi / 2 - abs(angle));
}

} // namespace vanta
