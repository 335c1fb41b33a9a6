#pragma once

#include <cstddef>

// The designs of a peak filter whose gain glides while its frequency and damping stand, for a register type
// `V` of doubles: `Double2` of `simd.h` where there are no AVX registers. The AVX kernel of
// `peak_designs_wide.h` takes the same terms. There are only templates and plain types here, so that the file
// compiled for AVX may include it.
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

/// 1 / sqrt(x) to about 1e-13 of itself, by multiplication: the estimate's relative error r, with
/// e = 1 - x y^2 = 2 r (below 7.4e-4), is corrected by the series of (1 - e)^(-1/2) up to e^3, which leaves
/// about 0.27 e^4. Lanes out of the estimate's range take the divider's way.
template <class V>
[[gnu::always_inline]] inline V inverseSqrt(V x) {
    if (any((V(1e-30) > x) | (x > V(1e30)))) [[unlikely]]
        return V(1.0) / sqrt(x);
    const V y = inverseSqrtEstimate(x), e = V(1.0) - x * y * y;
    const V series = V(1.0) + e * (V(0.5) + e * (V(3.0 / 8) + e * V(5.0 / 16)));
    return y * series;
}

/// The poles' damping is d2 / gain and the zeros' d2 x gain. With a pair's damping x, its product is the root
/// of (e - g)^2 + 4 g e x, and its sum the root of the product + e - g + 2 g x.
template <class V>
void design(const Designs& out, const Terms& terms, std::size_t values) {
    constexpr std::size_t lanes = sizeof(V) / sizeof(double);
    const V spread = V::load(terms.spread), base = V::load(terms.base);
    const V productSlope = V::load(terms.productSlope), sumSlope = V::load(terms.sumSlope);
    // In two passes, so that the roots of neighbouring frames overlap: the first leaves the inverse gain and
    // the two products in the outputs that the second fills.
    for (std::size_t i = 0; i < values; i += lanes) {
        const V gain = V::load(out.gains + i), inverseGain = V(1.0) / gain;
        inverseGain.store(out.inputGain + i);
        sqrt(base + productSlope * inverseGain).store(out.feedback + i);
        const V zeroSquare = base + productSlope * gain;
        (zeroSquare * inverseSqrt(zeroSquare)).store(out.state2Tap + i);
    }
    for (std::size_t i = 0; i < values; i += lanes) {
        const V gain = V::load(out.gains + i), inverseGain = V::load(out.inputGain + i);
        const V poleProduct = V::load(out.feedback + i), zeroProduct = V::load(out.state2Tap + i);
        const V poleSum = sqrt(poleProduct + spread + sumSlope * inverseGain);
        const V zeroSum = sqrt(zeroProduct + spread + sumSlope * gain);
        // t = sqrt(2 x the poles' product), and the second state's tap is 2 x the zeros' product / t.
        const V doubled = poleProduct + poleProduct, inverseT = inverseSqrt(doubled);
        (V(1.0) / (poleSum + poleProduct + V(0.5))).store(out.inputGain + i);
        (doubled * inverseT).store(out.feedback + i);
        ((zeroProduct + zeroProduct) * inverseT).store(out.state2Tap + i);
        (zeroSum + zeroProduct + V(0.5)).store(out.inputTap + i);
    }
}

} // namespace corvex::peak
