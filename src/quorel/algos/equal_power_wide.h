#pragma once

#include <cstddef>

namespace quorel::wide {

/// `equalPowerGains` of `pan_laws.h`, as the narrow registers work them out, for the pans in the left lanes
/// of `frames` stereo values, two frames at a time in AVX registers; returns how many frames it took, the one
/// left over if any being the caller's. Call only where `vanta::hasWideRegisters()`.
std::size_t equalPowerGains(const double* pans, double* gains, std::size_t frames);

} // namespace quorel::wide
