#pragma once

#include <cstddef>

namespace vanta::wide {

/// Four stereo biquads in a chain, each filtering what the one before it gave. Each row of eight holds the
/// four filters' left and right lanes in turn.
struct BiquadChain {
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

/// The powers shrink^(n + 1) as `filterChain` reads them: each twice, from that of the last frame that a
/// filter of the chain may be at down to the first, frame n's at 2 x (longestChainBlock + 2 - n), and 1 for
/// the three frames before the block.
inline constexpr std::size_t chainPowers = 2 * (longestChainBlock + 6);

/// The chain over `count` stereo frames in place, the four filters side by side in AVX registers, each one
/// frame behind the one before it. Call only where `vanta::hasWideRegisters()`.
void filterChain(double* frames, std::size_t count, const double* powers, BiquadChain& chain);

} // namespace vanta::wide
