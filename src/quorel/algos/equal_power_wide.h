#pragma once

#include <cstddef>
#include <numbers>

namespace quorel {

/// The second binaural panner's gain of each ear, from 0.77 at the far ear, through 0.92 straight ahead, to
/// 0.97 at the near ear, from the pan's `equalPowerGains`; in registers of any width.
template <class T>
T binauralEarGains(T equalPower) {
    constexpr double trim = 0.291317207831936 * std::numbers::pi;
    return (equalPower * 0.21885559696832663 + 0.8452457232830662) * trim;
}

} // namespace quorel

namespace quorel::wide {

/// For `frames` stereo values, each a pan in its left lane and the amount of the time difference in its
/// right, two frames at a time in AVX registers, as the narrow registers work them out but for the fused
/// steps of the cosine, and so within a few last places: the `binauralEarGains` of the pan's
/// `equalPowerGains` of `pan_laws.h`, and the read points of both ears for a
/// lag of `samplesPerLag` times the amount times sin(pan pi / 2) in the left ear and its negative in the
/// right, each at least `shortestDelay`. A read point is a whole in the low four of eight bytes, the rest
/// zero, then its fraction as a double. Returns how many frames it took, the one left over if any being the
/// caller's. Call only where `vanta::hasWideRegisters()`.
std::size_t earsOf(const double* glides, double samplesPerLag, int shortestDelay, double* equalPowers,
                   double* gains, void* pointsL, void* pointsR, std::size_t frames);

} // namespace quorel::wide
