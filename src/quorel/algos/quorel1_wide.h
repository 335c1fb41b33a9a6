#pragma once

#include <cstddef>

// The first binaural panner's levels in AVX registers. Call it only where `vanta::hasWideRegisters()`.
namespace quorel::wide {

/// For each position p, the pair cos((p + 1) scale) and cos((p - 1) scale), with each angle rounded to single
/// precision and its cosine taken in single precision, within a few units in the last place, then times
/// `makeUp` plus `floor`, in doubles. Angles reach no further than a quarter turn.
/// Does a multiple of four frames and returns how many.
std::size_t earGains(const float* positions, std::size_t frames, float scale, float makeUp, float floor,
                     double* gains);

} // namespace quorel::wide
