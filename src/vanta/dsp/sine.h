#pragma once

#include "vanta/dsp/sine_series.h"
#include "vanta/dsp/stereo.h"

#include <numbers>

/// Sine and cosine for per-sample use, good to a few units in the last place of a double. They need no range
/// reduction and no library call, take `double` or `Stereo`, and give the same bits on every system.
namespace vanta {

using series::sine;

/// For `angle` within [-pi, pi].
constexpr double cosine(double angle) {
    return sine(std::numbers::pi / 2 - (angle < 0 ? -angle : angle));
}

inline Stereo cosine(Stereo angle) {
    return series::cosineOfLanes(angle);
}

} // namespace vanta
