#pragma once

#include "vanta/math/simd.h"

#include <bit>
#include <span>

namespace pathora {

/// Less coverage or alpha than this cannot change an 8-bit pixel, even in the darks of the sRGB curve.
inline constexpr float visibleThreshold = 1.0f / 8160;

struct rgba {
    float r = 0, g = 0, b = 0, a = 0;

    friend constexpr bool operator==(rgba, rgba) = default;
    friend constexpr rgba operator+(rgba p, rgba q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr rgba operator-(rgba p, rgba q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr rgba operator*(rgba p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
};

/// Runs `function` on all three colour channels at once, and keeps the alpha.
template <class Function>
rgba withColor(rgba c, Function function) {
    const auto lanes = std::bit_cast<vanta::Float4>(c);
    return std::bit_cast<rgba>(select(vanta::Float4(1, 1, 1, 0) > 0, function(lanes), lanes));
}

constexpr rgba premultiplied(rgba c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

inline rgba unpremultiplied(rgba c) {
    return c.a < visibleThreshold ? rgba{} : withColor(c, [&](vanta::Float4 color) { return color / c.a; });
}

/// How a target's stored values relate to linear light.
enum class CanvasGammaCurve { none, gamma2, sRGB };

/// Stored values to linear light and back, in place. Alpha is left alone.
void fromGammaSpace(std::span<rgba> values, CanvasGammaCurve curve);
void toGammaSpace(std::span<rgba> values, CanvasGammaCurve curve);

/// Two factors of two bits each: the low pair weighs the source by 0, the destination's alpha, 1, or one
/// minus that alpha; the high pair weighs the destination by the source's alpha in the same way.
enum class CanvasCompositeOp {
    sourceIn = 1,
    sourceCopy = 2,
    sourceOut = 3,
    destinationIn = 4,
    destinationAtop = 7,
    lighter = 10,
    destinationOver = 11,
    destinationOut = 12,
    sourceAtop = 13,
    sourceOver = 14,
    exclusiveOr = 15,
};

/// True when painting may skip the pixels that the shape does not cover.
constexpr bool ignoresEmptySource(CanvasCompositeOp op) {
    return (int(op) & 8) != 0;
}

/// Both colours and the result are premultiplied.
constexpr rgba composite(CanvasCompositeOp op, rgba source, rgba destination) {
    const auto factor = [](int bits, float alpha) {
        const float weight = bits & 1 ? alpha : 0;
        return bits & 2 ? 1 - weight : weight;
    };
    rgba result = source * factor(int(op), destination.a) + destination * factor(int(op) >> 2, source.a);
    result.a = result.a < 1 ? result.a : 1;
    return result;
}

} // namespace pathora
