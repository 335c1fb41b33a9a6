#pragma once

#include <cstddef>

// The windowed sinc's sums of `sinc_kernels.h` in AVX registers. Call them only where
// `vanta::hasWideRegisters()`.
namespace quorel::wide {

double sincSum(const double* oldest, double fraction, const double* weights, const double* offsets, int taps);
float sincSum(const float* oldest, float fraction, const float* weights, const float* offsets, int taps);

/// For 4 frames in doubles, or 8 in floats: `sumsOverDistances` of `sinc_kernels.h`.
template <class Sample>
inline constexpr int framesAtOnce = 32 / int(sizeof(Sample));

void sincSums(const double* oldest, const double* fractions, const double* weights, const double* offsets,
              int taps, double* sums);
void sincSums(const float* oldest, const float* fractions, const float* weights, const float* offsets,
              int taps, float* sums);

/// Multiplies `samples` by the sinc's numerator sin(pi f) / pi of their `fractions`, as the narrow registers
/// work it out, four at a time; returns how many it took, the frames left over being fewer than four.
std::size_t applyNumerators(const double* fractions, double* samples, std::size_t frames);
/// `sincSums` for 8 frames in floats, each times its sin(pi f) / pi, with the angle pi f rounded to single
/// precision and the sine taken in single precision, within a few units in the last place.
void sincReads(const float* oldest, const float* fractions, const float* weights, const float* offsets,
               int taps, float* reads);

void convolve(const double* kernel, int taps, const double* oldest, double* output, std::size_t frames);
void convolve(const float* kernel, int taps, const float* oldest, float* output, std::size_t frames);

} // namespace quorel::wide
