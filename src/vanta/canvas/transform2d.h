#pragma once

#include "vanta/math/vector.h"

namespace vanta {

/// The affine map (x, y) -> (a x + b y + c, d x + e y + f); the identity by default.
struct Transform2D {
    float a = 1, b = 0, c = 0;
    float d = 0, e = 1, f = 0;

    vec2f operator()(float x, float y) const { return {a * x + b * y + c, d * x + e * y + f}; }

    /// The map that applies `inner` first and this one after it.
    Transform2D operator*(const Transform2D& inner) const {
        return {a * inner.a + b * inner.d, a * inner.b + b * inner.e, a * inner.c + b * inner.f + c,
                d * inner.a + e * inner.d, d * inner.b + e * inner.e, d * inner.c + e * inner.f + f};
    }

    /// Not finite when the map flattens the plane.
    Transform2D inverse() const {
        const float k = 1 / (a * e - b * d);
        return {k * e, -k * b, k * (b * f - c * e), -k * d, k * a, k * (c * d - a * f)};
    }

    static Transform2D translation(float x, float y) { return {1, 0, x, 0, 1, y}; }
    static Transform2D scaling(float x, float y) { return {x, 0, 0, 0, y, 0}; }
};

} // namespace vanta
