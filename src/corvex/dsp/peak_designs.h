#pragma once

#include <cstddef>

// The designs of a peak filter whose gain glides while its frequency and damping stand, written once for a
// register type `V` of doubles: `Double2` of `simd.h` in the SSE2 build, `Double4` of `simd_wide.h` in the
// one file compiled for AVX. There are only templates here, so nothing is compiled but for the registers of
// the file that uses it.
namespace corvex::peak {

/// Arrays of doubles, left and right of each frame in turn; their length is a multiple of four.
struct Designs {
    const double* gains;
    double* inputGain;
    double* feedback;
    double* state2Tap;
    double* inputTap;
};

/// The terms that the frequency and damping fix, each as left, right, left, right.
struct Terms {
    double spread[4];       ///< e - g: the squared warp less the squared inverse frequency.
    double base[4];         ///< (e - g)^2
    double productSlope[4]; ///< 4 g e d2, d2 the squared damping
    double sumSlope[4];     ///< 2 g d2
};

/// The poles' damping is d2 / gain and the zeros' d2 x gain. With a pair's damping x, its product is the root
/// of (e - g)^2 + 4 g e x, and its sum the root of the product + e - g + 2 g x.
template <class V>
void design(const Designs& out, const Terms& terms, std::size_t values) {
    constexpr std::size_t lanes = sizeof(V) / sizeof(double);
    const V spread = V::load(terms.spread), base = V::load(terms.base);
    const V productSlope = V::load(terms.productSlope), sumSlope = V::load(terms.sumSlope);
    for (std::size_t i = 0; i < values; i += lanes) {
        const V gain = V::load(out.gains + i), inverseGain = V(1.0) / gain;
        const V poleProduct = sqrt(base + productSlope * inverseGain);
        const V zeroProduct = sqrt(base + productSlope * gain);
        const V poleSum = sqrt(poleProduct + spread + sumSlope * inverseGain);
        const V zeroSum = sqrt(zeroProduct + spread + sumSlope * gain);
        const V t = sqrt(poleProduct + poleProduct);
        (V(1.0) / (poleSum + poleProduct + V(0.5))).store(out.inputGain + i);
        t.store(out.feedback + i);
        ((zeroProduct + zeroProduct) / t).store(out.state2Tap + i);
        (zeroSum + zeroProduct + V(0.5)).store(out.inputTap + i);
    }
}

} // namespace corvex::peak
