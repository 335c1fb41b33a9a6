#pragma once

#include <cmath>
#include <numbers>

namespace vanta {

/// Wraps an angle in radians into [-pi, pi].
inline float normalizePhase(float angle) {
    return std::remainder(angle, 2 * std::numbers::pi_v<float>);
}

} // namespace vanta
