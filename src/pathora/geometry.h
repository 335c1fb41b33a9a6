/*
 * Float arithmetic in the plane for paths and brushes: vector helpers, and an affine map that can
 * be inverted to lead from pixels back to user space.
 */
#pragma once

#include "vanta/math/vector.h"

namespace pathora {

using xy = vanta::vec2f;

/// A quarter turn, clockwise on the screen.
constexpr xy perpendicular(xy v) {
    return {-v.y, v.x};
}

// Positive when `v` lies clockwise of `u` on the screen: (1, 0) and (0, 1) give 1.
constexpr float cross(xy u, xy v) {
    return u.x * v.y - u.y * v.x;
}

constexpr xy lerp(xy from, xy to, float t) {
    return from + (to - from) * t;
}

struct affine_matrix {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    constexpr xy operator*(xy p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    constexpr float determinant() const { return a * d - b * c; }

    /// All zero for a singular matrix.
    constexpr affine_matrix inverted() const {
        // Without the test, a zero determinant would fill the result with infinities and NaN.
        const float s = determinant() != 0 ? 1 / determinant() : 0;
        return {s * d, -s * b, -s * c, s * a, s * (c * f - d * e), s * (b * e - a * f)};
    }
};

} // namespace pathora
