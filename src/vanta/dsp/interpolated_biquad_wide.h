#pragma once

#include <cstddef>

namespace vanta::wide {

/// Four stereo biquads in a chain, each filtering what the one before it gave. Each row of eight holds the
/// four filters' left and right lanes in turn, and fills a cache line of its own, so that no load of a
/// register from it is split between two lines.
struct alignas(64) BiquadChain {
    /// A filter's coefficients at frame n of the block are goal + distance x shrink^(n + 1), for b0, b1, b2,
    /// a1 and a2, with the shrink that all four share.
    double goals[5][8];
    double distances[5][8];
    /// x1, x2, y1 and y2, on entry and on return.
    double memory[4][8];
    /// On return, the coefficients at the block's last frame.
    double last[5][8];
};

/// The most frames that `filterChain` takes at once.
inline constexpr std::size_t longestChainBlock = 32;

/// The frames by which each filter of the chain follows the one before it. Two frames cost as much a step as
/// one, and the block's ends cost more.
inline constexpr std::size_t chainLag = 1;

/// The size of the table of powers that `filterChain` reads: for every frame that a filter of the chain may
/// be at, from 3 x chainLag before the block to as long after its end, shrink^(n + 1) twice, in the order
/// that the registers take them.
inline constexpr std::size_t chainPowers = 2 * (longestChainBlock + 6 * chainLag + chainLag);

/// The table of powers for a glide that shrinks by `shrink` a frame, each power the product of the one
/// before and `shrink`, as `InterpolatedBiquad` makes them. Call only where `vanta::hasWideRegisters()`.
void makeChainPowers(double shrink, double* powers);

/// The chain over `count` stereo frames in place, the four filters side by side in AVX registers, each
/// `chainLag` frames behind the one before it. Call only where `vanta::hasWideRegisters()`.
void filterChain(double* frames, std::size_t count, const double* powers, BiquadChain& chain);

} // namespace vanta::wide
