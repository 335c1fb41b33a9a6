#pragma once

#include <cstddef>
#include <cstdint>

// The first binaural panner's levels and delays in AVX registers. Call them only where
// `vanta::hasWideRegisters()`.
namespace quorel::wide {

/// For each position p, the pair cos((p + 1) scale) and cos((p - 1) scale), with each angle rounded to single
/// precision and its cosine taken in single precision, within a few units in the last place, then times
/// `makeUp` plus `floor`, in doubles. Angles reach no further than a quarter turn.
/// Does a multiple of four frames and returns how many.
std::size_t earGains(const float* positions, std::size_t frames, float scale, float makeUp, float floor,
                     double* gains);

/// How many frames `earDelays` did, and those of them whose delays it left to the caller: a bit for each
/// frame, the first in the lowest.
struct DelaysDone {
    std::size_t frames = 0;
    std::uint32_t doubtful = 0;
};

/// For each position p and amount a of the time difference, the ears' delays `middle` + h and `middle` - h,
/// where h = a cos((p - 1) quarterTurn) seconds 0.5 rate, in single precision step by step from the left.
/// The cosine is taken in doubles and rounded once to the nearest float, so that it has the bits of any
/// single-precision cosine that is off by no more than a little over half a unit in the last place (by very
/// little more where its magnitude is above 1/sqrt(2)), except near a midpoint between two floats: the frames
/// whose cosine lies there are marked `doubtful`, and their delays are for the caller to take. Does a
/// multiple of eight frames, at most 32, and stops before the first eight whose angle lies outside [-pi, pi]
/// or is not a number.
DelaysDone earDelays(const float* positions, const float* amounts, std::size_t frames, float quarterTurn,
                     float seconds, float rate, float middle, float* delaysL, float* delaysR);

} // namespace quorel::wide
