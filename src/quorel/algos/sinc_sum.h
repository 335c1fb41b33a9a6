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

/// What the sums that take the taps at offsets n and -n together need of them, for n from 1 up: with w the
/// weight that the two share, 1 / w and n^2 / w, each already in every lane of a register.
template <class Sample>
struct alignas(32) TapPair {
    Sample inverseWeight[framesAtOnce<Sample>];
    Sample squareOverWeight[framesAtOnce<Sample>];
};

void sincSums(const double* oldest, const double* fractions, const double* weights, const double* offsets,
              int taps, double* sums);

/// Multiplies `samples` by the sinc's numerator sin(pi f) / pi of their `fractions`, as the narrow registers
/// work it out, four at a time; returns how many it took, the frames left over being fewer than four.
std::size_t applyNumerators(const double* fractions, double* samples, std::size_t frames);
/// `sumsOverDistances` for 8 frames in floats, each times its sin(pi f) / pi, with the angle pi f rounded to
/// single precision and the sine taken in single precision, within a few units in the last place. The sums
/// take the centre tap, of weight `centreWeight`, and the `pairCount` pairs of taps beside it, `pairs[n - 1]`
/// for n from 1 up; the taps further out have no weight. `centre` is the first frame's sample at the centre
/// tap.
void sincReads(const float* centre, const float* fractions, float centreWeight, const TapPair<float>* pairs,
               int pairCount, float* reads);

void convolve(const double* kernel, int taps, const double* oldest, double* output, std::size_t frames);
void convolve(const float* kernel, int taps, const float* oldest, float* output, std::size_t frames);

} // namespace quorel::wide
