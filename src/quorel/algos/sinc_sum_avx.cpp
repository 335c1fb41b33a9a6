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

void sincSums(const double* oldest, const double* fractions, const double* weights, const double* offsets,
              int taps, double* sums) {
    sinc::sumsOverDistances<Double4>(oldest, fractions, weights, offsets, taps, sums);
}

void sincSums(const float* oldest, const float* fractions, const float* weights, const float* offsets,
              int taps, float* sums) {
    sinc::sumsOverDistances<Float8>(oldest, fractions, weights, offsets, taps, sums);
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
