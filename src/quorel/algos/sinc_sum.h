#pragma once

#include <cstddef>

// The windowed sinc's sums of `sinc_kernels.h` in AVX registers. Call them only where
// `vanta::hasWideRegisters()`.
namespace quorel::wide {

double sincSum(const double* oldest, double fraction, const double* weights, const double* offsets, int taps);
float sincSum(const float* oldest, float fraction, const float* weights, const float* offsets, int taps);

/// How many frames `sincReads` takes at once, one to a lane: 4 in doubles, 8 in floats.
template <class Sample>
inline constexpr int framesAtOnce = 32 / int(sizeof(Sample));

/// `sumsOverDistances` for 4 frames in doubles or 8 in floats, each times the sinc's numerator sin(pi f) /
/// pi: in doubles as the narrow registers work it out, in floats with the angle pi f rounded to single
/// precision and the sine taken in single precision, within a few units in the last place. The window must be
/// even about the centre tap, and the oldest tap's weight zero. The sums in doubles take the weights as each
/// tap's next weight over its own in `ratios` as well.
void sincReads(const double* oldest, const double* fractions, const double* weights, const double* ratios,
               int taps, double* reads);
void sincReads(const float* oldest, const float* fractions, const float* weights, int taps, float* reads);

void convolve(const double* kernel, int taps, const double* oldest, double* output, std::size_t frames);
void convolve(const float* kernel, int taps, const float* oldest, float* output, std::size_t frames);

} // namespace quorel::wide
