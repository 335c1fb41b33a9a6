#pragma once

#include <cstddef>

namespace vanta::wide {

/// `joinChannels` for `frames`, a multiple of four, to their doubles in turn, in AVX registers: only where
/// `hasWideRegisters()`.
void joinChannels(const float* left, const float* right, std::size_t frames, double* out);

} // namespace vanta::wide
