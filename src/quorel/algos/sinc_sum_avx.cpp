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

// Of each eight taps, the first four share one denominator and the other four go in pairs: fewer divisions
// than pairs alone, which the divider would otherwise be waiting on, for a few more products. The offsets
// rise by one from tap to tap, so a pair's second distance is its first, d, less one: its numerator
// aA (d - 1) + aB d is d (aA + aB) - aA, and its denominator d d - d, each one fused step. One offset in
// eight gives the other distances by subtracting small whole numbers; the group that holds the offset 0
// starts at it, so that the distances next to the sinc's centre come as exactly as the fraction minus their
// own offsets would.
void sincSums(const double* oldest, const double* fractions, const double* weights, const double* offsets,
              int taps, double* sums) {
    struct Quotient {
        Double4 numerator, denominator;
    };
    const Double4 fraction = Double4::load(fractions);
    const auto pair = [&](int i, Double4 distance) {
        const Double4 a = Double4(weights[i]) * Double4::load(oldest + i);
        const Double4 both = mulAdd(Double4(weights[i + 1]), Double4::load(oldest + i + 1), a);
        return Quotient{mulSubtract(distance, both, a), mulSubtract(distance, distance, distance)};
    };
    Double4 fours = 0.0, firstPairs = 0.0, secondPairs = 0.0;
    for (int i = 0; i < taps; i += 8) {
        const Double4 d0 = fraction - Double4(offsets[i]);
        const Double4 d2 = d0 - 2, d4 = d0 - 4, d6 = d2 - 4;
        const Quotient low = pair(i, d0), high = pair(i + 2, d2);
        fours += mulAdd(low.numerator, high.denominator, high.numerator * low.denominator) /
                 (low.denominator * high.denominator);
        const Quotient first = pair(i + 4, d4), second = pair(i + 6, d6);
        firstPairs += first.numerator / first.denominator;
        secondPairs += second.numerator / second.denominator;
    }
    (fours + (firstPairs + secondPairs)).store(sums);
}

void sincSums(const float* oldest, const float* fractions, const float* weights, const float* offsets,
              int taps, float* sums) {
    sinc::sumsOverDistances<Float8>(oldest, fractions, weights, offsets, taps, sums);
}

std::size_t applyNumerators(const double* fractions, double* samples, std::size_t frames) {
    std::size_t i = 0;
    for (; i + 4 <= frames; i += 4) {
        (Double4::load(samples + i) * sinc::numerators(Double4::load(fractions + i))).store(samples + i);
    }
    return i;
}

void sincReads(const float* oldest, const float* fractions, const float* weights, const float* offsets,
               int taps, float* reads) {
    // The numerators first, so that their chains run while the sums are summed.
    const Float8 numerator = numerators(Float8::load(fractions));
    (sinc::sumsInLanes<Float8>(oldest, fractions, weights, offsets, taps) * numerator).store(reads);
}

void convolve(const double* kernel, int taps, const double* oldest, double* output, std::size_t frames) {
    sinc::convolve<Double4>(kernel, taps, oldest, output, frames);
}

void convolve(const float* kernel, int taps, const float* oldest, float* output, std::size_t frames) {
    sinc::convolve<Float8>(kernel, taps, oldest, output, frames);
}

} // namespace quorel::wide
