#pragma once

#include <cstddef>

// The stereo dither's rounding in AVX registers. Call it only where `vanta::hasWideRegisters()`.
namespace corvex::dither::wide {

/// `frames`, a multiple of four, of interleaved left and right `samples` with their centred random numbers
/// `noise`, laid out alike, to `left` and `right`: the very bits of `FloatDither::next` for each.
/// `unitAtOne` is the noise unit at a float's exponent field 127, noiseUnit x 2^63.
void round(const double* samples, const double* noise, std::size_t frames, float* left, float* right,
           double unitAtOne);

} // namespace corvex::dither::wide
