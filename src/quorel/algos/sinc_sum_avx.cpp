#include "quorel/algos/sinc_kernels.h"
#include "quorel/algos/sinc_sum.h"
#include "vanta/dsp/sine_series.h"
#include "vanta/math/simd_wide.h"

#include <numbers>

namespace quorel::wide {

using vanta::wide::Double4;
using vanta::wide::Float8;

namespace {

/// sin(pi f) / pi for eight fractions, from the angle rounded to single precision, in single precision. Past
/// a quarter turn, the angle left to pi is exact in pi's leading float, and rounded once with the rest of pi.
[[gnu::always_inline]] inline Float8 numerators(Float8 fraction) {
    constexpr float piAbove = std::numbers::pi_v<float>;
    constexpr float piBelow = float(std::numbers::pi - double(piAbove));
    const Float8 angle = Float8(piAbove) * fraction;
    const Float8 sine = vanta::series::singleSine(min(angle, (Float8(piAbove) - angle) + Float8(piBelow)));
    return sine * std::numbers::inv_pi_v<float>;
}

/// The four doubles at `source`, loaded into a register once for all the steps that take them. Left to
/// itself, the compiler folds the load into each fused step instead, loading the same doubles twice; the
/// empty statement, which it must take to change the register, leaves it nothing to fold.
[[gnu::always_inline]] inline Double4 loadedOnce(const double* source) {
    Double4 value = Double4::load(source);
    asm("" : "+x"(value.v));
    return value;
}

} // namespace

double sincSum(const double* oldest, double fraction, const double* weights, const double* offsets,
               int taps) {
    return sinc::sumOverDistances<Double4>(oldest, fraction, weights, offsets, taps);
}

float sincSum(const float* oldest, float fraction, const float* weights, const float* offsets, int taps) {
    return sinc::sumOverDistances<Float8>(oldest, fraction, weights, offsets, taps);
}

// The window is even about the centre tap, so the taps at offsets n and n + 1 share their weights with those
// at -n and -n - 1, and the four take two loads of weights. On either side, the two taps' terms are one
// quotient: with a and b their samples times their weights, d = f - n and e = f + n,
//
//     a / d + b / (d - 1)  =  (d (a + b) - a) / (d d - d)
//     a / e + b / (e + 1)  =  (e (a + b) + a) / (e e + e)
//
// whose numerators and denominators are a fused step each. d and e go on by two from four taps to the next;
// they start at f - 1 and f + 1, so that the distances next to the centre are each rounded once.

/// The fours' two totals, with the outermost pair, at offsets n and -n, where d and e stand at f - n and
/// f + n, if the window gives it a weight (the oldest tap has none), and with the centre tap.
template <class V, class Sample>
[[gnu::always_inline]] inline V withOuterPairAndCentre(V later, V earlier, const Sample* centre,
                                                       const Sample* weight, int n, V d, V e, V fraction) {
    if (weight[n] != 0)
        earlier += V(weight[n]) * V::load(centre + n) / d + V(weight[n]) * V::load(centre - n) / e;
    return (later + earlier) + V(weight[0]) * V::load(centre) / fraction;
}

/// The sums in floats, each side of four taps its own quotient.
[[gnu::always_inline]] inline Float8 sumsOverFours(const float* oldest, Float8 fraction, const float* weights,
                                                   int taps) {
    const int half = taps / 2;
    const float* const centre = oldest + half;
    const float* const weight = weights + half;
    Float8 later = 0.0f, earlier = 0.0f;
    Float8 d = fraction - 1.0f, e = fraction + 1.0f;
    int n = 1;
    for (; n + 1 < half; n += 2) {
        const Float8 first = weight[n], second = weight[n + 1];
        const Float8 a = first * Float8::load(centre + n), b = first * Float8::load(centre - n);
        const Float8 laterBoth = mulAdd(second, Float8::load(centre + n + 1), a);
        const Float8 earlierBoth = mulAdd(second, Float8::load(centre - n - 1), b);
        later += mulSubtract(d, laterBoth, a) / mulSubtract(d, d, d);
        earlier += mulAdd(e, earlierBoth, b) / mulAdd(e, e, e);
        d = d - 2.0f;
        e = e + 2.0f;
    }
    return withOuterPairAndCentre(later, earlier, centre, weight, n, d, e, fraction);
}

/// The sums in doubles, where the two sides of four taps share a denominator, for the divider would hold up
/// the rest. Each four taps' weights are w and r w on either side, so the samples enter the quotient as they
/// are, a and b standing for the samples at n and n + 1 with r b in place of b, and w multiplies the quotient
/// as the total takes it. The two totals take the fours in turn, so that their fused steps do not wait on
/// each other.
[[gnu::always_inline]] inline Double4 sumsOverFours(const double* oldest, Double4 fraction,
                                                    const double* weights, const double* ratios, int taps) {
    const int half = taps / 2;
    const double* const centre = oldest + half;
    const double* const weight = weights + half;
    const double* const ratio = ratios + half;
    Double4 d = fraction - 1.0, e = fraction + 1.0;
    const auto four = [&](int n) {
        const Double4 r = ratio[n];
        const Double4 a = loadedOnce(centre + n), b = loadedOnce(centre - n);
        const Double4 laterNumerator = mulSubtract(d, mulAdd(r, Double4::load(centre + n + 1), a), a);
        const Double4 earlierNumerator = mulAdd(e, mulAdd(r, Double4::load(centre - n - 1), b), b);
        const Double4 laterDenominator = mulSubtract(d, d, d), earlierDenominator = mulAdd(e, e, e);
        const Double4 quotient =
            mulAdd(laterNumerator, earlierDenominator, earlierNumerator * laterDenominator) /
            (laterDenominator * earlierDenominator);
        d = d - 2.0;
        e = e + 2.0;
        return quotient;
    };
    Double4 later = 0.0, earlier = 0.0;
    int n = 1;
    for (; n + 3 < half; n += 4) {
        later = mulAdd(four(n), Double4(weight[n]), later);
        earlier = mulAdd(four(n + 2), Double4(weight[n + 2]), earlier);
    }
    for (; n + 1 < half; n += 2)
        later = mulAdd(four(n), Double4(weight[n]), later);
    return withOuterPairAndCentre(later, earlier, centre, weight, n, d, e, fraction);
}

void sincReads(const double* oldest, const double* fractions, const double* weights, const double* ratios,
               int taps, double* reads) {
    const Double4 fraction = Double4::load(fractions);
    const Double4 numerator = sinc::numerators(fraction);
    (sumsOverFours(oldest, fraction, weights, ratios, taps) * numerator).store(reads);
}

void sincReads(const float* oldest, const float* fractions, const float* weights, int taps, float* reads) {
    // The numerators first, so that their chains run while the sums are summed.
    const Float8 fraction = Float8::load(fractions);
    const Float8 numerator = numerators(fraction);
    (sumsOverFours(oldest, fraction, weights, taps) * numerator).store(reads);
}

void convolve(const double* kernel, int taps, const double* oldest, double* output, std::size_t frames) {
    sinc::convolve<Double4>(kernel, taps, oldest, output, frames);
}

void convolve(const float* kernel, int taps, const float* oldest, float* output, std::size_t frames) {
    sinc::convolve<Float8>(kernel, taps, oldest, output, frames);
}

} // namespace quorel::wide
