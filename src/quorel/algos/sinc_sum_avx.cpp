#include "quorel/algos/sinc_kernels.h"
#include "quorel/algos/sinc_sum.h"
#include "vanta/dsp/sine_series.h"
#include "vanta/math/simd_wide.h"

#include <numbers>

namespace quorel::wide {

using vanta::wide::Double4;
using vanta::wide::Float4;
using vanta::wide::Float8;

namespace {

/// sin(pi f) / pi for four fractions, each from the angle rounded to single precision, then in double.
[[gnu::always_inline]] inline Float4 numerators(Float4 angles) {
    const Double4 angle = Double4::fromFloat(angles);
    const Double4 sine = vanta::series::fusedSine(min(angle, std::numbers::pi - angle));
    return toFloat(sine * std::numbers::inv_pi);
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
    const Float8 angles = Float8(std::numbers::pi_v<float>) * Float8::load(fractions);
    const Float8 numerator = Float8::fromHalves(numerators(lowerHalf(angles)), numerators(upperHalf(angles)));
    (sinc::sumsInLanes<Float8>(oldest, fractions, weights, offsets, taps) * numerator).store(reads);
}

void convolve(const double* kernel, int taps, const double* oldest, double* output, std::size_t frames) {
    sinc::convolve<Double4>(kernel, taps, oldest, output, frames);
}

void convolve(const float* kernel, int taps, const float* oldest, float* output, std::size_t frames) {
    sinc::convolve<Float8>(kernel, taps, oldest, output, frames);
}

} // namespace quorel::wide
