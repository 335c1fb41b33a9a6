#pragma once

#include "vanta/graphics/pixel.h"
#include "vanta/math/simd.h"

#include <bit>

namespace vanta {

// A pixel as numbers to compute with, in its own units (0 to 255, or 0 to 65535).

inline Float4 toLanes(RGBA pixel) {
    return toFloat(Short8::widenedLow(Int4(std::bit_cast<std::int32_t>(pixel), 0, 0, 0)).firstFour());
}

inline Float4 toLanes(const RGBA16& pixel) {
    return toFloat(Short8(Int4::loadHalf(&pixel)).firstFour());
}

inline float toLanes(L16 pixel) {
    return pixel.l;
}

/// `blendByte` in every lane.
inline Short8 blendBytes(Short8 over, Short8 under, Short8 weight) {
    constexpr int reciprocalOf255 = 32897; // Times 2^23; exact for every sum that can occur here.
    return mulHigh(over * weight + under * (255 - weight), reciprocalOf255) >> 7;
}

} // namespace vanta
