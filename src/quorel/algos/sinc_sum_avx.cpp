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
template <class V, class Sample>
[[gnu::always_inline]] inline V sumsOverFours(const Sample* oldest, V fraction, const Sample* weights,
                                              int taps) {
    // In doubles, the two sides of four taps share a denominator, for the divider would hold up the rest; in
    // floats it is quicker, and the products that sharing costs are not worth it.
    constexpr bool shared = sizeof(Sample) == sizeof(double);
    const int half = taps / 2;
    const Sample* const centre = oldest + half;
    const Sample* const weight = weights + half;
    V later = Sample(0), earlier = Sample(0);
    V d = fraction - Sample(1), e = fraction + Sample(1);
    int n = 1;
    for (; n + 1 < half; n += 2) {
        const V first = weight[n], second = weight[n + 1];
        const V a = first * V::load(centre + n), b = first * V::load(centre - n);
        const V laterBoth = mulAdd(second, V::load(centre + n + 1), a);
        const V earlierBoth = mulAdd(second, V::load(centre - n - 1), b);
        const V laterNumerator = mulSubtract(d, laterBoth, a), laterDenominator = mulSubtract(d, d, d);
        const V earlierNumerator = mulAdd(e, earlierBoth, b), earlierDenominator = mulAdd(e, e, e);
        if constexpr (shared) {
            later += mulAdd(laterNumerator, earlierDenominator, earlierNumerator * laterDenominator) /
                     (laterDenominator * earlierDenominator);
        } else {
            later += laterNumerator / laterDenominator;
            earlier += earlierNumerator / earlierDenominator;
        }
        d = d - Sample(2);
        e = e + Sample(2);
    }
    // The outermost pair, at offsets n and -n, if the window gives it a weight; the oldest tap has none.
    if (weight[n] != 0)
        earlier += V(weight[n]) * V::load(centre + n) / d + V(weight[n]) * V::load(centre - n) / e;
    return (later + earlier) + V(weight[0]) * V::load(centre) / fraction;
}

void sincReads(const double* oldest, const double* fractions, const double* weights, int taps,
               double* reads) {
    const Double4 fraction = Double4::load(fractions);
    const Double4 numerator = sinc::numerators(fraction);
    (sumsOverFours(oldest, fraction, weights, taps) * numerator).store(reads);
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
