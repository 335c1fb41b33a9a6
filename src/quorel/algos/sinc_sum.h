#pragma once

// The windowed sinc's sum for a fraction used once, in AVX registers: the same formula as `SincDelay`'s own,
// in twice the lanes. Call it only where `vanta::hasWideRegisters()`.
//
//     sum over the taps n of  weights[n] x[n] / (fraction - offsets[n])
//
// `taps` is a multiple of 16; the arrays hold one value per tap, oldest first.

namespace quorel::wide {

double sincSum(const double* oldest, double fraction, const double* weights, const double* offsets, int taps);
float sincSum(const float* oldest, float fraction, const float* weights, const float* offsets, int taps);

} // namespace quorel::wide
