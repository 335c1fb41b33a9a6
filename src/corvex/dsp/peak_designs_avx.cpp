#include "corvex/dsp/peak_designs.h"
#include "corvex/dsp/peak_designs_wide.h"
#include "vanta/math/simd_wide.h"

namespace corvex::peak::wide {
namespace {

using vanta::wide::Double2;
using vanta::wide::Double4;

/// The estimates' relative error is below 1.5 x 2^-12, and their correction terms below twice that. A larger
/// one, or NaN, marks an argument outside single precision's range.
constexpr double largestCorrection = 1e-3;

struct InverseRoots {
    Double4 outOfRange = 0.0;

    /// With y the estimate and e = 1 - x y^2, 1 / sqrt(x) is y (1 - e)^(-1/2), whose series up to e^3 leaves
    /// about 0.27 e^4.
    [[gnu::always_inline]] Double4 operator()(Double4 x) {
        const Double4 y = inverseSqrtEstimate(x), e = negatedMulAdd(x * y, y, 1.0);
        outOfRange = outOfRange | notBelow(abs(e), largestCorrection);
        return y * mulAdd(e, mulAdd(e, mulAdd(e, 5.0 / 16, 3.0 / 8), 0.5), 1.0);
    }
};

/// The first half of the design of two frames, each as left, right, left, right.
struct Products {
    double inverseGain[4];
    double poleProduct[4];
    double zeroProduct[4];
};

/// The coefficients of two frames, likewise.
struct PairCoefficients {
    double inputGain[4];
    double feedback[4];
    double state2Tap[4];
    double inputTap[4];
};

// `peak::design` in two halves, for the frames of one register. The divider takes the quotients and three
// roots, the multipliers the other two, so that both are busy.

[[gnu::always_inline]] inline void designProducts(const Terms& terms, const double* gains, Products& out,
                                                  InverseRoots& inverseRoot) {
    const Double4 base = Double4::load(terms.base), productSlope = Double4::load(terms.productSlope);
    const Double4 gain = Double4::load(gains), inverseGain = Double4(1.0) / gain;
    inverseGain.store(out.inverseGain);
    sqrt(mulAdd(productSlope, inverseGain, base)).store(out.poleProduct);
    const Double4 zeroSquare = mulAdd(productSlope, gain, base);
    (zeroSquare * inverseRoot(zeroSquare)).store(out.zeroProduct);
}

[[gnu::always_inline]] inline void designCoefficients(const Terms& terms, const double* gains,
                                                      const Products& in, PairCoefficients& out,
                                                      InverseRoots& inverseRoot) {
    const Double4 spread = Double4::load(terms.spread), sumSlope = Double4::load(terms.sumSlope);
    const Double4 gain = Double4::load(gains), inverseGain = Double4::load(in.inverseGain);
    const Double4 poleProduct = Double4::load(in.poleProduct), zeroProduct = Double4::load(in.zeroProduct);
    const Double4 poleSum = sqrt(mulAdd(sumSlope, inverseGain, poleProduct + spread));
    const Double4 zeroSum = sqrt(mulAdd(sumSlope, gain, zeroProduct + spread));
    // t = sqrt(2 x the poles' product), and the second state's tap is 2 x the zeros' product / t.
    const Double4 doubled = poleProduct + poleProduct, inverseT = inverseRoot(doubled);
    (Double4(1.0) / (poleSum + poleProduct + 0.5)).store(out.inputGain);
    (doubled * inverseT).store(out.feedback);
    ((zeroProduct + zeroProduct) * inverseT).store(out.state2Tap);
    (zeroSum + zeroProduct + 0.5).store(out.inputTap);
}

} // namespace

bool glide(const Glide& glide, const Terms& terms) {
    const std::size_t pairs = (glide.count + 1) / 2;
    // While two frames are filtered, the second half of the design of the frames two pairs on is made, and
    // the first half of those four pairs on: the designs' long chains of steps overlap each other and the
    // filter's, which leaves the multipliers and adders idle most of the time.
    constexpr std::size_t productsAhead = 4, coefficientsAhead = 2, ring = 8;
    Products products[ring];
    PairCoefficients designs[ring];
    InverseRoots inverseRoot;
    const auto designFirstHalf = [&](std::size_t pair) {
        if (pair < pairs)
            designProducts(terms, glide.gains + 4 * pair, products[pair % ring], inverseRoot);
    };
    const auto designSecondHalf = [&](std::size_t pair) {
        if (pair < pairs)
            designCoefficients(terms, glide.gains + 4 * pair, products[pair % ring], designs[pair % ring],
                               inverseRoot);
    };

    // The input is kept until every estimate is known to have been in its range.
    double input[2 * Glide::maxFrames];
    Double2 s1 = Double2::load(glide.state), s2 = Double2::load(glide.state + 2);
    const auto filter = [&](std::size_t frame, const PairCoefficients& c, std::size_t lanes) {
        const Double2 inputGain = Double2::load(c.inputGain + lanes),
                      feedback = Double2::load(c.feedback + lanes);
        const Double2 state2Tap = Double2::load(c.state2Tap + lanes),
                      inputTap = Double2::load(c.inputTap + lanes);
        const Double2 x = Double2::load(glide.frames + 2 * frame);
        x.store(input + 2 * frame);
        // A peak's first state's tap is 1.
        const Double2 v = negatedMulAdd(feedback, s2, x - s1) * inputGain;
        mulAdd(inputTap, v, mulAdd(state2Tap, s2, s1)).store(glide.frames + 2 * frame);
        s1 = s1 + v;
        s2 = negatedMulSub(feedback, v, s2);
    };

    for (std::size_t pair = 0; pair < productsAhead; ++pair)
        designFirstHalf(pair);
    for (std::size_t pair = 0; pair < coefficientsAhead; ++pair)
        designSecondHalf(pair);
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        designFirstHalf(pair + productsAhead);
        designSecondHalf(pair + coefficientsAhead);
        filter(2 * pair, designs[pair % ring], 0);
        if (2 * pair + 1 < glide.count)
            filter(2 * pair + 1, designs[pair % ring], 2);
    }
    if (any(inverseRoot.outOfRange)) [[unlikely]] {
        for (std::size_t i = 0; i < 2 * glide.count; ++i)
            glide.frames[i] = input[i];
        return false;
    }
    s1.store(glide.state);
    s2.store(glide.state + 2);
    const PairCoefficients& last = designs[(pairs - 1) % ring];
    const std::size_t lanes = glide.count % 2 != 0 ? 0 : 2;
    const double* const sources[] = {last.inputGain, last.feedback, last.state2Tap, last.inputTap};
    for (std::size_t i = 0; i < 4; ++i) {
        glide.lastCoefficients[2 * i] = sources[i][lanes];
        glide.lastCoefficients[2 * i + 1] = sources[i][lanes + 1];
    }
    return true;
}

} // namespace corvex::peak::wide
