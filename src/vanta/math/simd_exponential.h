#pragma once

#include "vanta/math/simd.h"

#include <numbers>

namespace vanta {

namespace float_bits {
constexpr int mantissaBits = 23;
constexpr std::int32_t one = 0x3F800000;
constexpr std::int32_t rootOfHalf = 0x3F3504F3;
} // namespace float_bits

/// 2 to a whole power from -126 to 127.
inline Float4 powerOfTwo(Int4 exponent) {
    return floatOfBits((exponent << float_bits::mantissaBits) + float_bits::one);
}

/// The straight line between the logarithms of neighbouring powers of two, for `x` > 0.
inline Float4 piecewiseLinearLog2(Float4 x) {
    return toFloat(Int4::bitsOf(x) - float_bits::one) * (1.0f / (1 << float_bits::mantissaBits));
}

/// To single precision, also near 1, for a normal `x` > 0.
inline Float4 log2(Float4 x) {
    const Int4 exponent = (Int4::bitsOf(x) - float_bits::rootOfHalf) >> float_bits::mantissaBits;
    const Float4 mantissa = floatOfBits(Int4::bitsOf(x) - (exponent << float_bits::mantissaBits));
    // ln m = 2 artanh((m - 1) / (m + 1))
    const Float4 s = (mantissa - 1) / (mantissa + 1);
    const Float4 s2 = s * s;
    const Float4 series = (1 + s2 * (1.0f / 3)) + s2 * s2 * (1.0f / 5 + s2 * (1.0f / 7));
    return toFloat(exponent) + s * (2 * std::numbers::log2e_v<float>)*series;
}

/// To single precision, for `x` from -126 to 127.
inline Float4 exp2(Float4 x) {
    const Int4 whole = Int4::rounded(x);
    const Float4 t = (x - toFloat(whole)) * std::numbers::ln2_v<float>;
    const Float4 t2 = t * t;
    const Float4 tail = (1.0f / 24 + t * (1.0f / 120)) + t2 * (1.0f / 720);
    return ((1 + t) + t2 * ((0.5f + t * (1.0f / 6)) + t2 * tail)) * powerOfTwo(whole);
}

} // namespace vanta
